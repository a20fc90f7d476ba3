#pragma once
#include <memory>
#include <string>

#include "engine/data/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "nft/data/Rarity.h"

namespace Halvo {

/// What a skin card shows: its title, partner, supply, price, number, art and rarity.
class SkinCard {
public:
    static void Describe(Engine::Schema<SkinCard>& type);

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

}  // namespace Halvo
