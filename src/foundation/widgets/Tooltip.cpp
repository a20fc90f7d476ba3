#include "foundation/widgets/Tooltip.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Tooltip {

namespace {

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

float Covered(const Engine::Rect& a, const Engine::Rect& b) {
    glm::vec2 lo = glm::max(a.min, b.min), hi = glm::min(a.Max(), b.Max());
    return hi.x > lo.x && hi.y > lo.y ? (hi.x - lo.x) * (hi.y - lo.y) : 0;
}

Engine::Rect Inside(Engine::Rect rect, const Engine::Rect& bounds) {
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
                                std::span<const Engine::Rect> avoid) {
    auto covered = [&](const Engine::Rect& place) {
        float area = Covered(place, target);
        for (auto& panel : avoid) area += Covered(place, panel);
        return area;
    };
    // Slides one way from the target until nothing to avoid is in the way (or the screen ends).
    auto slide = [&](float direction) {
        Engine::Rect place{
            {target.min.x, direction < 0 ? target.min.y - TargetGap - size.y : target.Max().y + TargetGap},
            size};
        place = Inside(place, bounds);
        for (size_t step = 0; step <= avoid.size(); ++step) {
            const Engine::Rect* hit = nullptr;
            for (auto& panel : avoid)
                if (Covered(place, panel) > 0) hit = &panel;
            if (!hit) break;
            place.min.y = direction < 0 ? hit->min.y - TargetGap - size.y : hit->Max().y + TargetGap;
            place = Inside(place, bounds);
        }
        return place;
    };
    Engine::Rect below = slide(-1), above = slide(1);
    if (covered(below) == 0) return below;
    if (covered(above) == 0) return above;
    return covered(above) < covered(below) ? above : below;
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
    Engine::Rect place = Placement(aim, own->ScreenRect().size, bounds, avoid);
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
    for (Engine::Label* label : {_headerField.Get(), _subheaderField.Get(), _contentField.Get()})
        if (label && CharacterCount(label->Text()) > static_cast<size_t>(std::max(_characterWrapLimit, 0)))
            longText = true;
    layout->SetPreferredWidth(longText ? WrappedWidth : -1);
}

glm::vec3 Tooltip::GetMouseCoordsInCanvas(const Engine::Camera* camera, bool worldCanvas) const {
    glm::vec2 pointer = Engine::EventSystem::PointerPosition();
    Engine::RectTransform* container = _tabletContainer.Get();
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
