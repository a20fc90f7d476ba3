#include "engine/ui/UiQuery.h"

#include "engine/host/App.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

constexpr float InvisibleAlpha = 0.02f;

/// The text as shown: markup tags of a rich label dropped.
std::string Shown(const Label& label) {
    if (label.Literal()) return label.Text();
    std::string out;
    const std::string& text = label.Text();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            size_t end = text.find('>', i);
            if (end != std::string::npos) {
                i = end;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

float GroupAlpha(const Object& object) {
    float alpha = 1;
    for (const Object* o = &object; o; o = o->Parent())
        if (auto* group = o->GetComponent<CanvasGroup>()) alpha *= group->Alpha();
    return alpha;
}

}  // namespace

std::optional<Rect> UiQuery::FindText(std::string_view text) {
    std::optional<Rect> partial;
    float screenHeight = float(App::Get().ScreenSize().y);
    for (Canvas* canvas : Canvas::All()) {
        std::vector<Label*> labels;
        canvas->GetObject().GetComponentsInChildren(labels);
        for (Label* label : labels) {
            if (!label->IsActiveAndEnabled() ||
                label->DrawColor().a * GroupAlpha(label->GetObject()) < InvisibleAlpha)
                continue;
            auto* rect = label->GetComponent<RectTransform>();
            if (!rect) continue;
            std::string shown = Shown(*label);
            Rect screen = rect->ScreenRect();
            if (screen.size.x <= 0 || screen.size.y <= 0) continue;
            Rect window{{screen.min.x, screenHeight - screen.Max().y}, screen.size};
            if (shown == text) return window;
            if (!partial && shown.find(text) != std::string::npos) partial = window;
        }
    }
    return partial;
}

}  // namespace Engine
