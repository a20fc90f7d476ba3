/*
 * Runs a cartridge under the handheld's own shell, to check that the keys reach the game and that
 * the home menu holds the hero still. The fixture brings up the engine, window and scene for each
 * test and takes them down again, keeping its data in a temporary folder. The test then waits for
 * the shell to start the game, takes the loader from the shell's cartridge controller and drives
 * it with BenchFixture's static helpers.
 */
#include <cstdlib>
#include <filesystem>

#include "BenchFixture.h"
#include "SourceDir.h"
#include "account/AccountTypes.h"
#include "engine/host/Preferences.h"
#include "foundation/saving/SaveManager.h"
#include "halvo/HalvoTypes.h"
#include "halvo/core/CartridgeController.h"
#include "halvo/core/HalvoController.h"
#include "halvo/kit/cartridges/RunnerGame.h"

using namespace KitTesting;

namespace {

/// The handheld's own scene, signed in, with the first cartridge chosen: the kit then runs under
/// the shell rather than on the bench.
struct HandheldFixture : ::testing::Test {
    void SetUp() override {
        dataDir = std::filesystem::temp_directory_path() / "kit-handheld";
        // Clears what an interrupted run may have left, so each test starts from an empty folder.
        std::filesystem::remove_all(dataDir);
        setenv("MORVANTHEL_DATA_DIR", dataDir.c_str(), 1);
        Engine::RegisterEngineTypes();
        RegisterFoundationTypes();
        RegisterAccountTypes();
        Halvo::RegisterHalvoTypes();
        Halvo::RegisterKitTypes();
        Engine::World::Shutdown();
        Engine::Content::SetRoot(MORVANTHEL_SOURCE_DIR "/content");
        Engine::Layers::LoadFromContent();
        Core::PauseManager::ResetPause();
        // Set before the scene is loaded, so that the shell finds its choice when it wakes.
        Engine::Preferences::SetInt("Cartridge", 0);
        // If the window cannot open, this fatal assertion skips the test body, but TearDown still
        // runs.
        ASSERT_TRUE(Engine::App::Get().Open({"handheld", {1280, 720}, false, false}));
        // With a fixed clock a count of frames stands for the same game time on a slow machine as
        // on a fast one.
        Engine::App::Get().SetFixedClock(true);
        Engine::Audio::OpenSilent();
        Engine::Input::Attach();
        Engine::World::Get().SetBuildScenes({"Halvo"});
        // Has to be in place before the scene is loaded by name just below.
        Engine::Content::InstallSceneLoader();
        Engine::World::Get().LoadSceneNow("Halvo");
        if (auto* settings = Saving::SaveManager::SettingsSave()) settings->_isLoggedIn = true;
    }
    void TearDown() override {
        // The world goes first, while the audio and the app that its objects may still use are
        // open.
        Engine::World::Shutdown();
        Engine::Tasks::Clear();
        Engine::Assets::Clear();
        Engine::Audio::Close();
        Engine::App::Get().Close();
        Core::PauseManager::ResetPause();
        unsetenv("MORVANTHEL_DATA_DIR");
        std::filesystem::remove_all(dataDir);
    }
    std::filesystem::path dataDir;
};

}  // namespace

TEST_F(HandheldFixture, ACartridgeOnTheHandheldStartsFromTheConsolesButtonsAndStandsStillUnderItsMenu) {
    Halvo::HalvoController* shell = Halvo::HalvoController::Instance.Get();
    ASSERT_NE(shell, nullptr);
    // The limit is set high because the game object appears only after the intro has played.
    ASSERT_TRUE(BenchFixture::Until([&] { return shell->Cartridge()->Game() != nullptr; }, 600))
        << "after the intro the chosen cartridge runs";
    ASSERT_NE(shell->Cartridge()->LevelLoader(), nullptr);
    EXPECT_EQ(shell->Cartridge()->LevelLoader(),
              shell->Cartridge()->Game()->GetComponent<Halvo::LevelLoader>())
        << "the controller keeps the loader on the game's root";
    Halvo::LevelLoader& loader = *shell->Cartridge()->LevelLoader();
    BenchFixture::Frames(10);
    BenchFixture::Picture("handheld-menu");
    BenchFixture::Press("Space");
    BenchFixture::Press("Space");
    ASSERT_TRUE(BenchFixture::Until([&] { return loader.LevelLoaded(); }));
    BenchFixture::Frames(90);
    BenchFixture::Picture("handheld-level-1");
    Engine::Object& hero = *loader.Player();
    BenchFixture::Press("Escape");
    ASSERT_TRUE(shell->HomeMenuOpen());
    // Copied while the menu is already open, so any later change in x would be movement under the
    // menu.
    glm::vec3 at = hero.Position();
    BenchFixture::Hold("D", true);
    BenchFixture::Frames(30);
    BenchFixture::Hold("D", false);
    EXPECT_FLOAT_EQ(hero.Position().x, at.x) << "under the home menu the hero stands";
    BenchFixture::Picture("handheld-home-over-game");
}
