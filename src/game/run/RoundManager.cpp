/*
 * Carries a run from the moment its scene wakes to the payout, holding the run's results here and
 * the lasting ones in the game manager's save data. Waking clears the results, takes over the food
 * and saves. During play, field rewards and collected death points build up. A win through GameWon
 * and a death through AvatarDied both end in GetRewards, which reads the score manager, branches
 * on GameWasWon and saves. The small forwarding methods pass the avatar's and enemies' calls on to
 * the score, the pools and the HUD.
 */
#include "game/run/RoundManager.h"

#include <stdexcept>

#include "engine/data/Random.h"
#include "engine/host/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/core/PauseManager.h"
#include "game/avatar/Player.h"
#include "game/avatar/Stats.h"
#include "game/inventory/Inventory.h"
#include "game/run/RunHud.h"
#include "game/run/RunLinks.h"
#include "game/run/ScoreManager.h"
#include "game/session/GameManager.h"
#include "game/session/InputHandler.h"
#include "game/skills/SkillManager.h"
#include "game/weapons/ObjectPoolManager.h"
#include "game/world/CameraController.h"

namespace Morvanthel {

namespace {
constexpr int HubBuildIndex = 1;
}  // namespace

void RoundManager::Describe(Engine::Schema<RoundManager>& type) {
    type.Field("_inputHandler", &RoundManager::_inputHandler)
        .Field("_scoreManager", &RoundManager::_scoreManager)
        .Field("_cameraController", &RoundManager::_cameraController)
        .Field("_player", &RoundManager::_player)
        .Field("_infoTablet", &RoundManager::_infoTablet)
        .Field("_objectPool", &RoundManager::_objectPool)
        .Field("_gui", &RoundManager::_gui)
        .Field("_deathPoint", &RoundManager::_deathPoint)
        .Field("_tier1Rewards", &RoundManager::_tier1Rewards)
        .Field("_tier2Rewards", &RoundManager::_tier2Rewards)
        .Field("_tier3Rewards", &RoundManager::_tier3Rewards)
        .Field("_tier4Rewards", &RoundManager::_tier4Rewards)
        .Operation("GameWon", &RoundManager::GameWon);
}

::InputHandler* RoundManager::InputHandler() const { return _inputHandler.Get(); }
ScoreManager* RoundManager::ScoreManager() const { return _scoreManager.Get(); }
CameraController* RoundManager::CameraController() const { return _cameraController.Get(); }
Player* RoundManager::Player() const { return _player.Get(); }
ObjectPoolManager* RoundManager::ObjectPoolManager() const { return _objectPool.Get(); }
AvatarHud* RoundManager::GUI() const { return _gui.Get(); }

void RoundManager::Awake() {
    // The newest manager takes over and an older one is destroyed. OnDestroy clears the reference
    // only while it still points to the dying object, so the old one's end cannot unregister the
    // new one.
    if (RoundManager* older = _instance.Get(); older && older != this) Engine::Destroy(*older);
    _instance = Engine::Ref<RoundManager>(this);
    RunServices::SetCurrent(*this);
    ActorRun::SetCurrent(*this);

    // Calling an empty std::function throws, so the link is tested first. The callback keeps the
    // tablet reference rather than `this` and resolves it when the answer arrives, because the
    // tablet may be gone by then.
    if (RunLinks::GetJournalMessage) {
        Engine::Ref<JournalTablet> tablet = _infoTablet;
        RunLinks::GetJournalMessage([tablet](const std::string& text, glm::vec2 position) {
            if (JournalTablet* shown = tablet.Get()) shown->SetText(text, position);
        });
    }
    GameManager* manager = GameManager::Instance();
    // Placing the point does not use it up. Its Time stays at 0 or above until TakeDeathPoints, so
    // a point left uncollected is placed again when a later run wakes, unless a loss has replaced
    // it.
    if (manager && manager->SaveData._deathPoint.Time >= 0) PlaceDeathPoint();
    SetConsumedFood();
    GameWasWon = false;
    Rewards.reset();
    EarnedPoints = 0;
    CollectedDeathPoints = 0;
    FieldRewards.clear();
    // Saving comes last, once SetConsumedFood has emptied the food inventory.
    if (manager) manager->SaveGame();
}

void RoundManager::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

void RoundManager::PlaceDeathPoint() {
    GameManager* manager = GameManager::Instance();
    if (!manager || !_deathPoint) return;
    glm::vec2 where = manager->SaveData._deathPoint.Position;
    Engine::Content::Instantiate(*_deathPoint, nullptr, glm::vec3(where, 0));
}

void RoundManager::SetConsumedFood() {
    GameManager* manager = GameManager::Instance();
    Halvo::Inventory::Inventory* food = manager ? manager->FoodInventory.Get() : nullptr;
    if (!food) return;
    // The current list is taken before the inventory gets a new empty one; in the reverse order
    // the run would find no food. An inventory without a list gives an empty list, so null keeps
    // meaning that there was no inventory.
    ConsumedFood = food->Slots() ? food->Slots() : std::make_shared<SlotList>();
    food->ResetSlots(std::make_shared<SlotList>());
}

void RoundManager::GameWon() {
    if (GameWasWon) return;
    // Set before GetRewards, which would otherwise take the loss branch and record a death. It
    // also stops repeats, since the score clock calls GameWon on each unpaused update past the
    // limit.
    GameWasWon = true;
    // Inside the class the accessor Player() hides the type of the same name, so the type has to
    // be qualified.
    if (Morvanthel::Player* player = Player()) player->Win();
    GetRewards();
}

// The tiers add up rather than replace each other. With 1600 kills the multiplier is 1600 / 500 =
// 3, so tiers 1, 2 and 3 are in the pool and tier 4 is not.
RoundManager::ItemList RoundManager::RewardPool(int enemyMultiplier) const {
    ItemList pool = _tier1Rewards;
    auto append = [&pool](const ItemList& tier) { pool.insert(pool.end(), tier.begin(), tier.end()); };
    if (enemyMultiplier >= 1) append(_tier2Rewards);
    if (enemyMultiplier >= 3) append(_tier3Rewards);
    if (enemyMultiplier >= 6) append(_tier4Rewards);
    return pool;
}

void RoundManager::GetRewards() {
    Morvanthel::ScoreManager* score = ScoreManager();
    if (!score) throw std::runtime_error("the run has no score manager");
    GameManager* manager = GameManager::Instance();
    Halvo::Inventory::Inventory* items = manager ? manager->Inventory.Get() : nullptr;
    // Collected death points count either way: a win pays them out, a loss puts them into the new
    // death point together with this run's points.
    int points = score->GetEarnedPoints() + CollectedDeathPoints;
    EarnedPoints = points;
    if (GameWasWon) {
        if (manager) manager->SaveData._corruptionPoints += points;
        ItemList pool = RewardPool(score->EnemyMultiplier());
        Rewards = std::make_shared<ItemList>();
        int draws = score->GetTimeIntervals();
        // One draw per full five minutes, so a 600-second win draws twice. Drawn items stay in the
        // pool and can come up again; an empty pool ends the loop before an index is taken.
        for (int i = 0; i < draws && !pool.empty(); ++i) {
            const auto& item = pool[size_t(Engine::Random::Gameplay().Range(0, int(pool.size())))];
            Rewards->push_back(item);
            if (items) items->AddItem(item, 1);
            Engine::Log::Info("Added " + (item ? item->Title : std::string()));
        }
        // Items found in the field are handed over only here, on a win; a loss adds none of them
        // to the inventory.
        for (const auto& item : FieldRewards) {
            Rewards->push_back(item);
            if (items) items->AddItem(item, 1);
        }
        if (manager) {
            GameMode mode = manager->CurrentGameMode;
            MorvanthelSaveData& record = manager->SaveData;
            // The level rises only when the run was played at the recorded level. With a record of
            // 2, a win at 2 makes it 3, while a win at 1 leaves it alone. The long and short modes
            // keep separate records.
            if (mode == GameMode::Long && record._newGamePlusLevelLong == manager->CurrentNewGamePlus) {
                record._newGamePlusLevelLong += 1;
                Engine::Log::Info("Increased new game plus for long!");
            } else if (mode == GameMode::Short &&
                       record._newGamePlusLevelShort == manager->CurrentNewGamePlus) {
                record._newGamePlusLevelShort += 1;
                Engine::Log::Info("Increased new game plus for short!");
            }
        }
    } else if (manager) {
        manager->SaveData._deaths += 1;
        glm::vec3 where = Player() ? Player()->GetObject().Position() : glm::vec3(0);
        // There is one death point, so this replaces any that was still waiting. The survived time
        // is not negative, which marks the new point as waiting. Without a player it lies at the
        // origin.
        manager->SaveData._deathPoint = DeathPoint(points, glm::vec2(where), score->TimeSurvived);
    }
    if (manager) manager->SaveGame();
}

void RoundManager::SendHighscore() {
    if (!RunLinks::SignedIn()) {
        Engine::Log::Info("No user logged in!");
        return;
    }
    Morvanthel::ScoreManager* score = ScoreManager();
    // GetRewards does not post the score, so this is a separate call. An unconnected post link
    // ends it quietly, while a missing id or token link only leaves that field empty.
    if (!score || !RunLinks::PostHighscore) return;
    GameManager* manager = GameManager::Instance();
    HighscoreEntry entry;
    entry.gameId = RunLinks::GameServerId;
    entry.userId = RunLinks::UserId ? RunLinks::UserId() : std::string();
    entry.score = score->FinalScore();
    entry.kills = score->EnemiesKilled;
    entry.timeSurvived = score->TimeSurvived;
    entry.version = manager ? manager->Version() : std::string();
    entry.multiplierPercent = 100;
    entry.token = RunLinks::SessionToken ? RunLinks::SessionToken() : std::string();
    RunLinks::PostHighscore(entry);
}

void RoundManager::TakeDeathPoints() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    // The points are assigned, not added, so a second call cannot double them. They reach the
    // payout only if this runs before GetRewards.
    CollectedDeathPoints = manager->SaveData._deathPoint.Points;
    manager->SaveData._deathPoint.Time = -1;
}

