#pragma once
#include "engine/render/Types.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Fades everything under its object together and can make it ignore input.
class CanvasGroup : public Component {
public:
    static void Describe(Schema<CanvasGroup>& type);
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace Engine
