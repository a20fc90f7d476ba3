/*
 * Fills the tooltip panel and finds it a place on the screen. SetText writes the labels and picks
 * the width, while LateUpdate gathers the rectangles of the target, the panels to avoid and the
 * controls, all in screen pixels, and hands them to Placement. Placement is pure geometry with no
 * state of its own; LateUpdate turns its answer into an anchored position and remembers the
 * inputs. Nothing is placed until Start has found the panel's own rect and SetTarget has given a
 * target.
 */
#include "foundation/widgets/Tooltip.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Tooltip {

namespace {

// Counts UTF-8 characters rather than bytes by skipping continuation bytes, which have the form
// 10xxxxxx. An "é" is stored as 0xC3 0xA9; only the first byte counts, so the result is 1.
size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

void ShowText(Engine::Label* label, const std::string& text) {
    if (!label) return;
    if (text.empty()) {
        label->GetObject().SetActive(false);
        return;
    }
    label->GetObject().SetActive(true);
    label->SetText(text);
}

// Gives the overlap as an area, and 0 for rectangles that merely touch: spans 0 to 10 and 10 to 20
// give lo.x = hi.x = 10, which fails the strict test.
float Covered(const Engine::Rect& a, const Engine::Rect& b) {
    glm::vec2 lo = glm::max(a.min, b.min), hi = glm::min(a.Max(), b.Max());
    return hi.x > lo.x && hi.y > lo.y ? (hi.x - lo.x) * (hi.y - lo.y) : 0;
}

Engine::Rect Inside(Engine::Rect rect, const Engine::Rect& bounds) {
    // The inner max keeps the upper limit from dropping under the lower one when the rectangle is
    // larger than the bounds. A width of 300 in bounds from 0 to 200 gives max(0, -100) = 0, so it
    // starts at the left edge and sticks out on the right.
    rect.min = glm::clamp(rect.min, bounds.min, glm::max(bounds.min, bounds.Max() - rect.size));
    return rect;
}

}  // namespace

void Tooltip::Describe(Engine::Schema<Tooltip>& type) {
    type.Field("_headerField", &Tooltip::_headerField)
        .Field("_subheaderField", &Tooltip::_subheaderField)
        .Field("_contentField", &Tooltip::_contentField)
        .Field("_layoutElement", &Tooltip::_layoutElement)
        .Field("_characterWrapLimit", &Tooltip::_characterWrapLimit)
        .Field("_tabletContainer", &Tooltip::_tabletContainer)
        .Field("_offset", &Tooltip::_offset)
        .Field("_avoid", &Tooltip::_avoid);
}

