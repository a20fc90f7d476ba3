#include "game/session/Game.h"

#include <ctime>

#include "engine/EngineTypes.h"
#include "engine/audio/Audio.h"
#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/data/Random.h"
#include "engine/host/App.h"
#include "engine/host/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "foundation/FoundationTypes.h"
#include "foundation/saving/SaveManager.h"
#include "game/GameTypes.h"
#include "game/journal/JournalManager.h"
#include "game/session/EntryPoint.h"
#include "game/session/GameManager.h"
#include "game/ui/account/AccountUI.h"
#include "halvo/home/AccountWallet.h"

namespace Morvanthel {
namespace {

/// Scenes by build index: the title, the hub village, the run.
const std::vector<std::string> BuildScenes = {"Menu", "Hub", "Run"};
/// The handheld's program has one scene, whose shell controller boots it.
const std::vector<std::string> HandheldScenes = {"Halvo"};
constexpr const char* HandheldProgram = "halvo";

}  // namespace

bool Boot(const BootOptions& options) {
    RegisterAllTypes();
    // Broken content stops the program before a window opens, naming every fault.
    auto faults = Engine::Content::LoadAll();
    for (auto& fault : faults) Engine::Log::Error(fault);
    if (!faults.empty()) return false;
    Engine::Random::InjectSeed(static_cast<uint32_t>(options.seed ? options.seed : std::time(nullptr)));
    const bool handheld = options.program == HandheldProgram;
    Engine::AppOptions app;
    app.title = handheld ? "Halvo" : "Morvanthel";
    app.size = options.screen;
    auto& window = Engine::App::Get();
    if (options.window) {
        if (!window.Open(app)) return false;
        window.SetFixedClock(options.fixedClock);
    }
    Engine::Audio::Open();  // without a sound device it logs so once and plays silently
    Engine::Input::Attach();
    auto& world = Engine::World::Get();
    const auto& scenes = handheld ? HandheldScenes : BuildScenes;
    world.SetBuildScenes(scenes);
    Engine::Content::InstallSceneLoader();
    if (!handheld) {
        EntryPoint::Install();
        JournalManager::ConnectRun();
        GameManager::ConnectRun();
        // The account page's wallet area shows the handheld's wallet page.
        AccountUI::SetWalletPageOpener(
            [](Engine::Object& area, Kestrane::VelkariApi*) { Halvo::AccountWallet::OpenIn(area); });
    }
    try {
        world.LoadSceneNow(scenes.front());
    } catch (const std::exception& e) {
        Engine::Log::Error(e.what());
        return false;
    }
    return true;
}

int Run() { return Engine::App::Get().Run(); }

void Shutdown() {
    // Quitting writes what changed since the last save, then lets the upload finish.
    if (GameManager* manager = GameManager::Instance())
        manager->SaveProgress();
    else
        Saving::SaveManager::Save();
    GameManager::FinishUploads(GameManager::QuitUploadWaitSeconds);
    Engine::World::Shutdown();
    Engine::Assets::Clear();
    Engine::Audio::Close();
    Engine::App::Get().Close();
}

}  // namespace Morvanthel
