/*
 * Builds a small world in which actors can fight without the real run around them. Before each
 * test SetUp loads an empty test scene and puts an avatar at the origin with a stat block and a
 * FakeRun, which is made the current run, so that whatever actors report lands in its lists. Tests
 * then place actors and shots from fixture templates, advance the world with Frames and compare
 * the lists. TearDown shuts the world down again, so nothing passes from one test to the next
 * through it.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SourceDir.h"
#include "engine/EngineTypes.h"
#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/data/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "foundation/FoundationTypes.h"
#include "foundation/core/PauseManager.h"
#include "game/GameTypes.h"
#include "game/actors/Actor.h"
#include "game/actors/ActorRun.h"
#include "game/actors/AilmentHandler.h"
#include "game/avatar/Stats.h"
#include "game/weapons/Projectile.h"

namespace ActorTest {

using namespace Morvanthel;

/// The run as the actors see it: an avatar with a stat block, and a record of what they report.
class FakeRun : public Engine::Component, public ActorRun {
public:
    // Needs a Stats component on the same object; SetUp adds it there before the run itself.
    Stats& AvatarStats() override { return *GetObject().GetComponent<Stats>(); }
    Engine::Object& Avatar() override { return GetObject(); }
    void SpawnXp(glm::vec3 position) override { orbs.push_back(position); }
    void KillEnemy(int score) override { kills.push_back(score); }
    void AddEnemyDefeated() override { ++defeated; }
    void SetEnemyHPBar(bool show, const std::string& name) override { bars.emplace_back(show, name); }
    void SetEnemyHP(float fraction) override { fractions.push_back(fraction); }

    // Entries stay in the order of the reports, so a size tells how often something was reported
    // and not just that it was.
    std::vector<glm::vec3> orbs;
    std::vector<int> kills;
    int defeated = 0;
    std::vector<std::pair<bool, std::string>> bars;
    std::vector<float> fractions;
};

/// Writes a described field of a component by its content key.
template <class V, class Owner>
void SetField(Owner& owner, std::string_view key, V value) {
    // The cast below is unchecked, so V must be the field's exact type: an int field takes
    // SetField<int>, not a float.
    const Engine::FieldInfo* field = Engine::TypeRegistry::Of<Owner>().FindField(key);
    // A misspelt key ends this function here, before the null pointer is used, but the calling
    // test carries on.
    ASSERT_NE(field, nullptr) << key;
    *static_cast<V*>(field->Address(static_cast<void*>(&owner))) = value;
}

struct ActorFixture : ::testing::Test {
    void SetUp() override {
        Engine::RegisterEngineTypes();
        RegisterFoundationTypes();
        RegisterGameTypes();
        Engine::World::Shutdown();
        // Layer names come from the game's own content and templates from the fixtures, so the
        // layers must be loaded between the two SetRoot calls.
        Engine::Content::SetRoot(MORVANTHEL_SOURCE_DIR "/content");
        Engine::Layers::LoadFromContent();
        Engine::Content::SetRoot(MORVANTHEL_SOURCE_DIR "/tests/game/actors/fixtures");
        Core::PauseManager::ResetPause();
        // A fixed seed gives every test the same random draws on each run.
        Engine::Random::InjectSeed(7);
        Engine::World::Get().LoadSceneNow("Test");
        Engine::Physics2D::SetGravity({0, 0});
        Engine::Object& avatar = Engine::World::Get().CreateObject("Avatar");
        avatar.SetLayer(Engine::Layers::NameToLayer("Player"));
        stats = &avatar.AddComponent<Stats>();
        run = &avatar.AddComponent<FakeRun>();
        ActorRun::SetCurrent(*run);
        auto& body = avatar.AddComponent<Engine::Rigidbody2D>();
        body.SetBodyType(Engine::BodyType2D::Kinematic);
        avatar.AddComponent<Engine::CircleCollider2D>().SetIsTrigger(true);
        avatar.SetPosition({0, 0, 0});
    }
    void TearDown() override {
        Engine::World::Shutdown();
        Engine::Tasks::Clear();
        Core::PauseManager::ResetPause();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::World::Get().Frame();
    }

    /// An instance of a fixture template at a place.
    static Engine::Object& Make(std::string_view key, glm::vec2 at) {
        return Engine::Content::Instantiate(key, nullptr, glm::vec3(at, 0));
    }
    template <class T = Actor>
    static T& Spawned(std::string_view dataKey, glm::vec2 at) {
        // The data names its own template, so one data key yields both the object and its values.
        // T must be a component that the template carries, as the pointer is used unchecked.
        auto data = Engine::Assets::Load<ActorData>(dataKey);
        Engine::Object& object = Make(data->_template->Key(), at);
        T& actor = *object.GetComponent<T>();
        actor.Initialize(data);
        return actor;
    }
    /// A shot overlapping a point; it touches on the next physics step.
    static Projectile& Shoot(glm::vec2 at, int damage, float knockback = 1, int hits = 1) {
        Engine::Object& object = Make("shot", at);
        auto& shot = *object.GetComponent<Projectile>();
        auto bullet = std::make_shared<BulletData>();
        bullet->_damage = damage;
        bullet->_knockback = knockback;
        bullet->_hits = hits;
        shot.Setup(bullet, nullptr, nullptr, nullptr);
        return shot;
    }
    void SetRate(std::string_view key, float value) { SetField<float>(*stats, key, value); }

    // Both belong to the avatar's object in the world and must not be used once that object is
    // gone.
    Stats* stats = nullptr;
    FakeRun* run = nullptr;
};

}  // namespace ActorTest
