/*
 * Brings runs to their end by death or by victory and checks what is saved, shown and paid out.
 * The tests mostly set the clock, kills and collected points directly, then call Die, GameWon or a
 * trigger handler themselves instead of playing up to that moment. Two derived fixtures fill the
 * save data or the inventories in BeforeRun, because the run reads them as it starts. Screens are
 * checked through the list that the test HUD records.
 */
#include "engine/physics/Collider2D.h"
#include "game/run/DeathPointObject.h"
#include "game/run/RunFlowFixture.h"
#include "game/spawning/ObstacleRandomizer.h"
#include "game/weapons/Projectile.h"
#include "halvo/items/Pickup.h"

namespace RunFlowTesting {

using RunEndTest = RunFlowTest;

TEST_F(RunEndTest, ADeathPausesStoresItsPointsAndHomeLeadsThroughTheRewardsToTheHub) {
    player->GetObject().SetPosition({12, -3, 0});
    score->TimeSurvived = 130.25f;
    run->CollectedDeathPoints = 300;
    player->Die();

    EXPECT_TRUE(Core::PauseManager::Pause);
    EXPECT_EQ(player->State(), Player::GameState::Dead);
    EXPECT_TRUE(player->IsDead);
    EXPECT_EQ(hud->screens.back(), "loss " + player->BrelkasName());
    EXPECT_EQ(player->BrelkasName().size(), 8u);
    EXPECT_EQ(game->SaveData._deaths, 1);
    // A loss pays nothing out: the points go into the stored death point instead, 130 whole
    // seconds of the 130.25 survived plus the 300 collected.
    EXPECT_EQ(game->SaveData._corruptionPoints, 0);
    const DeathPoint& stored = game->SaveData._deathPoint;
    EXPECT_EQ(stored.Points, 130 + 300);
    EXPECT_EQ(stored.Position, glm::vec2(12, -3));
    EXPECT_FLOAT_EQ(stored.Time, 130.25f);

    // After a death the same call leads onward instead of toggling a pause: the first moves from
    // the loss screen to the rewards, the second leaves for the hub.
    player->Pause(true);
    EXPECT_EQ(player->State(), Player::GameState::Reward);
    EXPECT_EQ(hud->screens.back(), "reward");
    EXPECT_TRUE(Core::PauseManager::Pause);

    // An unusual time scale is set first, so the check for 1 below proves that leaving the run
    // restores it.
    Engine::Time::SetTimeScale(0.5f);
    player->Pause(true);
    EXPECT_FALSE(Core::PauseManager::Pause);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    // The scene is looked up only after a frame has passed, which gives the requested change time
    // to happen.
    Frames(1);
    ASSERT_NE(Engine::World::Get().ActiveScene(), nullptr);
    EXPECT_EQ(Engine::World::Get().ActiveScene()->Name(), "Hub");
}

// The run template lists one item per tier, so the pool size equals the number of open tiers: 499
// kills leave one, 500 open the second and 3000 open all four.
TEST_F(RunEndTest, KillsWidenTheRewardPoolTierByTier) {
    struct Case {
        int kills;
        size_t poolSize;
    };
    for (Case c : {Case{499, 1}, Case{500, 2}, Case{3000, 4}}) {
        score->EnemiesKilled = c.kills;
        EXPECT_EQ(run->RewardPool(score->EnemyMultiplier()).size(), c.poolSize) << c.kills;
    }
}

// Sets up a short run at New Game Plus level 1 with food to eat. Both inventories are components
// of the same type on one object, so the two references are assigned by hand to keep them apart.
struct PaidRunTest : RunFlowTest {
    void BeforeRun() override {
        auto& items = game->GetObject().AddComponent<Inventory>();
        game->Inventory = Engine::Ref<Inventory>(items);
        auto& food = game->GetObject().AddComponent<Inventory>();
        food.AddItem(Item("Stew"), 1);
        game->FoodInventory = Engine::Ref<Inventory>(food);
        game->SaveData._newGamePlusLevelShort = 1;
        game->CurrentGameMode = GameMode::Short;
    }
};

TEST_F(PaidRunTest, TheFoodIsEatenAtTheStartAndAWinPaysOut) {
    ASSERT_TRUE(run->ConsumedFood);
    ASSERT_EQ(run->ConsumedFood->size(), 1u);
    EXPECT_EQ((*run->ConsumedFood)[0].Item()->Title, "Stew");
    EXPECT_TRUE(game->FoodInventory->Slots()->empty());

    Core::PauseManager::SetPause(true);  // the pause menu is up when the clock runs out
    auto relic = Item("Relic");
    run->FieldRewards.push_back(relic);
    // 600 seconds are two five-minute intervals, which give two draws and a factor of 1.2: 600 *
    // 1.2 = 720, and the 80 collected points make 800.
    score->TimeSurvived = 600;
    run->CollectedDeathPoints = 80;
    run->GameWon();

    EXPECT_TRUE(Core::PauseManager::Pause);
    EXPECT_EQ(hud->screens.back(), "win " + player->BrelkasName());
    EXPECT_EQ(run->EarnedPoints, 800);
    EXPECT_EQ(game->SaveData._corruptionPoints, 800);
    EXPECT_EQ(game->SaveData._deaths, 0);
    ASSERT_TRUE(run->Rewards);
    ASSERT_EQ(run->Rewards->size(), 3u);  // two draws from tier 1, then the field reward
    EXPECT_EQ((*run->Rewards)[0]->Title, "a");
    EXPECT_EQ((*run->Rewards)[1]->Title, "a");
    EXPECT_EQ(run->Rewards->back(), relic);
    // The two "a" items share one slot with quantity 2 and the relic takes the other, so three
    // rewards fill two slots.
    ASSERT_EQ(game->Inventory->Slots()->size(), 2u);
    EXPECT_EQ((*game->Inventory->Slots())[0].Quantity(), 2);
    EXPECT_EQ(game->SaveData._newGamePlusLevelShort, 2);

    player->HideSkills();  // a level-up screen closing late does not resume the finished run
    EXPECT_TRUE(Core::PauseManager::Pause);
    EXPECT_EQ(player->State(), Player::GameState::Won);
}

// A chest gives its item to the field rewards once; one already taken or carrying nothing
// gives nothing. A won run pays the field rewards out with its draws.
TEST_F(PaidRunTest, FieldPickupsJoinTheRewardsOnceAndEmptyOrTakenOnesGiveNothing) {
    content->Write("templates/chest.yaml", R"(name: Chest
components:
  CircleCollider2D: {_radius: 0.5, _isTrigger: true}
  Pickup: {}
  PickupInventoryItem: {_item: data/items/b, _quantity: 3}
)");
    content->Write("templates/empty_chest.yaml", R"(name: Empty Chest
components:
  CircleCollider2D: {_radius: 0.5, _isTrigger: true}
  Pickup: {}
  PickupInventoryItem: {}
)");
    Frames(1);
    Engine::Object& chest = Engine::Content::Instantiate("chest");
    Engine::Object& empty = Engine::Content::Instantiate("empty_chest");
    // Calls the avatar's trigger handler directly, so the result does not depend on physics
    // finding an overlap.
    auto touch = [&](Engine::Object& object) {
        player->OnTriggerEnter2D(*object.GetComponent<Engine::Collider2D>());
    };
    touch(chest);
    touch(chest);
    touch(empty);
    ASSERT_EQ(run->FieldRewards.size(), 1u) << "one item, whatever the pickup's quantity";
    EXPECT_EQ(run->FieldRewards[0]->Title, "b");
    EXPECT_TRUE(chest.GetComponent<Halvo::Pickup>()->Taken());
    EXPECT_FALSE(empty.GetComponent<Halvo::Pickup>()->Taken()) << "nothing to take";

    run->GameWon();  // no five-minute interval: the field rewards alone
    ASSERT_TRUE(run->Rewards);
    ASSERT_EQ(run->Rewards->size(), 1u);
    EXPECT_EQ(run->Rewards->front()->Title, "b");
    ASSERT_EQ(game->Inventory->Slots()->size(), 1u);
    EXPECT_EQ((*game->Inventory->Slots())[0].Quantity(), 1);
}

// The death point has to be in the save data before the run starts, because the marker is placed
// from it: 450 points at (4, 5), due at 130 seconds.
struct StoredDeathTest : RunFlowTest {
    void BeforeRun() override { game->SaveData._deathPoint = DeathPoint(450, {4, 5}, 130); }

