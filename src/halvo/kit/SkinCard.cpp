/*
 * Registers the fields of SkinCard with its schema, each under the member's own name with its
 * underscore; the names are separate strings, so renaming a member does not change them.
 */
#include "halvo/kit/SkinCard.h"

namespace Halvo {

void SkinCard::Describe(Engine::Schema<SkinCard>& type) {
    type.Field("_title", &SkinCard::_title)
        .Field("_collabPartner", &SkinCard::_collabPartner)
        .Field("_maxSupply", &SkinCard::_maxSupply)
        .Field("_price", &SkinCard::_price)
        .Field("_cardNumber", &SkinCard::_cardNumber)
        .Field("_collabIcon", &SkinCard::_collabIcon)
        .Field("_gameIcon", &SkinCard::_gameIcon)
        .Field("_gameBg", &SkinCard::_gameBg)
        .Field("_skinSprite", &SkinCard::_skinSprite)
        .Field("_rarity", &SkinCard::_rarity);
}

}  // namespace Halvo
