#pragma once
#include <memory>
#include <vector>

#include "engine/data/Content.h"
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "game/actors/ActorRun.h"
#include "game/avatar/RunInterfaces.h"
#include "game/inventory/InventoryItem.h"

class InputHandler;

namespace Morvanthel {

class CameraController;
class JournalTablet;
class RunHud;
class ScoreManager;

/// Owns one run: it starts it (journal tablet, stored death point, the food brought from the hub,
/// a save), holds its results and closes it at a win or a death (leaderboard, points, rewards,
/// save). Every run component reaches it through `Instance`, registered when it wakes.
class RoundManager : public Engine::Component, public RunServices, public ActorRun {
public:
    using ItemList = std::vector<std::shared_ptr<Halvo::Inventory::InventoryItem>>;
    using SlotList = std::vector<Halvo::Inventory::InventorySlot>;

    static void Describe(Engine::Schema<RoundManager>& type);

    /// The current run manager, or null.
    static RoundManager* Instance() { return _instance.Get(); }

    /// Ends a timed run as won; runs once per run.
    void GameWon();
    /// The end-of-run bookkeeping: points, rewards or the new death point, and the save.
    void GetRewards();
    /// Hands the run's entry to the leaderboard (nothing when nobody is signed in).
    void SendHighscore();
    /// Collects the stored death point's points; the stored point is used up.
    void TakeDeathPoints();
    void PlaceDeathPoint();
    void SetConsumedFood();
    /// Leaves the run for the hub: the pause is cleared and the time scale is back at 1.
    static void LeaveRun();

    ::InputHandler* InputHandler() const;
    Morvanthel::ScoreManager* ScoreManager() const;
    Morvanthel::CameraController* CameraController() const;
    Morvanthel::Player* Player() const;
    Morvanthel::ObjectPoolManager* ObjectPoolManager() const;
    AvatarHud* GUI() const;

    /// The pool of reward draws for a kill multiplier: tier 1, then 2 from 1, 3 from 3, 4 from 6.
    ItemList RewardPool(int enemyMultiplier) const;

    int EarnedPoints = 0;
    int CollectedDeathPoints = 0;
    std::shared_ptr<ItemList> Rewards;  ///< Absent until a win is paid out.
    ItemList FieldRewards;
    bool GameWasWon = false;
    std::shared_ptr<SlotList> ConsumedFood;  ///< Absent when no food inventory existed.

    // What the avatar, its guns and the actors ask of the run.
    ::InputHandler* RunInputHandler() override { return InputHandler(); }
    Morvanthel::ObjectPoolManager* RunObjectPoolManager() override { return ObjectPoolManager(); }
    Morvanthel::Player* RunPlayer() override { return Player(); }
    void AvatarDied() override { GetRewards(); }
    const SlotList* RunConsumedFood() const override { return ConsumedFood.get(); }
    void AvatarLeveledUp() override;
    void AddFieldReward(std::shared_ptr<Halvo::Inventory::InventoryItem> item) override;
    Stats& AvatarStats() override;
    Engine::Object& Avatar() override;
    void SpawnXp(glm::vec3 position) override;
    void KillEnemy(int score) override;
    void AddEnemyDefeated() override;
    void SetEnemyHPBar(bool show, const std::string& name) override;
    void SetEnemyHP(float fraction) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<::InputHandler> _inputHandler;
    Engine::Ref<Morvanthel::ScoreManager> _scoreManager;
    Engine::Ref<Morvanthel::CameraController> _cameraController;
    Engine::Ref<Morvanthel::Player> _player;
    Engine::Ref<JournalTablet> _infoTablet;
    Engine::Ref<Morvanthel::ObjectPoolManager> _objectPool;
    Engine::Ref<AvatarHud> _gui;
    std::shared_ptr<Engine::Template> _deathPoint;
    ItemList _tier1Rewards;
    ItemList _tier2Rewards;
    ItemList _tier3Rewards;
    ItemList _tier4Rewards;

    static inline Engine::Ref<RoundManager> _instance;
};

}  // namespace Morvanthel