    // Searches the whole world because the fixture keeps no pointer to the marker; returns null if
    // there is none.
    DeathPointObject* Marker() const {
        DeathPointObject* found = nullptr;
        Engine::World::Get().ForEachObject([&](Engine::Object& object) {
            if (auto* marker = object.GetComponent<DeathPointObject>()) found = marker;
        });
        return found;
    }
};

TEST_F(StoredDeathTest, TheMarkerShowsAtTheMomentOfTheDeathAndShattersAtTheFourthHit) {
    DeathPointObject* marker = Marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(glm::vec2(marker->GetObject().Position()), glm::vec2(4, 5));
    Engine::Object* stone = marker->GetObject().Find("Stone");
    ASSERT_NE(stone, nullptr);
    Frames(1);
    EXPECT_FALSE(stone->ActiveSelf());

    // The frame that follows moves the clock on a little, but not by the tenth of a second needed
    // to reach 130.
    score->TimeSurvived = 129.9f;
    Frames(1);
    EXPECT_FALSE(stone->ActiveSelf());
    score->TimeSurvived = 130;
    Frames(1);
    EXPECT_TRUE(stone->ActiveSelf());
    EXPECT_TRUE(marker->DeathPointPlaced());

    // The hit count decides how many targets a shot can strike. Ten leaves the first shot live
    // through all five contacts below, while a count of one is used up by a single DidHit.
    auto fire = [](int hits) -> Engine::Collider2D& {
        Engine::Object& shot = Engine::Content::Instantiate("shot");
        BulletData data;
        data._hits = hits;
        shot.GetComponent<Projectile>()->Setup(std::make_shared<BulletData>(data), {}, nullptr, nullptr);
        return *shot.GetComponent<Engine::Collider2D>();
    };
    Engine::Collider2D& shotCollider = fire(10);
    Engine::Collider2D& spentCollider = fire(1);
    spentCollider.GetComponent<Projectile>()->DidHit(false);           // spent, its contact still queued
    Engine::Object& rock = Engine::World::Get().CreateObject("Rock");  // not a projectile
    auto& rockCollider = rock.AddComponent<Engine::CircleCollider2D>();
    marker->OnTriggerEnter2D(rockCollider);
    marker->OnTriggerEnter2D(spentCollider);
    EXPECT_EQ(marker->Damage(), 0) << "neither a rock nor a spent shot counts";
    // Three hits must pay nothing, so that the 450 points can be tied to the fourth.
    for (int hit = 1; hit <= 3; ++hit) marker->OnTriggerEnter2D(shotCollider);
    EXPECT_EQ(run->CollectedDeathPoints, 0);
    marker->OnTriggerEnter2D(shotCollider);
    EXPECT_EQ(run->CollectedDeathPoints, 450);
    EXPECT_FALSE(stone->ActiveSelf());
    EXPECT_TRUE(marker->GetObject().Find("Shards")->ActiveSelf());
    EXPECT_FLOAT_EQ(game->SaveData._deathPoint.Time, -1);
    // A fifth hit on the shattered stone is ignored, so the damage stays at 4.
    marker->OnTriggerEnter2D(shotCollider);
    EXPECT_EQ(marker->Damage(), 4);

    player->Die();  // the collected points wait in the new death point
    EXPECT_EQ(game->SaveData._deathPoint.Points, int(score->TimeSurvived) + 450);
}

}  // namespace RunFlowTesting
