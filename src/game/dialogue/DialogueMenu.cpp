/*
 * Fills and shows the dialogue boxes. Each derived StartDialogue writes its own widgets first and
 * then calls the base, which activates the object; CloseDialogue deactivates it and leaves the
 * contents as they were. Widgets that are not connected are skipped, so a box may lack a title,
 * text or portrait.
 */
#include "game/dialogue/DialogueMenu.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Morvanthel {

namespace {

void WriteTitle(Engine::Label* label, const std::string& title) {
    if (!label) return;
    // A made-up name may hold quotes and brackets: it is shown as typed, never read as markup.
    label->SetLiteral(true);
    // Set after the literal mode, so the title is not handed over while the label still reads
    // markup.
    label->SetText(title);
}

}  // namespace

void DialogueMenuBase::Describe(Engine::Schema<DialogueMenuBase>& type) {
    type.Operation("CloseDialogue", &DialogueMenuBase::CloseDialogue);
}

// The base has no widgets and ignores its arguments; they are there for the overrides.
void DialogueMenuBase::StartDialogue(const std::string&, const std::string&,
                                     const std::shared_ptr<Engine::Sprite>&) {
    GetObject().SetActive(true);
}

void DialogueMenuBase::CloseDialogue() { GetObject().SetActive(false); }

void DialogueMenu::Describe(Engine::Schema<DialogueMenu>& type) {
    type.Base<DialogueMenuBase>()
        .Field("_titleText", &DialogueMenu::_titleText)
        .Field("_dialogueText", &DialogueMenu::_dialogueText);
}

void DialogueMenu::StartDialogue(const std::string& title, const std::string& text,
                                 const std::shared_ptr<Engine::Sprite>& portrait) {
    WriteTitle(_titleText.Get(), title);
    // Unlike the title, the line is set without switching the label to literal mode.
    if (Engine::Label* label = _dialogueText.Get()) label->SetText(text);
    // Comes last, so the box appears with the new contents already in place.
    DialogueMenuBase::StartDialogue(title, text, portrait);
}

void DialogueMenu::Bind(Engine::Label* titleText, Engine::Label* dialogueText) {
    _titleText = titleText;
    _dialogueText = dialogueText;
}

void DialogueMenuUI::Describe(Engine::Schema<DialogueMenuUI>& type) {
    type.Base<DialogueMenuBase>()
        .Field("_titleText", &DialogueMenuUI::_titleText)
        .Field("_dialogueText", &DialogueMenuUI::_dialogueText)
        .Field("_portrait", &DialogueMenuUI::_portrait);
}

void DialogueMenuUI::StartDialogue(const std::string& title, const std::string& text,
                                   const std::shared_ptr<Engine::Sprite>& portrait) {
    WriteTitle(_titleText.Get(), title);
    if (Engine::Label* label = _dialogueText.Get()) label->SetText(text);
    // The portrait is passed on as given, null included, for each new dialogue.
    if (Engine::Image* image = _portrait.Get()) image->SetSprite(portrait);
    DialogueMenuBase::StartDialogue(title, text, portrait);
}

// Null is accepted for any widget, as StartDialogue tests each one before use.
void DialogueMenuUI::Bind(Engine::Label* titleText, Engine::Label* dialogueText, Engine::Image* portrait) {
    _titleText = titleText;
    _dialogueText = dialogueText;
    _portrait = portrait;
}

}  // namespace Morvanthel
