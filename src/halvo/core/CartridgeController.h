#pragma once
#include <memory>
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Halvo {

struct Cartridge;
class Intro;
class LevelLoader;

/// Plays the intro, then launches the chosen cartridge: the cartridge's game template is made
/// under this object and lives until the next launch replaces it.
class CartridgeController : public Engine::Component {
public:
    static void Describe(Engine::Schema<CartridgeController>& type);
    static constexpr const char* NoCartridgeMessage = "No cartridges set!";

    /// The running cartridge game's object, or null.
    Engine::Object* Game() const { return _game.Get(); }
    /// The level loader on the running game's root, or null.
    Halvo::LevelLoader* LevelLoader() const;

    void StartIntro();
    void EndIntro();
    void StartGame();
    void LoadCartridge(const Cartridge& cartridge);
    void NoCartridge();
    void UnloadCartridge();
    void Initilize() { StartIntro(); }

private:
    std::string _introTemplate;
    Engine::Ref<Intro> _intro;
    Engine::Ref<Engine::Object> _game;
    Engine::Ref<Halvo::LevelLoader> _levelLoader;
};

}  // namespace Halvo