void RoundManager::AvatarLeveledUp() {
    Morvanthel::Player* player = Player();
    if (!player) return;
    if (SkillManager* skills = player->SkillManager().Get()) skills->OfferLevelUp(player->Level());
}

Stats& RoundManager::AvatarStats() {
    Morvanthel::Player* player = Player();
    // A reference cannot stand for a missing avatar, so this throws where the forwarding methods
    // simply do nothing.
    if (!player || !player->Stats) throw std::runtime_error("the run has no avatar");
    return *player->Stats;
}

Engine::Object& RoundManager::Avatar() {
    Morvanthel::Player* player = Player();
    if (!player) throw std::runtime_error("the run has no avatar");
    return player->GetObject();
}

void RoundManager::SpawnXp(glm::vec3 position) {
    if (Morvanthel::ObjectPoolManager* pools = ObjectPoolManager()) pools->SpawnXp(position);
}

void RoundManager::KillEnemy(int score) {
    if (Morvanthel::ScoreManager* scores = ScoreManager()) scores->KillEnemy(score);
}

void RoundManager::AddEnemyDefeated() {
    // This lifetime counter is separate from the score manager's EnemiesKilled, which KillEnemy
    // raises for the current run.
    if (GameManager* manager = GameManager::Instance()) manager->SaveData._enemiesDefeated += 1;
}

void RoundManager::SetEnemyHPBar(bool show, const std::string& name) {
    // A HUD that is not a RunHud, or no HUD at all, makes the cast null and the call is dropped.
    if (auto* hud = dynamic_cast<RunHud*>(GUI())) hud->SetEnemyHPBar(show, name);
}

void RoundManager::SetEnemyHP(float fraction) {
    if (auto* hud = dynamic_cast<RunHud*>(GUI())) hud->SetEnemyHP(fraction);
}

void RoundManager::AddFieldReward(std::shared_ptr<Halvo::Inventory::InventoryItem> item) {
    if (item) FieldRewards.push_back(std::move(item));
}

void RoundManager::LeaveRun() {
    // Both are cleared before the load so that the hub does not start paused or slowed.
    Core::PauseManager::ResetPause();
    Engine::Time::SetTimeScale(1);
    Engine::World::Get().LoadScene(HubBuildIndex);
}

}  // namespace Morvanthel
