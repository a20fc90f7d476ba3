#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/data/Content.h"
#include "engine/host/Log.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/FoundationTypes.h"
#include "foundation/core/PauseManager.h"
#include "game/GameTypes.h"
#include "game/actors/BiomeDetector.h"
#include "game/avatar/Player.h"
#include "game/run/RoundManager.h"
#include "game/run/ScoreManager.h"

namespace {

using namespace Morvanthel;

// The shipped run scene starts in its fixed order and plays: the run is registered before the
// avatar, the camera sits on the avatar, the clock runs, only the ground near the avatar is on, and
// every ground type is there.
TEST(RunScene, TheShippedRunStartsAndStreamsItsGround) {
    Engine::RegisterEngineTypes();
    RegisterFoundationTypes();
    RegisterGameTypes();
    Engine::World::Shutdown();
    Engine::Layers::LoadFromContent();
    Engine::Time::Reset();
    Core::PauseManager::ResetPause();
    auto& world = Engine::World::Get();
    world.SetBuildScenes({"Menu", "Hub", "Run"});
    Engine::Content::InstallSceneLoader();
    std::vector<std::string> exceptions;
    int listener = Engine::Log::AddListener([&](const Engine::LogEntry& entry) {
        if (entry.level == Engine::LogLevel::Exception) exceptions.push_back(entry.message);
    });
    world.LoadSceneNow("Menu");  // the title leaves the game manager and the audio master behind
    world.LoadSceneNow("Run");

    RoundManager* run = RoundManager::Instance();
    ASSERT_NE(run, nullptr);
    ASSERT_NE(run->Player(), nullptr);
    ASSERT_NE(run->ScoreManager(), nullptr);
    EXPECT_EQ(RunServices::Current(), run);
    for (int frame = 0; frame < 120; ++frame) world.Frame();
    EXPECT_GT(run->ScoreManager()->TimeSurvived, 1.9f);
    glm::vec3 avatar = run->Player()->GetObject().Position();
    glm::vec3 camera = Engine::Camera::Main()->GetObject().Position();
    EXPECT_LT(glm::distance(glm::vec2(avatar), glm::vec2(camera)), 2.0f);

    int on = 0, off = 0;
    std::vector<BiomeType> kinds;
    world.ForEachObject([&](Engine::Object& object) {
        if (auto* biome = object.GetComponent<Biome>()) {
            kinds.push_back(biome->GetBiomeType());
            (object.Parent()->ActiveSelf() ? on : off) += 1;
        }
    });
    // From the middle of the world every area but the far south-west corner is within reach.
    EXPECT_EQ(on, 8);
    EXPECT_EQ(off, 1);
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    EXPECT_EQ(kinds, (std::vector<BiomeType>{BiomeType::Normal, BiomeType::Swamp, BiomeType::Snow,
                                             BiomeType::Bricks, BiomeType::MagicTiles}));
    Engine::Log::RemoveListener(listener);
    EXPECT_TRUE(exceptions.empty()) << exceptions.front();
    Engine::World::Shutdown();
}

}  // namespace
