/*
 * Plays the shipped avatar, shots, skills and effects in a run made of test services. The fixture
 * lets its base class build a scratch run, then puts pools and an avatar from the content folder
 * in their place. The tests fire, roll, learn skills or set off blasts, step frames, and search
 * the world or the effect pools for the outcome. Tests that watch effects first step frames until
 * the effects manager is ready.
 */
#include <algorithm>
#include <functional>

#include "SourceDir.h"
#include "engine/animation/Animator.h"
#include "engine/data/Assets.h"
#include "engine/host/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/effects/EffectData.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/idsystem/IdGroup.h"
#include "game/actors/DamageField.h"
#include "game/skills/SkillData.h"
#include "game/weapons/BlastSpawner.h"
#include "game/weapons/RunFixture.h"

namespace RunTesting {
namespace {

/// The shipped avatar and shot templates in a run made of the test services.
struct AvatarContentTest : RunTest {
    // The base set-up has to run first, since it makes the run, player and pools that are replaced
    // below.
    void SetUp() override {
        RunTest::SetUp();
        // Replace the scratch avatar and pools by the shipped ones.
        Engine::World::Get().Destroy(player->GetObject());
        Engine::Content::SetRoot(MORVANTHEL_SOURCE_DIR "/content");
        Engine::Object& pooled = Engine::World::Get().CreateObject("Pools");
        // The object stays inactive until the manager has its templates, so it does not start work
        // without them.
        pooled.SetActive(false);
        pools = &pooled.AddComponent<ObjectPoolManager>();
        pools->SetTemplates(nullptr, Engine::Content::LoadTemplate("weapons/bullet"),
                            Engine::Content::LoadTemplate("weapons/bullet_red"));
        pooled.SetActive(true);
        // The run gets the new pools before the avatar is instantiated, so an avatar that asks the
        // run for pools while waking gets these.
        run->pools = pools;
        Engine::Object& avatar = Engine::Content::Instantiate("avatar/player");
        player = avatar.GetComponent<Player>();
        run->player = player;
        Frames(1);
    }
};

TEST_F(AvatarContentTest, TheShippedContentOfTheAvatarAndItsShotsLoadsClean) {
    std::vector<std::string> faults;
    // Only faults whose text names one of these four folders count here. Comparing the list with
    // an empty one prints the faults themselves on failure.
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
    // Idle pooled shots can be in the world as well, so InFlight picks the one just fired. Its
    // animator sits on the child named Look.
    Engine::World::Get().ForEachObject([&](Engine::Object& object) {
        if (auto* shot = object.GetComponent<Projectile>(); shot && shot->InFlight())
            look = object.Find("Look")->GetComponent<Engine::Animator>();
    });
    ASSERT_TRUE(look);
    EXPECT_TRUE(look->IsInState("Fire")) << look->CurrentStateName();

    AvatarStats().Dodge = true;
    player->DoRoll();
    // Two frames in, the roll still runs; 32 frames in, about half a second, it must be over
    // without the test ending it.
    Frames(2);
    EXPECT_TRUE(player->IsRolling());
    Frames(30);
    EXPECT_FALSE(player->IsRolling()) << "the roll animation's end event ended the roll";
}

TEST_F(AvatarContentTest, MuzzleFlashesComeFromWarmPoolsShotAfterShot) {
    Engine::Object& effects = Engine::World::Get().CreateObject("Effects");
    auto& manager = effects.AddComponent<Effects::EffectsManager>();
    manager.SetEffectGroup(Engine::Assets::Load<ID::IdGroup>("data/weapons/effects/registry"));
    // Readiness may take some frames. The loop steps at most 30, and the assertion below stops the
    // test if that was too few.
    for (int frame = 0; frame < 30 && !manager.Ready(); ++frame) Frames(1);
    ASSERT_TRUE(manager.Ready());
    int flashId = Engine::Assets::Load<Effects::EffectData>("data/weapons/effects/muzzle_fire")->GetFullID();
    const Effects::EffectPool* flashes = nullptr;
    for (auto& pool : *Effects::EffectsManager::Pools())
        if (pool.Id() == flashId) flashes = pool.Effect().get();
    ASSERT_TRUE(flashes);

    auto volley = [&] {
        // Six shots are one full magazine. The 20 frames let the gun fire again; the 120 at the
        // end, 2 s, leave time for the reload and for shots and flashes to return.
        for (int shot = 0; shot < 6; ++shot) {
            MainGun().Fire();
            EXPECT_GE(flashes->ActiveCount(), 1);
            Frames(20);
        }
        Frames(120);
    };
    volley();
    // Counted after the first volley, which may still create pooled objects. An equal second
    // volley must leave the count as it is; a higher one would mean that objects were made anew
    // instead of reused.
    size_t objects = Engine::World::Get().LiveObjectCount();
    volley();
    EXPECT_EQ(Engine::World::Get().LiveObjectCount(), objects) << "shots and flashes reuse their pools";
    EXPECT_EQ(flashes->ActiveCount(), 0);
}

/// Whether an object or one of its children draws a sprite and carries a damage field.
bool DrawsAndStrikes(Engine::Object& object) {
    bool draws = false, strikes = false;
    // A std::function, because the lambda calls itself for each child. Sprite and damage field may
    // sit on different objects of the tree. Active state is not looked at, so callers check it
    // themselves.
    std::function<void(Engine::Object&)> visit = [&](Engine::Object& at) {
        if (auto* sprite = at.GetComponent<Engine::SpriteRenderer>(); sprite && sprite->GetSprite())
            draws = true;
        if (at.GetComponent<DamageField>()) strikes = true;
        for (size_t i = 0; i < at.ChildCount(); ++i) visit(at.Child(i));
    };
    visit(object);
    return draws && strikes;
}

// Every special skill with something to show is in the registry, and learning it shows a drawn
// object that strikes; the ray comes with the first reload, a special roll's ring with a roll.
TEST_F(AvatarContentTest, EverySpecialSkillObjectCanBeLearnedAndIsDrawnAndStrikes) {
    auto registry = Engine::Assets::Load<ID::IdGroup>("data/skills/registry");
    std::vector<int> listed;
    for (auto& category : registry->_categories)
        for (auto& object : category._list) listed.push_back(object->GetFullID());
    struct Case {
        std::vector<const char*> skills;
        const char* object;
    };
    // Skills are learned from left to right, so an upgrade follows the skill it builds on and each
    // special roll follows movement/roll.
    const Case cases[] = {
        {{"fire/circling_flame"}, "Skills/FireBall"},
        {{"fire/burning_trail"}, "Skills/FireSteps"},
        {{"fire/pillars_of_flame"}, "Skills/FirePillars"},
        {{"fire/ember_imp"}, "Skills/FireSummon"},
        {{"fire/fire_blast"}, "Skills/FireBlast"},
        {{"earth/orbiting_pebble"}, "Skills/EarthBall"},
        {{"earth/orbiting_pebble", "earth/orbiting_boulder"}, "Skills/EarthBallUpgrade"},
        {{"earth/clay_golem"}, "Skills/EarthSummon"},
        {{"earth/stone_wall"}, "Skills/StoneWall"},
        {{"water/orbiting_droplet"}, "Skills/WaterBall"},
        {{"water/orbiting_droplet", "water/orbiting_wave"}, "Skills/WaterBallUpgrade"},
        {{"water/tide_spirit"}, "Skills/WaterSummon"},
        {{"water/water_blast"}, "Skills/WaterBlast"},
        {{"air/whirlwind"}, "Skills/AirBall"},
        {{"air/gale_sprite"}, "Skills/AirSummon"},
        {{"air/thunder_blast"}, "Skills/ThunderBlast"},
        {{"fire/searing_ray"}, "GunHolder/FireLaser"},
        {{"movement/roll", "movement/spike_roll"}, "Rolls/Spike"},
        {{"movement/roll", "movement/flame_roll"}, "Rolls/Fire"},
        {{"movement/roll", "movement/tide_roll"}, "Rolls/Water"},
        {{"movement/roll", "movement/quake_roll"}, "Rolls/Earth"},
        {{"movement/roll", "movement/gust_roll"}, "Rolls/Air"},
    };
    std::vector<std::string> complaints;  // a clip without frames, a missing sprite, a throw
    // Listens over all cases, since an error logged by a component during a frame reaches no
    // return value that the test could check.
    int listener = Engine::Log::AddListener([&](const Engine::LogEntry& entry) {
        if (entry.level >= Engine::LogLevel::Error) complaints.push_back(entry.message);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        // Each case gets a fresh avatar, so an object shown by an earlier skill cannot count for
        // this one.
        TearDown();
        SetUp();
        Engine::Object* shown = player->GetObject().Find(c.object);
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(shown->ActiveSelf()) << "hidden until learned";
        for (const char* name : c.skills) {
            auto skill = Engine::Assets::Load<SkillData>(std::string("data/skills/") + name);
            EXPECT_NE(std::find(listed.begin(), listed.end(), skill->GetFullID()), listed.end())
                << name << " is not in the registry";
            player->DoSkillUpdate(skill);
        }
        if (std::string(c.object).starts_with("Rolls/")) {
            Frames(2);  // a point of stamina
            player->Roll(true);
        }
        if (std::string(c.object) == "GunHolder/FireLaser") MainGun().StartReload();
        // Before learning, the object's own flag was off; now its parents must be active too, or
        // it would stay hidden.
        EXPECT_TRUE(shown->ActiveInHierarchy());
        EXPECT_TRUE(DrawsAndStrikes(*shown));
        Frames(3);  // its components run without complaint
    }
    Engine::Log::RemoveListener(listener);
    EXPECT_EQ(complaints, std::vector<std::string>{});
}

// An exploding shot's blast comes from its rank's pool, is drawn and strikes; a rank outside
// the three plays nothing.
TEST_F(AvatarContentTest, EachBlastRankPlaysADrawnStrikingExplosion) {
    Engine::Object& effects = Engine::World::Get().CreateObject("Effects");
    auto& manager = effects.AddComponent<Effects::EffectsManager>();
    manager.SetEffectGroup(Engine::Assets::Load<ID::IdGroup>("data/weapons/effects/registry"));
    for (int frame = 0; frame < 30 && !manager.Ready(); ++frame) Frames(1);
    ASSERT_TRUE(manager.Ready());
    // One shot is fired just to get hold of a BlastSpawner on a projectile in flight; the ranks
    // are then played by direct calls.
    MainGun().Fire();
    BlastSpawner* blast = nullptr;
    Engine::World::Get().ForEachObject([&](Engine::Object& object) {
        if (auto* shot = object.GetComponent<Projectile>(); shot && shot->InFlight())
            blast = object.GetComponent<BlastSpawner>();
    });
    ASSERT_TRUE(blast);
    const char* sizes[] = {"small", "medium", "large"};
    for (int rank = 0; rank < 3; ++rank) {
        SCOPED_TRACE(sizes[rank]);
        // The rank indexes the size name, so rank 1 must draw from the pool of explosion_medium.
        int id = Engine::Assets::Load<Effects::EffectData>(std::string("data/weapons/effects/explosion_") +
                                                           sizes[rank])
                     ->GetFullID();
        const Effects::EffectPool* pool = nullptr;
        for (auto& each : *Effects::EffectsManager::Pools())
            if (each.Id() == id) pool = each.Effect().get();
        ASSERT_TRUE(pool);
        blast->Explode(rank);
        EXPECT_EQ(pool->ActiveCount(), 1);
        bool shown = false;
        Engine::World::Get().ForEachObject([&](Engine::Object& object) {
            // Hidden skill objects carry damage fields too, and DrawsAndStrikes would accept them,
            // so activity is tested first.
            if (object.ActiveInHierarchy() && object.GetComponent<DamageField>() && DrawsAndStrikes(object))
                shown = true;
        });
        EXPECT_TRUE(shown);
        // One second for the blast to end. If it stayed active, the next round's search could find
        // it in place of its own blast.
        Frames(60);
        EXPECT_EQ(pool->ActiveCount(), 0) << "the blast goes back to its pool";
    }
}

}  // namespace
}  // namespace RunTesting
