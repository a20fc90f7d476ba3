/*
 * Edits one line of text stored as UTF-8, with a caret counted in code points. Edits decode the
 * text, alter it and go through Change, which stores it, refreshes the labels and then raises the
 * event; SetText takes a similar path with its own comparison. The EventSystem holds which field
 * is being edited, and SDL text input is started and stopped along with that. Drawing places the
 * caret from the label's layout and scrolls the label to keep it in view.
 */
#include "engine/ui/TextField.h"

#include <SDL.h>
#include <utf8proc.h>

#include <cmath>

#include "engine/host/Clipboard.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

constexpr double CaretBlinkPeriod = 1.0;  ///< Seconds of one on-and-off cycle of the caret.

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool IsControl(char32_t c) {
    // Line and paragraph separators count as control characters too, which keeps the text to a
    // single line.
    auto category = utf8proc_category(utf8proc_int32_t(c));
    return category == UTF8PROC_CATEGORY_CC || category == UTF8PROC_CATEGORY_ZL ||
           category == UTF8PROC_CATEGORY_ZP;
}

}  // namespace

Label* TextField::TextLabel() const { return _textLabel.Get(); }

void TextField::SetTextLabel(Label* label) {
    _textLabel = label;
    ShowText();
}

void TextField::SetPlaceholder(Label* label) {
    _placeholder = label;
    ShowText();
}

void TextField::SetContentType(ContentType type) {
    _contentType = type;
    ShowText();
}

// Drops characters the content type refuses, then cuts to the limit. A decimal field turns
// "-1.2.3" into "-1.23", since the second point is neither the first one nor a digit.
std::u32string TextField::Filter(const std::u32string& text, size_t existing) const {
    std::u32string out;
    bool point = false, sign = false;
    for (char32_t c : text) {
        if (IsControl(c)) continue;
        switch (_contentType) {
            case ContentType::IntegerNumber:
            case ContentType::DecimalNumber:
                if (c == U'-' && existing + out.size() == 0 && !sign) {
                    sign = true;
                } else if (c == U'.' && _contentType == ContentType::DecimalNumber && !point) {
                    point = true;
                } else if (!IsDigit(c)) {
                    continue;
                }
                break;
            case ContentType::Pin:
                if (!IsDigit(c)) continue;
                break;
            case ContentType::Email:
                if (c == U' ') continue;
                break;
            default:
                break;
        }
        out.push_back(c);
    }
    if (_characterLimit > 0) {
        // The subtraction is guarded because sizes are unsigned. With a limit of 5 and 3
        // characters present, "abcd" is cut to "ab".
        size_t room = existing >= size_t(_characterLimit) ? 0 : size_t(_characterLimit) - existing;
        if (out.size() > room) out.resize(room);
    }
    return out;
}

void TextField::SetText(const std::string& text) {
    std::string before = _text;
    SetTextWithoutNotify(text);
    // Compared after filtering, so a new text that filters down to the old one raises nothing.
    if (_text != before) _onValueChanged.Raise(_text);
}

void TextField::SetTextWithoutNotify(const std::string& text) {
    std::u32string filtered = Filter(DecodeUtf8(text), 0);
    _text = EncodeUtf8(filtered);
    _caret = std::min(_caret, filtered.size());
    ShowText();
}

void TextField::Change(const std::u32string& text, size_t caret) {
    // The caret is stored even when the text turns out unchanged, and the event comes last so that
    // listeners find text, caret and label in agreement.
    _caret = std::min(caret, text.size());
    std::string encoded = EncodeUtf8(text);
    if (encoded == _text) {
        ShowText();
        return;
    }
    _text = std::move(encoded);
    ShowText();
    _onValueChanged.Raise(_text);
}

bool TextField::IsEditing() const { return EventSystem::Editing() == this; }

void TextField::BeginEdit() {
    if (IsEditing() || !IsInteractable()) return;
    // The other field must end before the editing slot is taken, because EndEdit does nothing for
    // a field that no longer holds it. Its SDL_StopTextInput also has to come before the start
    // below.
    if (auto* other = EventSystem::Editing()) other->EndEdit(false);
    EventSystem::SetEditing(this);
    _caret = DecodeUtf8(_text).size();
    SDL_StartTextInput();
}

void TextField::EndEdit(bool submitted) {
    if (!IsEditing()) return;
    // Released before the events, so a listener that ends the edit again finds nothing to do. The
    // typed text stays whether or not it was submitted.
    EventSystem::SetEditing(nullptr);
    SDL_StopTextInput();
    _onEndEdit.Raise(_text);
    if (submitted) _onTextSubmitted.Raise(_text);
}

void TextField::SetCaret(size_t caret) { _caret = std::min(caret, DecodeUtf8(_text).size()); }

void TextField::MoveCaret(int by) {
    // Signed arithmetic keeps a step left of the start from wrapping to a huge size: caret 0 moved
    // by -1 gives -1, then 0.
    long long place = (long long)_caret + by;
    SetCaret(size_t(std::max(0LL, place)));
}

