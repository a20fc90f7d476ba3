/*
 * Checks the loader, HUD, score, parallax, spawners and pickups separately, without playing a
 * level. The tests build the few objects they need, set private fields by key, then call a method
 * or step frames and read the outcome. Waking order matters in several of them: a batch holds new
 * components back until their fields are set. Durations are counted in frames, 60 to the second.
 */
#include "KitFixture.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/text/WorldText.h"
#include "halvo/kit/ItemSpawner.h"
#include "halvo/kit/Level.h"
#include "halvo/kit/Parallax.h"
#include "halvo/kit/ParallaxLayer.h"
#include "halvo/kit/ParallaxLayerData.h"
#include "halvo/kit/Pickup.h"
#include "halvo/kit/PlatformMovement.h"
#include "halvo/kit/ScoreManager.h"
#include "halvo/kit/UI.h"

using namespace KitTesting;

TEST_F(KitFixture, AFailedLoadClearsTheLoadAndReturnsToTheMenu) {
    auto level = std::make_shared<Halvo::LevelData>();
    // No content has this key, so the load is bound to fail.
    level->_levelRef = Addressable::AssetReference("cartridges/no_such_level");
    SetField(*loader, "_level", std::vector<std::shared_ptr<Halvo::LevelData>>{level});
    Engine::Object& menu = Engine::World::Get().CreateObject("Menu");
    auto& ui = Engine::World::Get().CreateObject("HUD").AddComponent<Halvo::UI>();
    SetField(ui, "_menuScreen", Engine::Ref<Engine::Object>(menu));
    SetField(*loader, "_ui", Engine::Ref<Halvo::UI>(ui));
    loader->StartGame();
    // The load does not finish inside StartGame, so a few frames pass before the failure is
    // checked.
    Frames(3);
    EXPECT_FALSE(loader->LoadingLevel()) << "a failed load no longer blocks the start";
    EXPECT_FALSE(loader->LevelLoaded());
    EXPECT_TRUE(menu.ActiveSelf());
    EXPECT_TRUE(Logged("could not be loaded"));
}

TEST_F(KitFixture, TheLoaderKeepsItsOwnHudListeningToThePause) {
    // Replaces the fixture's world, so that its loader takes no part here. The fixture's console
    // and loader pointers refer to the old world from now on and must not be used in this test.
    Engine::World::Shutdown();
    Engine::World::Get().LoadSceneNow("Kit");
    Engine::Object& game = Engine::World::Get().CreateObject("Game");
    Engine::Object& paused = Engine::World::Get().CreateObject("Paused");
    paused.SetActive(false);
    auto& ui = game.AddComponent<Halvo::UI>();  // listening before the loader wakes
    SetField(ui, "_pauseScreen", Engine::Ref<Engine::Object>(paused));
    // Inside the batch the new loader does not wake yet, so _ui is already set when EndBatch wakes
    // it. Without the batch it would wake with no HUD.
    Engine::World::Get().BeginBatch();
    Engine::Object& second = Engine::World::Get().CreateObject("Loader");
    auto& late = second.AddComponent<Halvo::LevelLoader>();
    SetField(late, "_ui", Engine::Ref<Halvo::UI>(ui));
    Engine::World::Get().EndBatch();
    Core::PauseManager::SetPause(true);
    EXPECT_TRUE(paused.ActiveSelf());
}

TEST_F(KitFixture, PointsGrowWithTheDifficulty) {
    Frames(1);
    Halvo::ScoreManager& points = *loader->ScoreManager();
    // Difficulties 0, 1 and 2 multiply the points by 1, 3 and 5, so 10 becomes 10, 30 or 50.
    // Values outside that range, here 3 and -1, count the points once.
    struct Case {
        int difficulty, added;
    } cases[] = {{0, 10}, {1, 30}, {2, 50}, {3, 10}, {-1, 10}};
    for (auto& c : cases) {
        points.ResetPoints();
        loader->SetDifficulty(c.difficulty);
        points.AddPoints(10, glm::vec3(0));
        EXPECT_EQ(points.Points(), c.added) << "difficulty " << c.difficulty;
    }
    // The loop ends at difficulty -1 with 10 points, which are saved here. Another 10 makes 20,
    // and going back to the saved points gives 10 again.
    points.SetSavedPoints();
    points.AddPoints(10, glm::vec3(0));
    points.ResetPointsToSaved();
    EXPECT_EQ(points.Points(), 10);
}

