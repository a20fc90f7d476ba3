#pragma once
#include <vector>

#include "engine/render/SortingLayer.h"
#include "engine/render/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiEvents.h"

namespace Engine {

class Camera;
class Modal;
class Renderer;
class Selectable;
class Texture;

/// How canvas units become screen pixels.
enum class ScaleMode : uint8_t {
    ConstantPixelSize,    ///< A fixed number of pixels per unit.
    ScaleWithScreenSize,  ///< The reference resolution grows or shrinks to the screen.
};

/// Where a canvas draws: over the screen; as a flat panel in the world at its object's
/// transform, seen and pressed through the main camera; over what a camera draws into its
/// target texture, pressed wherever a surface shows that texture (see SetTargetPointer); or as
/// a flat panel in the 3D scene at its object's transform, in world units like WorldSpace,
/// drawn through the main perspective camera and never pressed.
enum class RenderMode : uint8_t { ScreenSpace, WorldSpace, CameraTarget, WorldSpace3D };

/// The root of an interface drawn over the screen. Its rectangle is the screen in canvas units;
/// with ScaleWithScreenSize the units scale between matching the reference width (0) and
/// height (1), so that one layout fits a 20:9 phone and a 4:3 tablet. One widget per canvas is
/// selected and framed; keys, the gamepad and the pointer move it. It draws over the world in
/// every drawn frame, in sort order.
class Canvas : public Component {
public:
    static void Describe(Schema<Canvas>& type);

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    ScaleMode GetScaleMode() const { return _scaleMode; }
    void SetScaleMode(ScaleMode mode) { _scaleMode = mode; }
    glm::vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 size) { _referenceResolution = size; }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match) { _match = match; }
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

    /// Screen pixels per canvas unit on the current screen (1 on a world-space canvas).
    float ScaleFactor() const;
    /// The canvas rectangle's size in canvas units: the screen's, or on a world-space canvas its
    /// own rectangle's size, centred on its object by its pivot.
    glm::vec2 Size() const;
    /// From canvas units to screen pixels, or to the world for a world-space canvas.
    glm::mat4 CanvasToWorld() const;
    /// A screen pixel (origin bottom-left) as a canvas point; on a world-space canvas through the
    /// main camera.
    glm::vec2 ScreenToCanvas(glm::vec2 pixel) const;

    /// Places every rectangle under the canvas for the current screen.
    void UpdateLayout();
    /// Lays out and returns this frame's quads (also what the frame's drawing submits).
    const UiDrawList& BuildDrawList();
    const UiDrawList& DrawList() const { return _drawList; }

    // Selection.
    Selectable* Selected() const;
    /// Selects a widget of this canvas (null clears) and sends navigation here; the old one hears
    /// its deselection.
    void SetSelected(Selectable* selectable);
    /// Every selectable that navigation may reach now: interactable, and inside the open modal.
    std::vector<Selectable*> Selectables() const;
    /// The designer's first widget when it can be reached, else the first reachable one.
    Selectable* FirstSelectable() const;
    Modal* ActiveModal() const;
    /// Raised by cancel (Escape, gamepad B) when no modal panel is open.
    Event<>& OnCancel() { return _onCancel; }

    // Commands, as keys and buttons give them.
    void Move(MoveDirection direction);
    void Submit();
    void Cancel();
    /// The object under a canvas point that pointer events go to, or null.
    Object* Raycast(glm::vec2 point) const;

    /// Enabled canvases, the frontmost (highest sort order) first.
    static std::vector<Canvas*> All();

    /// The camera whose target a CameraTarget canvas draws into: its own, else the first
    /// enabled camera with a target texture.
    Camera* TargetCamera() const;
    void SetTargetCamera(Camera* camera);
    /// Maps a screen pixel to a pixel of a target texture (origin bottom-left), or nothing when
    /// no surface showing the texture lies under it.
    using TargetPointer = std::function<std::optional<glm::vec2>(const Texture& target, glm::vec2 pixel)>;
    static void SetTargetPointer(TargetPointer mapper);

private:
    friend class Modal;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Draw(Renderer& renderer);
    void DrawToTarget(Renderer& renderer, const Camera& camera);
    bool InWorldUnits() const {
        return _renderMode == RenderMode::WorldSpace || _renderMode == RenderMode::WorldSpace3D;
    }
    /// Pixels of what the canvas covers: the screen, or its camera's target.
    glm::vec2 OutputSize() const;
    void PushModal(Modal& modal);
    void RemoveModal(Modal& modal);
    void DrawHighlight(UiDrawContext& context) const;
    /// Selects inside a modal panel that opened since the last look.
    void SettleModal();

    RenderMode _renderMode = RenderMode::ScreenSpace;
    SortingLayer _worldLayer;  ///< Sorting layer of a world-space canvas.
    ScaleMode _scaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 _referenceResolution{1920, 1080};
    float _match = 0.5f;
    float _scaleFactor = 1;  ///< For ConstantPixelSize.
    int _sortOrder = 0;
    Ref<Selectable> _firstSelected;  ///< Selected when the canvas starts, and by the first move.
    bool _showHighlight = true;
    Color _highlightColor{1, 0.82f, 0.3f, 1};
    float _highlightWidth = 4;  ///< Canvas units of the frame around the selected widget.
    Event<> _onCancel;

    Handle _selected;
    std::vector<Handle> _modals;  ///< Open modal panels, the latest last.
    UiDrawList _drawList;
    int _drawHook = 0;
    int _targetHook = 0;
    int _sceneSource = 0;
    Ref<Camera> _targetCamera;
};

}  // namespace Engine
