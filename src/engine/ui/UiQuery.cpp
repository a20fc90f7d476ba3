/*
 * Rebuilds the draw list of each canvas, then walks its object tree to gather what the laid-out
 * labels show. FindWidgetByText takes a fresh list on each call and turns a match into a press
 * point. The entries hold plain label pointers, so use them before the scene changes.
 */
#include "engine/ui/UiQuery.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {

namespace {

void Collect(const Object& node, std::vector<ShownText>& out) {
    // Returning here drops the labels on this node and its whole subtree.
    if (auto* group = node.GetComponent<CanvasGroup>(); group && group->Enabled() && group->Alpha() <= 0)
        return;
    for (auto* label : node.GetComponents<Label>()) {
        if (!label->Enabled() || label->GetColor().a <= 0) continue;
        std::u32string drawn;
        // Reads the laid-out glyphs, not the label's source string.
        for (const PlacedGlyph& g : label->CurrentLayout().glyphs) drawn.push_back(g.codepoint);
        if (drawn.empty()) continue;
        auto* rect = label->Rect();
        out.push_back({EncodeUtf8(drawn), rect ? rect->ScreenRect() : Rect{}, label});
    }
    for (size_t i = 0; i < node.ChildCount(); ++i)
        if (node.Child(i).ActiveSelf()) Collect(node.Child(i), out);
}

}  // namespace

std::vector<ShownText> UiQuery::ShownTexts() {
    std::vector<ShownText> out;
    for (Canvas* canvas : Canvas::All()) {
        canvas->BuildDrawList();
        Collect(canvas->GetObject(), out);
    }
    return out;
}

std::optional<glm::vec2> UiQuery::FindWidgetByText(std::string_view text) {
    auto shown = ShownTexts();
    const ShownText* found = nullptr;
    // A whole match anywhere beats an earlier partial one: "Play" picks "Play" even when "Play
    // Again" comes first.
    for (auto& s : shown)
        if (s.text == text) {
            found = &s;
            break;
        }
    if (!found)
        for (auto& s : shown)
            if (s.text.find(text) != std::string::npos) {
                found = &s;
                break;
            }
    if (!found) return std::nullopt;
    if (auto* widget = found->label->GetObject().GetComponentInParent<Selectable>())
        if (auto* rect = widget->Rect()) return rect->ScreenRect().Center();
    return found->screenRect.Center();
}

}  // namespace Engine