Engine::Rect Tooltip::Placement(const Engine::Rect& target, glm::vec2 size, const Engine::Rect& bounds,
                                std::span<const Engine::Rect> avoid, std::span<const Engine::Rect> controls) {
    // What the panel must never hide: the element it explains and every other control.
    auto blocked = [&](const Engine::Rect& place) {
        float area = Covered(place, target);
        for (auto& control : controls) area += Covered(place, control);
        return area;
    };
    auto covered = [&](const Engine::Rect& place) {
        float area = 0;
        for (auto& panel : avoid) area += Covered(place, panel);
        return area;
    };
    // The target is left out because a slide starts clear of it. Clamping to the screen can still
    // push a place back over the target, and the score catches that through `blocked`.
    std::vector<Engine::Rect> obstacles(avoid.begin(), avoid.end());
    obstacles.insert(obstacles.end(), controls.begin(), controls.end());
    // Slides one way from the target until nothing is in the way (or the screen ends).
    auto slide = [&](float direction) {
        // With y up, a target whose lower edge is at 100 and a panel 40 high give 100 - 8 - 40 =
        // 52, so the panel's top is at 92, one gap under the target.
        Engine::Rect place{
            {target.min.x, direction < 0 ? target.min.y - TargetGap - size.y : target.Max().y + TargetGap},
            size};
        place = Inside(place, bounds);
        // The step limit is what ends the loop at the edge of the screen, where Inside can return
        // the same overlapping place each time.
        for (size_t step = 0; step <= obstacles.size(); ++step) {
            const Engine::Rect* hit = nullptr;
            // The last overlapping obstacle in the list is taken, not the nearest; others still in
            // the way are met in later steps.
            for (auto& obstacle : obstacles)
                if (Covered(place, obstacle) > 0) hit = &obstacle;
            if (!hit) break;
            place.min.y = direction < 0 ? hit->min.y - TargetGap - size.y : hit->Max().y + TargetGap;
            place = Inside(place, bounds);
        }
        return place;
    };
    struct Score {
        float blocked, covered, distance;
        // Compares strictly in order, so hidden controls outweigh the rest: {0, 500, 90} beats {1,
        // 0, 0}.
        bool operator<(const Score& o) const {
            if (blocked != o.blocked) return blocked < o.blocked;
            if (covered != o.covered) return covered < o.covered;
            return distance < o.distance;
        }
    };
    auto score = [&](const Engine::Rect& place) {
        // On each axis the gap is 0 where the spans overlap and positive where they are apart, so
        // the length is the distance from edge to edge. A panel 8 under the target that shares its
        // x span gives (0, 8), hence 8.
        glm::vec2 gap = glm::max(glm::vec2(0), glm::max(target.min - place.Max(), place.min - target.Max()));
        return Score{blocked(place), covered(place), glm::length(gap)};
    };
    Engine::Rect below = slide(-1), above = slide(1);
    Score belowScore = score(below), aboveScore = score(above);
    auto clear = [](const Score& s) { return s.blocked == 0 && s.covered == 0; };
    // Both clear: the nearer, under it on a tie.
    if (clear(belowScore) && clear(aboveScore))
        return aboveScore.distance < belowScore.distance ? above : below;
    if (clear(belowScore)) return below;
    if (clear(aboveScore)) return above;

    // Neither way is clear (a panel full of controls on a small screen): the nearest place that
    // hides no control, among the places that line up with an edge of the target, of something in
    // the way or of the screen.
    std::vector<float> xs{target.min.x, target.Max().x - size.x,           target.Max().x + TargetGap,
                          bounds.min.x, target.min.x - TargetGap - size.x, bounds.Max().x - size.x};
    std::vector<float> ys{target.min.y, target.Max().y - size.y,           target.Max().y + TargetGap,
                          bounds.min.y, target.min.y - TargetGap - size.y, bounds.Max().y - size.y};
    // Each obstacle adds two x and two y values, and every pair is tried: 10 obstacles make 26 by
    // 26, or 676 places, each scored against all obstacles. That cost is why LateUpdate skips the
    // search for unchanged inputs.
    for (auto& obstacle : obstacles) {
        xs.push_back(obstacle.Max().x + TargetGap);
        xs.push_back(obstacle.min.x - TargetGap - size.x);
        ys.push_back(obstacle.Max().y + TargetGap);
        ys.push_back(obstacle.min.y - TargetGap - size.y);
    }
    // Starting from the better slide means the search can only improve on it, and the strict
    // comparison below keeps the earlier place on a tie.
    Engine::Rect best = aboveScore < belowScore ? above : below;
    Score bestScore = std::min(aboveScore, belowScore);
    for (float x : xs)
        for (float y : ys) {
            Engine::Rect place = Inside({{x, y}, size}, bounds);
            Score candidate = score(place);
            if (candidate < bestScore) best = place, bestScore = candidate;
        }
    return best;
}

void Tooltip::SetTarget(Engine::RectTransform* target) { _target = target; }

