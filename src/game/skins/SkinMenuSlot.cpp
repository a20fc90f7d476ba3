/*
 * Fills a carousel cell from a card, or empties and hides it when given null. The world cell and
 * the screen cell differ only in their icon type, so both Set methods keep the card in _skin for
 * Skin() and leave the rest to the shared Fill template. The highlight is separate: Activate
 * switches the frame without touching the card.
 */
#include "game/skins/SkinMenuSlot.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Skins {

namespace {

/// Both cell kinds fill the same way; only the icon's kind differs.
template <class Icon>
void Fill(SkinMenuSlotBase& cell, const std::shared_ptr<SkinCard>& card, bool simple, Engine::Label* text,
          Engine::Label* cardId, Icon* icon) {
    // Everything is blanked before the early returns, so a cell that takes a new card keeps no
    // title or number from the last one, even with a simple setup.
    if (text) text->SetText("");
    if (cardId) cardId->SetText("");
    if (icon) icon->SetSprite(nullptr);
    cell.GetObject().SetActive(card != nullptr);
    if (!card) return;
    if (icon) icon->SetSprite(card->_skinSprite);
    // A simple cell ends here with its sprite set and both labels blank.
    if (simple) return;
    if (text) text->SetText(card->_title);
    if (cardId) cardId->SetText(card->_cardNumber);
}

}  // namespace

void SkinMenuSlotBase::Describe(Engine::Schema<SkinMenuSlotBase>& type) {
    type.Field("_activeFrame", &SkinMenuSlotBase::_activeFrame)
        .Field("_simpleSetup", &SkinMenuSlotBase::_simpleSetup)
        .Operation("Activate", &SkinMenuSlotBase::Activate);
}

void SkinMenuSlotBase::Activate(bool on) {
    if (Engine::Object* frame = _activeFrame.Get()) frame->SetActive(on);
}

void SkinMenuSlot::Describe(Engine::Schema<SkinMenuSlot>& type) {
    type.Base<SkinMenuSlotBase>()
        .Field("_text", &SkinMenuSlot::_text)
        .Field("_cardIdText", &SkinMenuSlot::_cardIdText)
        .Field("_icon", &SkinMenuSlot::_icon);
}

void SkinMenuSlot::Set(const std::shared_ptr<SkinCard>& card) {
    _skin = card;
    Fill(*this, card, _simpleSetup, _text.Get(), _cardIdText.Get(), _icon.Get());
}

void SkinMenuSlotUI::Describe(Engine::Schema<SkinMenuSlotUI>& type) {
    type.Base<SkinMenuSlotBase>()
        .Field("_text", &SkinMenuSlotUI::_text)
        .Field("_cardIdText", &SkinMenuSlotUI::_cardIdText)
        .Field("_icon", &SkinMenuSlotUI::_icon);
}

void SkinMenuSlotUI::Set(const std::shared_ptr<SkinCard>& card) {
    _skin = card;
    Fill(*this, card, _simpleSetup, _text.Get(), _cardIdText.Get(), _icon.Get());
}

}  // namespace Skins
