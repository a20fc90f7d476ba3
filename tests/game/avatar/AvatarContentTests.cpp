#include "engine/animation/Animator.h"
#include "engine/data/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/effects/EffectData.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/idsystem/IdGroup.h"
#include "game/weapons/RunFixture.h"

namespace RunTesting {
namespace {

/// The shipped avatar and shot templates in a run made of the test services.
struct AvatarContentTest : RunTest {
    void SetUp() override {
        RunTest::SetUp();
        // Replace the scratch avatar and pools by the shipped ones.
        Engine::World::Get().Destroy(player->GetObject());
        Engine::Content::SetRoot(MORVANTHEL_SOURCE_DIR "/content");
        Engine::Object& pooled = Engine::World::Get().CreateObject("Pools");
        pooled.SetActive(false);
        pools = &pooled.AddComponent<ObjectPoolManager>();
        pools->SetTemplates(nullptr, Engine::Content::LoadTemplate("weapons/bullet"),
                            Engine::Content::LoadTemplate("weapons/bullet_red"));
        pooled.SetActive(true);
        run->pools = pools;
        Engine::Object& avatar = Engine::Content::Instantiate("avatar/player");
        player = avatar.GetComponent<Player>();
        run->player = player;
        Frames(1);
    }
};

TEST_F(AvatarContentTest, TheShippedContentOfTheAvatarAndItsShotsLoadsClean) {
    std::vector<std::string> faults;
    for (auto& fault : Engine::Content::LoadAll())
        for (const char* mine : {"templates/avatar/", "templates/weapons/", "data/weapons/", "data/avatar/"})
            if (fault.find(mine) != std::string::npos) faults.push_back(fault);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(AvatarContentTest, TheWandererShootsColouredShotsAndItsRollEndsByItsAnimation) {
    ASSERT_TRUE(player);
    EXPECT_FLOAT_EQ(AvatarStats().MovementSpeed(), 4.5f);
    EXPECT_EQ(MainGun().Bullets, 6) << "the ember gun's magazine";
    AvatarStats().Fire = true;
    MainGun().Fire();
    ASSERT_EQ(ProjectilesOut(), 1);
    Engine::Animator* look = nullptr;
    Engine::World::Get().ForEachObject([&](Engine::Object& object) {
        if (auto* shot = object.GetComponent<Projectile>(); shot && shot->InFlight())
            look = object.Find("Look")->GetComponent<Engine::Animator>();
    });
    ASSERT_TRUE(look);
    EXPECT_TRUE(look->IsInState("Fire")) << look->CurrentStateName();

    AvatarStats().Dodge = true;
    player->DoRoll();
    Frames(2);
    EXPECT_TRUE(player->IsRolling());
    Frames(30);
    EXPECT_FALSE(player->IsRolling()) << "the roll animation's end event ended the roll";
}

TEST_F(AvatarContentTest, MuzzleFlashesComeFromWarmPoolsShotAfterShot) {
    Engine::Object& effects = Engine::World::Get().CreateObject("Effects");
    auto& manager = effects.AddComponent<Effects::EffectsManager>();
    manager.SetEffectGroup(Engine::Assets::Load<ID::IdGroup>("data/weapons/effects/registry"));
    for (int frame = 0; frame < 30 && !manager.Ready(); ++frame) Frames(1);
    ASSERT_TRUE(manager.Ready());
    int flashId = Engine::Assets::Load<Effects::EffectData>("data/weapons/effects/muzzle_fire")->GetFullID();
    const Effects::EffectPool* flashes = nullptr;
    for (auto& pool : *Effects::EffectsManager::Pools())
        if (pool.Id() == flashId) flashes = pool.Effect().get();
    ASSERT_TRUE(flashes);

    auto volley = [&] {
        for (int shot = 0; shot < 6; ++shot) {
            MainGun().Fire();
            EXPECT_GE(flashes->ActiveCount(), 1);
            Frames(20);
        }
        Frames(120);
    };
    volley();
    size_t objects = Engine::World::Get().LiveObjectCount();
    volley();
    EXPECT_EQ(Engine::World::Get().LiveObjectCount(), objects) << "shots and flashes reuse their pools";
    EXPECT_EQ(flashes->ActiveCount(), 0);
}

}  // namespace
}  // namespace RunTesting