TEST_F(KitFixture, TheHudShowsLivesAndRoundsTheLoadHalfToEven) {
    auto& ui = Engine::World::Get().CreateObject("HUD").AddComponent<Halvo::UI>();
    std::vector<Engine::Ref<Engine::Object>> icons;
    icons.reserve(3);
    for (int i = 0; i < 3; ++i) icons.emplace_back(Engine::World::Get().CreateObject("Heart"));
    SetField(ui, "_lifeIcons", icons);
    auto& percent = Engine::World::Get().CreateObject("Percent").AddComponent<Engine::WorldText>();
    SetField(ui, "_loadPercentageText", Engine::Ref<Engine::WorldText>(percent));
    // Icon i shows when i is not above the life value: life 0 still lights one heart, life 2
    // lights all three, and -1 lights none.
    struct Case {
        int life;
        bool shown[3];
    } lives[] = {{-1, {false, false, false}},
                 {0, {true, false, false}},
                 {1, {true, true, false}},
                 {2, {true, true, true}}};
    for (auto& c : lives) {
        ui.SetLife(c.life);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(icons[i]->ActiveSelf(), c.shown[i]) << c.life << " icon " << i;
    }
    // The shares 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties. Each goes to
    // its even neighbour, 12 and 38, where plain rounding up would give 13 for the first.
    struct Load {
        float share;
        const char* text;
    } loads[] = {{0.125f, "12%"}, {0.375f, "38%"}, {0.6f, "60%"}, {1, "100%"}};
    for (auto& c : loads) {
        ui.SetLoadPercentage(c.share);
        EXPECT_EQ(percent.Text(), c.text);
    }
}

TEST_F(KitFixture, ARespawnPassesOverPickupsThatAreGone) {
    Engine::Object& root = Engine::World::Get().CreateObject("Level");
    auto& level = root.AddComponent<Halvo::Level>();
    auto& kept = Engine::World::Get().CreateObject("Coin", &root).AddComponent<Halvo::Pickup>();
    auto& gone = Engine::World::Get().CreateObject("Coin", &root).AddComponent<Halvo::Pickup>();
    // Both are taken first, so that a respawn has something to bring back.
    kept.TakePickup();
    gone.TakePickup();
    // Destroy only marks the object, and it stays in the world until the frame has run. The first
    // respawn therefore meets a marked pickup, and the second one a pickup that has been removed.
    Engine::Destroy(gone.GetObject());
    level.RespawnLevel(*loader);  // the same frame, the destroyed one is still there
    EXPECT_FALSE(kept.Taken());
    EXPECT_TRUE(gone.Taken());
    Frames(1);
    level.RespawnLevel(*loader);
    // After the frame gone refers to a removed object, so only kept may be read.
    EXPECT_FALSE(kept.Taken());
}

TEST_F(KitFixture, ALayerWhosePlayerWasReplacedStaysWhereItWas) {
    auto& camera = Engine::World::Get().CreateObject("Camera").AddComponent<Engine::Camera>();
    Engine::Object& player = Engine::World::Get().CreateObject("Player");
    auto& layer = Engine::World::Get().CreateObject("Layer").AddComponent<Halvo::ParallaxLayer>();
    Halvo::ParallaxLayerData data;
    data._zDistance = 500;
    data._offset = {1, 2};
    data._lockXAxis = true;
    layer.Initialize(&player, &camera, data);
    camera.GetObject().SetPosition({10, 4, -10});
    layer.UpdateParallax();
    glm::vec3 at = layer.GetObject().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 1) << "a locked axis keeps start plus offset";
    // The free axis gives the offset 2 plus the camera's rise of 4 times 500/990, about 4.02. The
    // locked x stays at 0 + 1, although the camera stands at 10.
    EXPECT_NEAR(at.y, 2 + 4 * 500.0f / 990.0f, 1e-4);
    Engine::Destroy(player);
    // A layer still following would go to y = 2 + 8 * 500/990, about 6.04, so the equality below
    // shows that it stopped.
    camera.GetObject().SetPosition({20, 8, -10});
    layer.UpdateParallax();
    EXPECT_EQ(layer.GetObject().LocalPosition(), at);
}

TEST_F(KitFixture, TheRandomSpawnerThrowsOnlyWhenTheDrawReachesItsChance) {
    auto item = Engine::Content::LoadTemplate("cartridges/coin_thrown");
    // The value is a threshold that the draw has to reach, so a higher chance means fewer throws:
    // 1 gives none in 20 tries and 0 gives one each time.
    for (float chance : {1.0f, 0.0f}) {
        auto& spawner =
            Engine::World::Get().CreateObject("Block").AddComponent<Halvo::RandomizedItemSpawner>();
        // The field holds pointers to non-const templates while the loaded one is const. SetField
        // needs the exact type, hence the cast.
        SetField(
            spawner, "_spawnableItems",
            std::vector<std::shared_ptr<Engine::Template>>{std::const_pointer_cast<Engine::Template>(item)});
        SetField(spawner, "_spawnChance", chance);
        // Counted after the block itself exists, so the difference holds only what was thrown. The
        // check below asks for at least 20, as one template may make several objects.
        size_t before = Engine::World::Get().LiveObjectCount();
        for (int i = 0; i < 20; ++i) spawner.SpawnItem();
        size_t made = Engine::World::Get().LiveObjectCount() - before;
        if (chance == 1)
            EXPECT_EQ(made, 0u) << "a chance of 1 never throws";
        else
            EXPECT_GE(made, 20u) << "a chance of 0 always throws";
    }
}

