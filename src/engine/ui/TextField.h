#pragma once
#include <string>

#include "engine/ui/Selectable.h"

namespace Engine {

class Label;

/// A single line of typed text. Submitting (Enter, gamepad A, a click or touch) starts editing,
/// which takes the window's text input (the on-screen keyboard on a phone); Enter ends it. What
/// is typed is always shown literally; a password field shows only a mask character for each.
class TextField : public Selectable, public DrawsOverChildren, public ClipsChildren {
public:
    enum class ContentType : uint8_t { Standard, Password, IntegerNumber, DecimalNumber, Email, Pin };
    static constexpr char32_t MaskCharacter = U'*';
    static void Describe(Schema<TextField>& type);

    const std::string& Text() const { return _text; }
    /// Replaces the text (filtered by the content type and limit) and tells the listeners.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type);
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    Label* TextLabel() const;
    void SetTextLabel(Label* label);
    /// A label shown only while the field is empty (a hint of what to type).
    void SetPlaceholder(Label* label);

    bool IsEditing() const;
    void BeginEdit();
    /// Stops editing; `submitted` when ended by Enter rather than by leaving.
    void EndEdit(bool submitted);
    /// Caret place in characters (code points) from the start.
    size_t Caret() const { return _caret; }
    void SetCaret(size_t caret);
    void MoveCaret(int by);
    void Insert(std::string_view utf8);
    void Backspace();
    void DeleteForward();
    /// Inserts the clipboard's text at the caret (its first line only).
    void Paste();

    /// Raised with the text after every change.
    Event<std::string>& OnValueChanged() { return _onValueChanged; }
    /// Raised with the text whenever editing ends.
    Event<std::string>& OnEndEdit() { return _onEndEdit; }
    /// Raised with the text when editing ends by Enter.
    Event<std::string>& OnTextSubmitted() { return _onTextSubmitted; }

    void OnDeselect() override;
    void DrawOver(const UiDrawContext& context, Engine::Rect area) override;

protected:
    void Press() override { BeginEdit(); }
    void Start() override { ShowText(); }
    void OnDisable() override;

private:
    /// The part of `text` this field accepts after `existing` characters are there already.
    std::u32string Filter(const std::u32string& text, size_t existing) const;
    void Change(const std::u32string& text, size_t caret);
    void ShowText();

    std::string _text;
    Ref<Label> _textLabel;
    Ref<Label> _placeholder;
    ContentType _contentType = ContentType::Standard;
    int _characterLimit = 0;  ///< 0: no limit.
    Color _caretColor{1, 1, 1, 1};
    float _caretWidth = 2;  ///< Canvas units.
    Event<std::string> _onValueChanged;
    Event<std::string> _onEndEdit;
    Event<std::string> _onTextSubmitted;
    size_t _caret = 0;
};

}  // namespace Engine