void TextField::Insert(std::string_view utf8) {
    std::u32string text = DecodeUtf8(_text);
    // The present length is passed so that the limit covers old and new text together.
    std::u32string added = Filter(DecodeUtf8(utf8), text.size());
    if (added.empty()) return;
    size_t at = std::min(_caret, text.size());
    text.insert(at, added);
    // A number's sign belongs at the front only.
    if (at > 0 && (_contentType == ContentType::IntegerNumber || _contentType == ContentType::DecimalNumber))
        text = Filter(text, 0);
    // The second filter may have removed characters, so this place can lie past the end; Change
    // limits it.
    Change(text, at + added.size());
}

void TextField::Backspace() {
    std::u32string text = DecodeUtf8(_text);
    if (_caret == 0 || text.empty()) return;
    // Works on code points, so a letter of several bytes goes as a whole.
    size_t at = std::min(_caret, text.size()) - 1;
    text.erase(at, 1);
    Change(text, at);
}

void TextField::DeleteForward() {
    std::u32string text = DecodeUtf8(_text);
    if (_caret >= text.size()) return;
    text.erase(_caret, 1);
    Change(text, _caret);
}

void TextField::Paste() {
    std::string clip = Clipboard::Text();
    size_t lineEnd = clip.find_first_of("\r\n");
    // Cut before filtering, which would drop the line break and join the lines: "a\nb" would
    // become "ab" instead of "a".
    if (lineEnd != std::string::npos) clip.resize(lineEnd);
    Insert(clip);
}

void TextField::OnDeselect() {
    Selectable::OnDeselect();
    EndEdit(false);
}

void TextField::OnDisable() {
    // Gives back the editing slot and SDL's text input, which would otherwise stay with a disabled
    // field.
    EndEdit(false);
    Selectable::OnDisable();
}

void TextField::ShowText() {
    size_t count = DecodeUtf8(_text).size();
    if (auto* label = _textLabel.Get()) {
        // Typed text is never read as markup, and a password never reaches the label at all.
        label->SetLiteral(true);
        label->SetWrap(false);
        label->SetText(
            _contentType == ContentType::Password ? EncodeUtf8(std::u32string(count, MaskCharacter)) : _text);
    }
    if (auto* placeholder = _placeholder.Get()) placeholder->SetEnabled(count == 0);
}

void TextField::DrawOver(const UiDrawContext& context, Engine::Rect area) {
    // Refreshed before measuring, so the layout read below belongs to the current text.
    ShowText();
    Label* label = _textLabel.Get();
    if (!label) return;
    auto* labelRect = label->Rect();
    Engine::Rect box = labelRect ? labelRect->CanvasRect() : area;
    float width = labelRect ? labelRect->LayoutRect().size.x : box.size.x;
    // Canvas units per label unit: a label 200 wide in its own layout and 300 on the canvas gives
    // 1.5. Caret and scroll are worked out in label units and scaled when drawn.
    float scale = width > 0 ? box.size.x / width : 1;
    const TextLayout& layout = label->CurrentLayout();
    float x = 0;
    // The alignment's value is read as a cell of a three-column grid: the remainder gives left,
    // centre or right, and the quotient below gives top, middle or bottom.
    int column = int(label->Alignment()) % 3;
    if (layout.glyphs.empty())
        x = column == 0 ? 0 : column == 1 ? width / 2 : width;
    else if (_caret < layout.glyphs.size())
        x = layout.glyphs[_caret].penX;
    else
        x = layout.glyphs.back().penX + layout.glyphs.back().advance;

    // A text wider than the field slides so that the caret stays inside; at rest it shows its start.
    float scroll = 0;
    if (IsEditing() && layout.size.x > width) {
        scroll = label->ScrollX();
        // Starts from the label's last scroll and moves only when the caret would leave the box.
        // With width 100, caret width 2 and the caret at 150, the scroll becomes 52.
        if (x - scroll > width - _caretWidth) scroll = x - width + _caretWidth;
        if (x - scroll < 0) scroll = x;
        scroll = std::clamp(scroll, 0.0f, layout.size.x - width + _caretWidth);
    }
    label->SetScrollX(scroll);

    // The caret shows during the first half of each blink period. The scroll is set before this
    // return, so the text does not jump as the caret blinks.
    if (!IsEditing() || std::fmod(Time::UnscaledNow(), CaretBlinkPeriod) >= CaretBlinkPeriod / 2) return;
    float height = label->ShownSize() > 0 ? label->ShownSize() : label->FontSize();
    int row = int(label->Alignment()) / 3;
    float boxHeight = box.size.y / scale;
    // With y pointing up, a 20 high caret in a 30 high box sits at 10, 5 or 0 for top, middle or
    // bottom.
    float bottom = row == 0 ? boxHeight - height : row == 1 ? (boxHeight - height) / 2 : 0;
    context.AddRect({box.min + glm::vec2(x - scroll, bottom) * scale, glm::vec2(_caretWidth, height) * scale},
                    _caretColor);
}

}  // namespace Engine
