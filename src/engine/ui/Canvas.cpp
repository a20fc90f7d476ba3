/*
 * Lays out, draws and hit-tests a tree of UI objects, and keeps one selected widget per canvas. A
 * layout pass walks down from the canvas object and stores a layout rectangle and a scaled canvas
 * rectangle in each active RectTransform; drawing, the highlight and raycasts then read those
 * stored rectangles, so layout has to run first. BuildDrawList does both steps, and the render
 * mode decides which renderer hook or 3D quad source picks up the quads. Selection and open modals
 * are held as handles and resolved at each use. An active modal narrows raycasts and navigation to
 * its own subtree.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/text/Font.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Modal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"

namespace Engine {

namespace {

// Floor for scale factors: Size and ScreenToCanvas divide by the factor, and ScaleFactor takes
// logarithms of the ratios, so zero must not get through.
constexpr float SmallestScale = 1e-4f;

// Handles of the enabled canvases in the order they were enabled. All() sorts stably, so this
// order decides between canvases of equal sort order.
std::vector<Handle>& Registry() {
    static std::vector<Handle> canvases;
    return canvases;
}

/// Maps layout coordinates to canvas coordinates after the scales of an object and its parents.
struct Affine {
    glm::vec2 scale{1};
    glm::vec2 offset{0};
    glm::vec2 operator()(glm::vec2 p) const { return p * scale + offset; }
    // A negative scale swaps the corners, so they are sorted again to keep the size positive: with
    // scale -1 the span 0 to 10 maps to 0 and -10, and comes back as min -10, size 10.
    Rect operator()(Rect r) const {
        glm::vec2 a = (*this)(r.min), b = (*this)(r.Max());
        glm::vec2 lo = glm::min(a, b);
        return {lo, glm::max(a, b) - lo};
    }
    /// Then scales by `s` about the layout point `p`.
    Affine Then(glm::vec2 p, glm::vec2 s) const { return {scale * s, scale * (p - p * s) + offset}; }
};

// Rectangles that don't meet give an empty one, not a negative size: for 0 to 10 and 20 to 30, lo
// is 20, the smaller end is 10, and hi is raised to 20.
Rect Intersect(Rect a, Rect b) {
    glm::vec2 lo = glm::max(a.min, b.min), hi = glm::max(lo, glm::min(a.Max(), b.Max()));
    return {lo, hi - lo};
}

bool ClipsHere(const Object& node) {
    // ClipsChildren is an interface, so the enabled state has to be read by casting across to
    // Component.
    for (auto* clips : node.GetComponents<ClipsChildren>())
        if (auto* component = dynamic_cast<Component*>(clips); component && component->Enabled()) return true;
    return false;
}

/// Lays out an object and its active children inside the parent's layout rectangle.
void LayoutNode(Object& node, Rect parentRect, const Affine& parentAffine, const glm::mat4& toWorld,
                const Rect* selectedRect, Selectable* selected);

// Rewrites the size delta of an object with an enabled fitter. The delta is the wanted size less
// the span of the anchors: in a parent 800 wide with anchors at 0 and 0.5 the span is 400, so a
// preferred width of 300 stores -100. An axis that is not fitted keeps its delta.
void SizeToContent(Object& node, RectTransform& rect, Rect parentRect) {
    auto* fitter = node.GetComponent<ContentSizeFitter>();
    if (!fitter || !fitter->Enabled()) return;
    glm::vec2 span = parentRect.size * (rect.AnchorMax() - rect.AnchorMin());
    glm::vec2 size = rect.Compute(parentRect).size;
    glm::vec2 delta = rect.SizeDelta();
    // Width is settled before height because the preferred height is asked for at that width.
    if (fitter->Horizontal() == ContentSizeFitter::Fit::PreferredSize) {
        size.x = PreferredSizeOf(node, 0).x;
        delta.x = size.x - span.x;
    }
    if (fitter->Vertical() == ContentSizeFitter::Fit::PreferredSize)
        delta.y = PreferredSizeOf(node, size.x).y - span.y;
    rect.SetSizeDelta(delta);
}

void LayoutChildren(Object& node, Rect rect, const Affine& affine, const glm::mat4& toWorld,
                    Selectable* selected) {
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Object& child = node.Child(i);
        if (child.ActiveSelf()) LayoutNode(child, rect, affine, toWorld, nullptr, selected);
    }
}

// A node without a RectTransform is transparent to layout: its children get the parent's rectangle
// and affine unchanged.
void LayoutNode(Object& node, Rect parentRect, const Affine& parentAffine, const glm::mat4& toWorld,
                const Rect* selectedRect, Selectable* selected) {
    auto* rectTransform = node.GetComponent<RectTransform>();
    Rect rect = parentRect;
    Affine affine = parentAffine;
    if (rectTransform) {
        // Must come before Compute, which is to see the fitted size delta.
        SizeToContent(node, *rectTransform, parentRect);
        rect = rectTransform->Compute(parentRect);
        glm::vec2 scale = glm::vec2(node.LocalScale());
        // Scaling is about the pivot, which therefore stays put: under an identity parent, pivot
        // 10 and scale 2 give offset -10, so 10 maps to 10 and 15 to 20. Children are still laid
        // out in the unscaled rectangle and pick up the scale only through the affine.
        affine = parentAffine.Then(rect.min + rect.size * rectTransform->Pivot(), scale);
        rectTransform->SetLayoutResult(rect, affine(rect), toWorld);
    }
    // The group arranges before the children are visited, so what it sets on them counts in this
    // same pass.
    if (auto* group = node.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange(rect);
    auto* scroll = node.GetComponent<ScrollView>();
    if (scroll && scroll->Enabled() && scroll->Content()) {
        RectTransform* content = scroll->Content();
        // Only x changes sign: a scroll offset of (30, 50) puts the content at (-30, 50).
        content->SetAnchoredPosition({-scroll->ScrollOffset().x, scroll->ScrollOffset().y});
        // This first pass brings the selected widget's canvas rectangle up to date, which is read
        // just below.
        LayoutChildren(node, rect, affine, toWorld, selected);
        // Keep the selected widget in view when it lies inside this list.
        const Rect* keep = nullptr;
        // Declared outside the condition because keep points to it until Clamp returns.
        Rect selectedArea;
        if (selected && selected->GetObject().IsDescendantOf(content->GetObject())) {
            if (auto* r = selected->Rect()) {
                selectedArea = r->CanvasRect();
                keep = &selectedArea;
            }
        }
        // Clamp reports a changed offset, and then the children are placed a second time. Nested
        // scroll views multiply this: the content of one inside another can be laid out four times
        // in one update.
        if (scroll->Clamp(keep)) {
            content->SetAnchoredPosition({-scroll->ScrollOffset().x, scroll->ScrollOffset().y});
            LayoutChildren(node, rect, affine, toWorld, selected);
        }
        return;
    }
    LayoutChildren(node, rect, affine, toWorld, selected);
}

// The context is passed by value, so changes to alpha and clip reach this subtree but not the
// siblings. Children are drawn in order, which puts later ones on top.
void DrawNode(Object& node, UiDrawContext context, Rect area) {
    if (auto* group = node.GetComponent<CanvasGroup>(); group && group->Enabled())
        context.alpha *= group->Alpha();
    // Skips the whole subtree, since alpha is only ever multiplied on the way down.
    if (context.alpha <= 0) return;
    if (auto* rect = node.GetComponent<RectTransform>()) area = rect->CanvasRect();
    // Tints are set before the graphics draw, so a target on this object or below it shows its
    // state in the same pass.
    for (auto* selectable : node.GetComponents<Selectable>())
        if (selectable->Enabled())
            if (auto* target = selectable->TargetGraphic()) target->SetTint(selectable->StateTint());
    for (auto* graphic : node.GetComponents<Graphic>())
        if (graphic->Enabled()) graphic->Draw(context, area);
    // Narrowed only after the object's own graphics are drawn: those are cut by its ancestors
    // alone, while children and DrawOver get the smaller clip.
    if (ClipsHere(node)) context.clip = Intersect(context.clip, area);
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Object& child = node.Child(i);
        if (child.ActiveSelf()) DrawNode(child, context, area);
    }
    for (auto* over : node.GetComponents<DrawsOverChildren>())
        if (auto* component = dynamic_cast<Component*>(over); component && component->Enabled())
            over->DrawOver(context, area);
}

/// The frontmost object under a point whose graphic takes pointer hits.
Object* RaycastNode(Object& node, glm::vec2 point, Rect clip) {
    // A group that lets the pointer through does so for its entire subtree.
    if (auto* group = node.GetComponent<CanvasGroup>(); group && group->Enabled() && !group->BlocksRaycasts())
        return nullptr;
    auto* rect = node.GetComponent<RectTransform>();
    Rect area = rect ? rect->CanvasRect() : clip;
    Rect childClip = clip;
    if (ClipsHere(node)) childClip = Intersect(clip, area);
    // Reverse of the drawing order, and children before their parent, so the first hit is the one
    // drawn on top. Children are tried even when the point is outside this object, because they
    // may reach beyond it.
    for (size_t i = node.ChildCount(); i-- > 0;) {
        Object& child = node.Child(i);
        if (!child.ActiveSelf()) continue;
        if (Object* hit = RaycastNode(child, point, childClip)) return hit;
    }
    // Tests the incoming clip, not childClip, just as DrawNode draws an object's own graphics
    // under its parent's clip.
    if (!clip.Contains(point) || !area.Contains(point)) return nullptr;
    for (auto* graphic : node.GetComponents<Graphic>())
        if (graphic->Enabled() && graphic->RaycastTarget()) return &node;
    return nullptr;
}

// Collects depth first in child order, which makes the front of the list the first widget in the
// hierarchy. Once a group turns interaction off, nothing below it can turn it on again.
void CollectSelectables(Object& node, bool interactable, std::vector<Selectable*>& out) {
    if (auto* group = node.GetComponent<CanvasGroup>(); group && group->Enabled() && !group->Interactable())
        interactable = false;
    if (!interactable) return;
    for (auto* s : node.GetComponents<Selectable>())
        if (s->IsActiveAndEnabled() && s->Interactable() && s->Navigation() != NavigationMode::None)
            out.push_back(s);
    for (size_t i = 0; i < node.ChildCount(); ++i)
        if (node.Child(i).ActiveSelf()) CollectSelectables(node.Child(i), interactable, out);
}

}  // namespace

// One mapper serves all canvases. It is empty until SetTargetPointer is called, and ScreenToCanvas
// tests for that.
Canvas::TargetPointer& TargetPointerMapper() {
    static Canvas::TargetPointer mapper;
    return mapper;
}

void Canvas::SetTargetPointer(TargetPointer mapper) { TargetPointerMapper() = std::move(mapper); }

Camera* Canvas::TargetCamera() const {
    // The assigned camera counts only while it has a target texture; otherwise the search goes on,
    // so a returned camera has a texture at that moment.
    if (Camera* own = _targetCamera.Get(); own && own->TargetTexture()) return own;
    for (Camera* camera : Camera::AllEnabled())
        if (camera->TargetTexture()) return camera;
    return nullptr;
}

void Canvas::SetTargetCamera(Camera* camera) { _targetCamera = camera ? Ref<Camera>(camera) : Ref<Camera>(); }

glm::vec2 Canvas::OutputSize() const {
    if (_renderMode == RenderMode::CameraTarget) {
        Camera* camera = TargetCamera();
        // Without a camera the reference resolution stands in, which gives ScaleWithScreenSize a
        // factor of 1 for ordinary resolutions.
        return camera ? glm::vec2(camera->TargetTexture()->Size()) : _referenceResolution;
    }
    return glm::vec2(Renderer::Get().ScreenSize());
}

float Canvas::ScaleFactor() const {
    if (InWorldUnits()) return 1;
    glm::vec2 screen = OutputSize();
    if (_scaleMode == ScaleMode::ConstantPixelSize) return std::max(_scaleFactor, SmallestScale);
    // Raising the reference to at least 1 avoids a division by zero, and the floor on the ratio
    // keeps log2 finite for a screen of size zero.
    glm::vec2 ref = glm::max(_referenceResolution, glm::vec2(1));
    glm::vec2 ratio = glm::max(screen / ref, glm::vec2(SmallestScale));
    // Blending in log space keeps a screen twice as wide and half as tall at scale 1 for 0.5.
    float match = std::clamp(_match, 0.0f, 1.0f);
    // For a 1920x1080 reference on a 3840x1080 screen the ratios are 2 and 1, their logarithms 1
    // and 0; a match of 0.5 gives 2^0.5, about 1.41.
    return std::exp2(glm::mix(std::log2(ratio.x), std::log2(ratio.y), match));
}

glm::vec2 Canvas::Size() const {
    if (InWorldUnits()) {
        auto* rect = GetComponent<RectTransform>();
        return rect ? rect->SizeDelta() : _referenceResolution;
    }
    // Dividing by the factor keeps Size times ScaleFactor equal to the output in pixels.
    return OutputSize() / ScaleFactor();
}

glm::mat4 Canvas::CanvasToWorld() const {
    if (!InWorldUnits()) {
        float scale = ScaleFactor();
        return glm::mat4(glm::vec4(scale, 0, 0, 0), glm::vec4(0, scale, 0, 0), glm::vec4(0, 0, 1, 0),
                         glm::vec4(0, 0, 0, 1));
    }
    auto* rect = GetComponent<RectTransform>();
    glm::vec2 pivot = rect ? rect->Pivot() : glm::vec2(0.5f);
    glm::mat4 toWorld = GetObject().LocalToWorld();
    // Moves the origin from the pivot to the canvas's lower left corner, along the object's own
    // axes: a 4x2 canvas with pivot 0.5 starts at local (-2, -1). The w of 0 keeps the object's
    // translation from being added twice.
    toWorld[3] += toWorld * glm::vec4(-pivot * Size(), 0, 0);
    return toWorld;
}

// Points that can't be mapped come back as -1e9 on both axes, far outside ordinary rectangles, so
// callers need no separate failure value.
glm::vec2 Canvas::ScreenToCanvas(glm::vec2 pixel) const {
    if (_renderMode == RenderMode::ScreenSpace) return pixel / ScaleFactor();
    if (_renderMode == RenderMode::WorldSpace3D) return glm::vec2(-1e9f);  // never pressed
    if (_renderMode == RenderMode::CameraTarget) {
        Camera* target = TargetCamera();
        auto& mapper = TargetPointerMapper();
        if (!target || !mapper) return glm::vec2(-1e9f);
        auto at = mapper(*target->TargetTexture(), pixel);
        return at ? *at / ScaleFactor() : glm::vec2(-1e9f);
    }
    Camera* camera = Camera::Main();
    if (!camera) return glm::vec2(-1e9f);  // No view of the world: nothing can be pressed.
    glm::vec3 world = camera->ScreenToWorld(glm::vec3(pixel, 0));
    // The point takes the object's z, so it lies at the canvas's depth before the inverse brings
    // it into canvas units.
    return glm::vec2(glm::inverse(CanvasToWorld()) *
                     glm::vec4(glm::vec2(world), GetObject().Position().z, 1));
}

void Canvas::UpdateLayout() {
    glm::mat4 scale = CanvasToWorld();
    Rect screen{{0, 0}, Size()};
    Object& root = GetObject();
    if (auto* rect = root.GetComponent<RectTransform>()) {
        // A screen canvas's own rectangle is the screen, whatever its fields say.
        rect->SetLayoutResult(screen, screen, scale);
    }
    if (auto* group = root.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange(screen);
    // Starts at the children, so a fitter or ScrollView on the canvas object itself takes no part.
    // The affine starts as identity; the canvas's own transform is carried by the matrix alone.
    LayoutChildren(root, screen, Affine{}, scale, Selected());
}

// The returned list is a member that the next build clears and refills, so a caller must not hold
// on to its contents.
const UiDrawList& Canvas::BuildDrawList() {
    UpdateLayout();
    _drawList.clear();
    UiDrawContext context;
    context.out = &_drawList;
    context.scale = ScaleFactor();
    context.clip = {{0, 0}, Size()};
    context.order = _sortOrder;
    Object& root = GetObject();
    DrawNode(root, context, context.clip);
    // Drawn last, with the context still holding the full canvas clip, so the frame lies on top
    // and scroll views don't cut it.
    DrawHighlight(context);
    return _drawList;
}

void Canvas::DrawHighlight(UiDrawContext& context) const {
    Selectable* selected = Selected();
    if (!_showHighlight || !selected || !selected->IsActiveAndEnabled()) return;
    auto* rect = selected->Rect();
    if (!rect) return;
    Rect r = rect->CanvasRect();
    float w = _highlightWidth;
    // The frame lies outside the widget. For a rectangle from (100, 100) to (200, 140) and width
    // 4, lo is (96, 96) and hi is (204, 144): two bars of 108x4, and two sides of 4x40, shortened
    // so that no corner is painted twice.
    glm::vec2 lo = r.min - w, hi = r.Max() + w;
    context.AddRect({lo, {hi.x - lo.x, w}}, _highlightColor);
    context.AddRect({{lo.x, hi.y - w}, {hi.x - lo.x, w}}, _highlightColor);
    context.AddRect({{lo.x, lo.y + w}, {w, hi.y - lo.y - 2 * w}}, _highlightColor);
    context.AddRect({{hi.x - w, lo.y + w}, {w, hi.y - lo.y - 2 * w}}, _highlightColor);
}

void Canvas::Start() {
    // A designer's first widget is selected from the start, so that the first press uses it.
    if (!Selected())
        if (Selectable* first = _firstSelected.Get()) {
            auto reachable = Selectables();
            // A first widget that navigation can't reach, for instance outside an open modal, is
            // left unselected.
            if (std::find(reachable.begin(), reachable.end(), first) != reachable.end()) SetSelected(first);
        }
}

void Canvas::Update() {
    // Runs before the event tick, so input in this frame already meets the selection inside a
    // newly opened modal.
    SettleModal();
    EventSystem::Tick();
}

void Canvas::SettleModal() {
    if (Modal* modal = ActiveModal(); modal && modal->_selectPending) modal->SelectFirst(*this);
}

void Canvas::LateUpdate() { UpdateLayout(); }

void Canvas::DrawToTarget(Renderer& renderer, const Camera& camera) {
    // The hook is called with a camera, and the canvas draws only for the one it currently
    // targets.
    if (TargetCamera() != &camera) return;
    BuildDrawList();
    Font::UploadAtlas();
    for (const UiQuad& q : _drawList) renderer.Submit(q.quad, Space::Screen);
}

void Canvas::Draw(Renderer& renderer) {
    if (_renderMode == RenderMode::CameraTarget || _renderMode == RenderMode::WorldSpace3D) return;
    BuildDrawList();
    Font::UploadAtlas();
    if (_renderMode == RenderMode::ScreenSpace) {
        for (const UiQuad& q : _drawList) renderer.Submit(q.quad, Space::Screen);
        return;
    }
    glm::mat4 toWorld = CanvasToWorld();
    for (const UiQuad& q : _drawList) {
        // Works on a copy, so the stored draw list stays in canvas units.
        DrawQuad quad = q.quad;
        for (auto& corner : quad.corners) corner = glm::vec2(toWorld * glm::vec4(corner, 0, 1));
        quad.sortingLayer = _worldLayer.Position();
        renderer.Submit(quad, Space::World);
    }
}

void Canvas::OnEnable() {
    Registry().push_back(GetHandle());
    EventSystem::ConnectPlatformEvents();
    // The callbacks capture the handle instead of this and resolve it on each call, so one that
    // runs after the canvas is gone does nothing.
    Handle self = GetHandle();
    _drawHook = Renderer::Get().AddDrawHook([self](Renderer& renderer) {
        if (auto* canvas = static_cast<Canvas*>(Entity::Resolve(self))) canvas->Draw(renderer);
    });
    _targetHook = Renderer::Get().AddTargetDrawHook([self](Renderer& renderer, const Camera& camera) {
        if (auto* canvas = static_cast<Canvas*>(Entity::Resolve(self)))
            if (canvas->_renderMode == RenderMode::CameraTarget) canvas->DrawToTarget(renderer, camera);
    });
    // Both hooks above are added in any mode and check it when called, but the quad source is
    // added only if the mode is already WorldSpace3D at this point.
    if (_renderMode == RenderMode::WorldSpace3D)
        _sceneSource =
            Scene3D::AddQuadSource([self](std::vector<Scene3D::Quad>& out, const PerspectiveCamera&) {
                auto* canvas = static_cast<Canvas*>(Entity::Resolve(self));
                if (!canvas || canvas->_renderMode != RenderMode::WorldSpace3D) return;
                canvas->BuildDrawList();
                Font::UploadAtlas();
                glm::mat4 toWorld = canvas->CanvasToWorld();
                for (const UiQuad& q : canvas->_drawList) {
                    Scene3D::Quad& quad = out.emplace_back();
                    quad.texture = q.quad.texture;
                    for (int k = 0; k < 4; ++k) {
                        quad.corners[k] = glm::vec3(toWorld * glm::vec4(q.quad.corners[k], 0, 1));
                        quad.uv[k] = q.quad.uv[k];
                    }
                    quad.color = q.quad.color;
                }
            });
}

void Canvas::OnDisable() {
    std::erase(Registry(), GetHandle());
    Renderer::Get().RemoveDrawHook(_drawHook);
    Renderer::Get().RemoveTargetDrawHook(_targetHook);
    Scene3D::RemoveQuadSource(_sceneSource);
    _drawHook = 0;
    _targetHook = 0;
    _sceneSource = 0;
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> out;
    // Dead handles must go first: the sort below dereferences each resolved pointer without a null
    // check.
    std::erase_if(Registry(), [](Handle h) { return Entity::Resolve(h) == nullptr; });
    for (Handle h : Registry()) out.push_back(static_cast<Canvas*>(Entity::Resolve(h)));
    // Orders 0, 5, 0 for canvases A, B, C give B, A, C.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->_sortOrder > b->_sortOrder; });
    return out;
}

// Gives null once the handle no longer resolves. The cast holds because SetSelected stores nothing
// but handles of selectables.
Selectable* Canvas::Selected() const { return static_cast<Selectable*>(Entity::Resolve(_selected)); }

void Canvas::SetSelected(Selectable* selectable) {
    Selectable* old = Selected();
    // Comes before the early return, so selecting the same widget again still brings the focus to
    // this canvas. Clearing the selection leaves the focus alone.
    if (selectable) EventSystem::SetFocusedCanvas(this);
    if (old == selectable) return;
    // Stored before any handler runs, so a handler that asks for Selected() gets the new widget.
    // Deselect handlers run before select handlers.
    _selected = selectable ? selectable->GetHandle() : Handle{};
    if (old && !old->IsDestroyed())
        for (auto* handler : old->GetObject().GetComponents<SelectHandler>())
            World::Guarded(dynamic_cast<Entity*>(handler), [&] { handler->OnDeselect(); });
    if (selectable)
        for (auto* handler : selectable->GetObject().GetComponents<SelectHandler>())
            World::Guarded(dynamic_cast<Entity*>(handler), [&] { handler->OnSelect(); });
}

Modal* Canvas::ActiveModal() const {
    // Searches from the latest back and passes over modals that are inactive or disabled, which
    // stay in the list.
    for (size_t i = _modals.size(); i-- > 0;)
        if (auto* modal = static_cast<Modal*>(Entity::Resolve(_modals[i]));
            modal && modal->IsActiveAndEnabled())
            return modal;
    return nullptr;
}

void Canvas::PushModal(Modal& modal) {
    // Erasing first keeps each modal in the list at most once: pushing A onto [A, B] gives [B, A].
    std::erase(_modals, modal.GetHandle());
    _modals.push_back(modal.GetHandle());
}

void Canvas::RemoveModal(Modal& modal) { std::erase(_modals, modal.GetHandle()); }

std::vector<Selectable*> Canvas::Selectables() const {
    std::vector<Selectable*> out;
    Modal* modal = ActiveModal();
    Object& root = modal ? modal->GetObject() : GetObject();
    CollectSelectables(root, true, out);
    // The walk starts at the modal's object and doesn't see groups above it, so each widget is
    // asked once more itself.
    std::erase_if(out, [](Selectable* s) { return !s->IsInteractable(); });
    return out;
}

Selectable* Canvas::FirstSelectable() const {
    auto reachable = Selectables();
    if (reachable.empty()) return nullptr;
    Modal* modal = ActiveModal();
    // With a modal open its own first widget counts, not the canvas's; either is used only if
    // reachable.
    Selectable* preferred = modal ? modal->FirstSelected() : _firstSelected.Get();
    if (preferred && std::find(reachable.begin(), reachable.end(), preferred) != reachable.end())
        return preferred;
    return reachable.front();
}

void Canvas::Move(MoveDirection direction) {
    SettleModal();
    // Brings the rectangles up to date before the widget or the search for a neighbour works with
    // them.
    UpdateLayout();
    Selectable* selected = Selected();
    auto reachable = Selectables();
    // With no reachable selection the press is spent on selecting one. If nothing is reachable,
    // FirstSelectable returns null and the selection is cleared.
    if (!selected || std::find(reachable.begin(), reachable.end(), selected) == reachable.end()) {
        SetSelected(FirstSelectable());
        return;
    }
    bool used = false;
    // The widget gets the move first and can use it up; navigation follows only if it returns
    // false, and finding no neighbour keeps the selection.
    World::Guarded(selected, [&] { used = selected->OnMove(direction); });
    if (used) return;
    if (Selectable* next = selected->FindSelectable(direction)) SetSelected(next);
}

void Canvas::Submit() {
    SettleModal();
    Selectable* selected = Selected();
    auto reachable = Selectables();
    // As in Move, a press without a reachable selection only selects; nothing is submitted until
    // the next one.
    if (!selected || std::find(reachable.begin(), reachable.end(), selected) == reachable.end()) {
        SetSelected(FirstSelectable());
        return;
    }
    for (auto* handler : selected->GetObject().GetComponents<SelectHandler>())
        World::Guarded(dynamic_cast<Entity*>(handler), [&] { handler->OnSubmit(); });
}

void Canvas::Cancel() {
    // Exactly one event is raised, so the canvas's own cancel stays silent while a modal is
    // active.
    if (Modal* modal = ActiveModal())
        modal->OnCancel().Raise();
    else
        _onCancel.Raise();
}

// Relies on the rectangles of the last layout and does not refresh them. With a modal active,
// points outside its subtree hit nothing, even where other widgets are visible.
Object* Canvas::Raycast(glm::vec2 point) const {
    Rect screen{{0, 0}, Size()};
    Modal* modal = ActiveModal();
    Object& root = modal ? modal->GetObject() : GetObject();
    return RaycastNode(root, point, screen);
}

}  // namespace Engine