void Tooltip::LateUpdate() {
    Engine::RectTransform* own = _rectTransform.Get();
    Engine::RectTransform* target = _target.Get();
    if (!own || !target) return;
    Engine::Canvas* canvas = nullptr;
    for (Engine::Object* object = &GetObject(); object && !canvas; object = object->Parent())
        canvas = object->GetComponent<Engine::Canvas>();
    auto* root = canvas ? canvas->GetComponent<Engine::RectTransform>() : nullptr;
    // The scale is a divisor further down, so a canvas at zero scale has to stop here.
    if (!canvas || !root || canvas->ScaleFactor() <= 0) return;
    const Engine::Rect bounds = root->ScreenRect();
    const Engine::Rect aim = target->ScreenRect();
    std::vector<Engine::Rect> avoid;
    for (auto& ref : _avoid) {
        Engine::Object* panel = ref.Get();
        auto* rect =
            panel && panel->ActiveInHierarchy() ? panel->GetComponent<Engine::RectTransform>() : nullptr;
        if (!rect) continue;
        Engine::Rect area = rect->ScreenRect();
        // The panel that holds the element is what the tooltip speaks of, not something to avoid.
        if (area.Contains(aim.Center())) continue;
        avoid.push_back(area);
    }
    std::vector<Engine::Rect> controls;
    for (Engine::Canvas* shown : Engine::Canvas::All()) {
        // Controls on other kinds of canvas do not push the panel away.
        if (shown->GetRenderMode() != Engine::RenderMode::ScreenSpace) continue;
        std::vector<Engine::Selectable*> found;
        shown->GetObject().GetComponentsInChildren(found);
        for (Engine::Selectable* control : found) {
            Engine::RectTransform* rect = control->Rect();
            // Placement already counts the target in `blocked`; listing it here too would count it
            // twice and make it an obstacle for the slides. Only this exact rect is skipped, so
            // controls inside the target still count.
            if (!rect || rect == target || !control->Enabled()) continue;
            Engine::Rect area = rect->ScreenRect();
            if (area.size.x > 0 && area.size.y > 0) controls.push_back(area);
        }
    }
    const glm::vec2 size = own->ScreenRect().size;
    // The same scene gives the same place: the search runs only when something moved.
    std::vector<Engine::Rect> inputs{aim, {size, {}}, bounds};
    inputs.insert(inputs.end(), avoid.begin(), avoid.end());
    inputs.insert(inputs.end(), controls.begin(), controls.end());
    auto same = [](const Engine::Rect& a, const Engine::Rect& b) {
        return a.min == b.min && a.size == b.size;
    };
    if (inputs.size() == _lastInputs.size() &&
        std::equal(inputs.begin(), inputs.end(), _lastInputs.begin(), same))
        return;
    _lastInputs = std::move(inputs);
    Engine::Rect place = Placement(aim, size, bounds, avoid, controls);
    // The panel is laid out from its top right corner.
    glm::vec2 corner = (place.Max() - bounds.Max()) / canvas->ScaleFactor();
    if (own->AnchoredPosition() != corner) own->SetAnchoredPosition(corner);
}

void Tooltip::Start() {
    _rectTransform = GetComponent<Engine::RectTransform>();
    _isReady = true;
}

void Tooltip::SetText(glm::vec2 position, const std::string& content, const std::string& header,
                      const std::string& subheader) {
    ShowText(_headerField.Get(), header);
    ShowText(_subheaderField.Get(), subheader);
    ShowText(_contentField.Get(), content);
    Engine::LayoutElement* layout = _layoutElement.Get();
    if (!layout) return;
    // A hidden label keeps its earlier text, and that text still counts.
    bool longText = false;
    // Each label is measured alone, never the sum: with a limit of 40, two texts of 30 characters
    // stay unwrapped. A negative limit counts as 0, which makes any non-empty text long.
    for (Engine::Label* label : {_headerField.Get(), _subheaderField.Get(), _contentField.Get()})
        if (label && CharacterCount(label->Text()) > static_cast<size_t>(std::max(_characterWrapLimit, 0)))
            longText = true;
    layout->SetPreferredWidth(longText ? WrappedWidth : -1);
}

glm::vec3 Tooltip::GetMouseCoordsInCanvas(const Engine::Camera* camera, bool worldCanvas) const {
    glm::vec2 pointer = Engine::EventSystem::PointerPosition();
    Engine::RectTransform* container = _tabletContainer.Get();
    // Pointer pixels are the fallback at every stage: no world canvas, no container, or no canvas
    // above the container.
    if (!worldCanvas || !container) return {pointer, 0};
    Engine::Canvas* canvas = nullptr;
    for (Engine::Object* object = &container->GetObject(); object && !canvas; object = object->Parent())
        canvas = object->GetComponent<Engine::Canvas>();
    if (!canvas) return {pointer, 0};
    // The canvas sees the world through the main camera, which is the one a world canvas is pressed through.
    glm::vec2 local = container->CanvasToLocal(canvas->ScreenToCanvas(pointer));
    return {local, 0};
}

}  // namespace Tooltip
