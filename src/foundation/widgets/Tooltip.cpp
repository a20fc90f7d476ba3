#include "foundation/widgets/Tooltip.h"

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

}  // namespace

void Tooltip::Describe(Engine::Schema<Tooltip>& type) {
    type.Field("_headerField", &Tooltip::_headerField)
        .Field("_subheaderField", &Tooltip::_subheaderField)
        .Field("_contentField", &Tooltip::_contentField)
        .Field("_layoutElement", &Tooltip::_layoutElement)
        .Field("_characterWrapLimit", &Tooltip::_characterWrapLimit)
        .Field("_tabletContainer", &Tooltip::_tabletContainer)
        .Field("_offset", &Tooltip::_offset);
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