TEST_F(KitFixture, WhileTheHomeMenuIsOpenTheStickAndButtonsMoveNoOne) {
    // Without gravity the velocity changes only through input. There is no ground either, so each
    // jump below is made in the air.
    Engine::Physics2D::SetGravity({0, 0});
    Engine::Object& hero = Engine::World::Get().CreateObject("Hero");
    auto& body = hero.AddComponent<Engine::Rigidbody2D>();
    auto& actor = hero.AddComponent<Halvo::HalvoActor>();
    auto& movement = hero.AddComponent<Halvo::PlatformMovement>();
    actor.Initialize(*loader, Data(2));
    movement.Initialize();
    console->menuOpen = true;
    console->stick = {1, 0};
    console->jump.Raise(true);
    movement.HandleMovement();
    EXPECT_EQ(body.Velocity(), glm::vec2(0));
    console->menuOpen = false;
    // The press made under the menu was not remembered, or this one would already jump by the
    // buffer.
    console->jump.Raise(true);
    EXPECT_EQ(body.Velocity().y, 0) << "in the air the first press only starts the buffer";
    console->jump.Raise(true);
    EXPECT_FLOAT_EQ(body.Velocity().y, 12) << "a second press in the air jumps by the buffer";
    EXPECT_TRUE(Logged("Jump-buffer jump!"));
    console->jump.Raise(false);
    EXPECT_FLOAT_EQ(body.Velocity().y, 6) << "letting go while rising halves the climb";
    // The stick has been held right since the menu was open, and only now does it give the body
    // speed.
    movement.HandleMovement();
    EXPECT_GT(body.Velocity().x, 0);
}

TEST_F(KitFixture, PickupsAndSpawnersKeepTheirTimes) {
    Engine::Object& lasting = Engine::World::Get().CreateObject("Coin");
    // The batch lets _timeout be set before the pickup wakes. The fields of the other coin are set
    // after it woke, which is early enough because they matter once it is taken.
    Engine::World::Get().BeginBatch();
    Engine::Object& fading = Engine::World::Get().CreateObject("Thrown Coin");
    SetField(fading.AddComponent<Halvo::Pickup>(), "_timeout", true);
    Engine::World::Get().EndBatch();
    auto& taken = lasting.AddComponent<Halvo::Pickup>();
    SetField(taken, "_destroyOnPickup", true);
    SetField(taken, "_destroyTime", 0.5f);
    taken.TakePickup();
    EXPECT_TRUE(taken.Taken());
    // Refs are kept because they can still be asked after the object is destroyed, when a plain
    // reference could not.
    Engine::Ref<Engine::Object> takenRef(lasting), fadingRef(fading);
    Frames(29);
    EXPECT_TRUE(takenRef) << "half a second is 30 frames";
    Frames(2);
    EXPECT_FALSE(takenRef);
    // With the 31 frames above this makes 471, or 7.85 s, and the coin is still there. Twenty more
    // make 491, about 8.2 s, and it is gone.
    Frames(8 * 60 - 40);
    EXPECT_TRUE(fadingRef);
    Frames(20);
    EXPECT_FALSE(fadingRef) << "an untaken pickup times out after about 8 s";

    auto item =
        std::const_pointer_cast<Engine::Template>(Engine::Content::LoadTemplate("cartridges/coin_thrown"));
    Engine::World::Get().BeginBatch();
    auto& timed = Engine::World::Get().CreateObject("Geyser").AddComponent<Halvo::TimedItemSpawner>();
    auto& shrine = Engine::World::Get().CreateObject("Shrine").AddComponent<Halvo::RegenerativeItemSpawner>();
    SetField(timed, "_item", item);
    SetField(shrine, "_item", item);
    Engine::World::Get().EndBatch();
    size_t before = Engine::World::Get().LiveObjectCount();
    Frames(1);
    EXPECT_EQ(Engine::World::Get().LiveObjectCount(), before)
        << "the first throw waits for the timer to pass 0";
    Frames(1);
    EXPECT_GT(Engine::World::Get().LiveObjectCount(), before);
    // Only two frames have passed since the shrine woke, so it is not charged yet.
    shrine.GetItem();
    EXPECT_FALSE(shrine.ItemReady()) << "asking before the recharge does nothing";
    Frames(10 * 60);
    EXPECT_TRUE(shrine.ItemReady());
    // Taking the item uses up the charge, so the shrine is not ready right after it.
    shrine.GetItem();
    EXPECT_FALSE(shrine.ItemReady());
}
