/*
 * Checks the scene pieces around the avatar: camera, shakes, music, ground areas and the
 * corruption orb. The camera comes with the run, while the others are written as small templates
 * and instantiated, then stepped frame by frame. Expected values are tied to frame counts and to
 * an avatar standing at the origin.
 */
#include "engine/audio/AudioSource.h"
#include "game/run/RunFlowFixture.h"
#include "game/world/BgmManager.h"
#include "game/world/BiomeManager.h"
#include "game/world/CameraController.h"
#include "game/world/CorruptionOrb.h"

namespace RunFlowTesting {

using WorldPropTest = RunFlowTest;

TEST_F(WorldPropTest, TheCameraCoversAFixedFractionOfTheWayEachFrame) {
    struct Case {
        float lag;
        float x;
    };
    // The lag is the share of the gap covered, held between 0 and 1: 0.1 of 10 gives 1, 3 acts
    // like 1, and -1 does not move.
    for (Case c : {Case{0.1f, 1}, Case{1, 10}, Case{3, 10}, Case{-1, 0}})
        EXPECT_FLOAT_EQ(CameraController::FollowStep({0, 0, -10}, {10, 0, -10}, c.lag).x, c.x) << c.lag;

    CameraController* follow = run->CameraController();
    ASSERT_NE(follow, nullptr);
    Engine::Object& cam = follow->GetObject();
    EXPECT_EQ(cam.Position(), glm::vec3(0, 0, -10));  // the avatar snapped it at its start
    player->GetObject().SetPosition({8, 0, 0});
    // The goal is the avatar's 8 plus the offset 2. Each frame covers a tenth of what is left: 0
    // to 1, then 1 + 0.9 = 1.9.
    follow->SetOffset({2, 0, 0});
    Core::PauseManager::SetPause(true);  // the camera follows while paused
    Frames(1);
    EXPECT_NEAR(cam.Position().x, 1, 1e-4);
    Frames(1);
    EXPECT_NEAR(cam.Position().x, 1.9f, 1e-4);
    follow->Snap();
    EXPECT_EQ(cam.Position(), glm::vec3(10, 0, -10));
}

TEST_F(WorldPropTest, AShakeJoltsTheCameraAndEnds) {
    Engine::Object& cam = run->CameraController()->GetObject();
    CameraController::ShakeMain(0.1f, 2);
    Frames(1);
    EXPECT_NE(cam.Position(), glm::vec3(0, 0, -10));
    // Each follow step leaves nine tenths of the gap, so 100 frames alone shrink it to about
    // 0.00003 of its size.
    Frames(200);  // once the shake is over only the follow moves it, back onto the avatar
    EXPECT_LT(glm::distance(cam.Position(), glm::vec3(0, 0, -10)), 1e-3f);
}

TEST_F(WorldPropTest, AOneTimeShakeFadesWithTheDistanceFromTheAvatar) {
    content->Write(
        "templates/blast.yaml",
        "name: Blast\nposition: [5, 0]\ncomponents:\n  OneTimeScreenShake: {_playerDistanceEffect: true}\n");
    Engine::Object& blast = Engine::Content::Instantiate("blast");
    auto& shake = *blast.GetComponent<OneTimeScreenShake>();
    // The blast is 5 from the avatar, halfway along a straight fall from 2.4 at 0 to 0.2 at 10.
    // Farther out, as at 25, the intensity stays at 0.2.
    EXPECT_FLOAT_EQ(shake.ActualIntensity(), 1.3f);
    struct Case {
        float distance;
        float intensity;
    };
    for (Case c : {Case{0, 2.4f}, Case{10, 0.2f}, Case{25, 0.2f}})
        EXPECT_FLOAT_EQ(shake.IntensityAt(c.distance), c.intensity) << c.distance;
}

TEST_F(WorldPropTest, TheMusicDimsWhilePausedAndFollowsTheTimeScaleAfterwards) {
    content->Write("templates/music.yaml",
                   "name: Music\ncomponents:\n  AudioSource: {}\n  BgmManager: {_audio: \":AudioSource\"}\n");
    Engine::Object& music = Engine::Content::Instantiate("music");
    auto& audio = *music.GetComponent<Engine::AudioSource>();
    Core::PauseManager::SetPause(true);
    Frames(2);
    EXPECT_FLOAT_EQ(audio.Pitch(), 0.2f);
    EXPECT_FLOAT_EQ(audio.Volume(), 0.25f);
    player->Pause(true);  // resumes with the time scale at 0.01
    // The volume is back at once, without a frame; the pitch follows in the next one.
    EXPECT_FLOAT_EQ(audio.Volume(), 0.5f);
    Frames(1);
    EXPECT_LT(audio.Pitch(), 0.1f);
    EXPECT_FLOAT_EQ(audio.Pitch(), Engine::Time::TimeScale());
}

TEST_F(WorldPropTest, GroundAreasSwitchByDistanceInTheFirstFrameAndEverySixtyFirst) {
    // Areas nearer than 100 are switched on and farther ones off. The two edge areas lie at
    // exactly 100 and keep the state they start with.
    content->Write("templates/ground.yaml", R"(name: Ground
components:
  BiomeManager: {_biomes: [Near, Far, EdgeOn, EdgeOff], _player: Walker}
children:
  - {name: Walker}
  - {name: Near, active: false, position: [50, 0]}
  - {name: Far, position: [150, 0]}
  - {name: EdgeOn, position: [0, 100]}
  - {name: EdgeOff, active: false, position: [0, -100]}
)");
    Engine::Object& ground = Engine::Content::Instantiate("ground");
    auto on = [&](const char* name) { return ground.Find(name)->ActiveSelf(); };
    Frames(1);
    EXPECT_TRUE(on("Near"));
    EXPECT_FALSE(on("Far"));
    EXPECT_TRUE(on("EdgeOn"));
    EXPECT_FALSE(on("EdgeOff"));

    // Far is now 10 away and EdgeOn about 172, but neither changes until the next check, 61 frames
    // after the first.
    ground.Find("Walker")->SetPosition({140, 0, 0});
    Frames(60);
    EXPECT_FALSE(on("Far"));
    Frames(1);
    EXPECT_TRUE(on("Far"));
    EXPECT_FALSE(on("EdgeOn"));
}

TEST_F(WorldPropTest, ACorruptionOrbBurstsAwayThenHomesInAndGoesOut) {
    content->Write("templates/spark.yaml",
                   "name: Spark\nposition: [6, 0]\ncomponents:\n  CorruptionOrb: {}\n");
    Engine::Object& spark = Engine::Content::Instantiate("spark");
    auto distance = [&] { return glm::length(glm::vec2(spark.Position())); };
    float start = distance();
    Frames(1);
    EXPECT_GT(distance(), start);
    // The limit makes an orb that never arrives fail the test instead of hanging it.
    for (int frame = 0; frame < 120 && spark.ActiveSelf(); ++frame) Frames(1);
    EXPECT_FALSE(spark.ActiveSelf());
    EXPECT_LT(distance(), CorruptionOrb::ArriveDistance);
}

}  // namespace RunFlowTesting
