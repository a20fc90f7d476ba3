#pragma once
#include <memory>
#include <string>

#include "engine/data/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/Types.h"

namespace Halvo {

/// One game of the handheld: its texts, the object template that holds the game (its root
/// carries the level loader), and the art of its cartridge on the home menu.
struct Cartridge {
    static void Describe(Engine::Schema<Cartridge>& type) {
        type.Field("_id", &Cartridge::_id)
            .Field("_title", &Cartridge::_title)
            .Field("_description", &Cartridge::_description)
            .Field("_version", &Cartridge::_version)
            .Field("_gameTemplate", &Cartridge::_gameTemplate)
            .Field("_cartridgeImage", &Cartridge::_cartridgeImage)
            .Field("_cartridgeBanner", &Cartridge::_cartridgeBanner)
            .Field("_cartridgeColor", &Cartridge::_cartridgeColor)
            .Field("_testingCartridge", &Cartridge::_testingCartridge);
    }

    std::string _id;
    std::string _title;
    std::string _description;
    std::string _version;
    std::string _gameTemplate;  ///< Key of the game's object template.
    std::shared_ptr<Engine::Texture> _cartridgeImage;
    std::shared_ptr<Engine::Sprite> _cartridgeBanner;
    Engine::Color _cartridgeColor;
    bool _testingCartridge = false;  ///< Left out of the list at boot.
};

}  // namespace Halvo
