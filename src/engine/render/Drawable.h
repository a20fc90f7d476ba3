#pragma once
#include "engine/render/SortingLayer.h"
#include "engine/render/Types.h"
#include "engine/scene/Component.h"

namespace Engine {

class Renderer;

/// Base of the components that draw in world space: while enabled on an active object it is
/// asked to submit its quads every drawn frame.
class Drawable : public Component {
public:
    static void Describe(Schema<Drawable>& type);

    const SortingLayer& GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
    void SetSortingLayer(std::string_view name) { _sortingLayer = SortingLayer::Named(name); }
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }
    /// The world-space box of what it draws (empty when it draws nothing).
    virtual Engine::Bounds Bounds() const = 0;
    /// Submits this frame's quads.
    virtual void Draw(Renderer& renderer) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    SortingLayer _sortingLayer;
    int _order = 0;

private:
    friend class Renderer;
    int _drawIndex = -1;  ///< Place in the renderer's list while enabled.
};

}  // namespace Engine
