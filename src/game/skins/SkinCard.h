#pragma once
#include <memory>
#include <string>

#include "engine/data/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "nft/data/Rarity.h"

namespace Skins {

/// One skin as a collectible card. The carousel shows its title, number and sprite; the rest is
/// card data kept for the collection.
struct SkinCard {
    static void Describe(Engine::Schema<SkinCard>& type) {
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

    std::string _title;
    std::string _collabPartner;
    int _maxSupply = 0;
    int _price = 0;
    std::string _cardNumber;
    std::shared_ptr<Engine::Texture> _collabIcon;
    std::shared_ptr<Engine::Texture> _gameIcon;
    std::shared_ptr<Engine::Texture> _gameBg;
    std::shared_ptr<Engine::Sprite> _skinSprite;
    Core::Rarity _rarity = Core::Rarity::Common;
};

}  // namespace Skins
