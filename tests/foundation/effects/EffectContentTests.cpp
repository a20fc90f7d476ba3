/*
 * Spawns effects and score popups from fixture content and checks what ends up on their audio
 * source, particles, animator and label. The fixture registers the types, replaces audio loading
 * with clips made in memory and waits until the effects manager reports that it is ready. Spawned
 * objects return to a pool and are used again, so the tests run enough frames between spawns and
 * also check what a reused object keeps.
 */
#include <gtest/gtest.h>

#include "SourceDir.h"
#include "engine/EngineTypes.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/data/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/FoundationTypes.h"
#include "foundation/addressables/AddressableTypes.h"
#include "foundation/addressables/AssetLoading.h"
#include "foundation/effects/EffectObject.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/effects/ScoreEffectObject.h"

using namespace Effects;
using Engine::World;

namespace {

struct EffectContentTest : ::testing::Test {
    void SetUp() override {
        World::Shutdown();
        Engine::Time::Reset();
        RegisterFoundationTypes();
        Engine::RegisterEngineTypes();
        Engine::RegisterAnimationTypes();
        Addressable::RegisterAddressableTypes();
        Engine::Content::SetRoot(MORVANTHEL_SOURCE_DIR "/tests/foundation/fixtures/content");
        // Gives any audio key a tiny clip named after that key, so no sound files are needed and a
        // test can recognise the clip by its name.
        Engine::Assets::RegisterLoader(typeid(Engine::AudioClip), [](const std::string& key) {
            return std::static_pointer_cast<void>(
                Engine::AudioClip::FromSamples({0, 100, 0, -100}, 1, 8000, key));
        });
        // The members are given in order: instantiate from content, then no load and no release
        // function.
        Addressable::AssetLoading::SetBackend({[](const std::string& key) {
                                                   return Addressable::AssetOperation::Succeeded(
                                                       Engine::Content::Instantiate(key));
                                               },
                                               nullptr, nullptr});
        // Both settings are static, so they are emptied in case an earlier test left its own.
        EffectsManager::SetTemplateLoader({});
        EffectsManager::SetCloner({});
        World::Get().LoadSceneNow("Test");
        auto& object = World::Get().CreateObject("Effects");
        manager = &object.AddComponent<EffectsManager>();
        manager->SetEffectGroup(Engine::Assets::Load<ID::IdGroup>("data/effects"));
        manager->SetScoreEffect(Addressable::AssetReference("fx/score"));
        for (int i = 0; i < 100 && !manager->Ready(); ++i) World::Get().Frame();
        ASSERT_TRUE(manager->Ready());
    }
    void TearDown() override { World::Shutdown(); }

    /// Spawns the chime with a value and reports the clip its source was left with.
    std::string Spawn(int value) {
        EffectsManager::SpawnEffect(40002, {0, 0, 0}, value, {});
        source = nullptr;
        World::Get().ForEachObject([&](Engine::Object& object) {
            // Pooled objects stay in the world but are inactive, so the active check finds the
            // chime that was just spawned.
            if (object.ActiveInHierarchy() && object.Name() == "Chime")
                if (auto* s = object.GetComponent<Engine::AudioSource>()) source = s;
        });
        if (!source) return "nothing shown";
        EXPECT_TRUE(source->IsPlaying());
        auto* sparks = source->GetObject().Find("Sparks")->GetComponent<Engine::ParticleSystem>();
        EXPECT_TRUE(sparks->IsPlaying());
        World::Get().Frame();
        EXPECT_EQ(sparks->ParticleCount(), 6) << "one burst per spawn, nothing left from the last";
        EXPECT_GE(source->Pitch(), EffectObject::MinPitch);
        EXPECT_LE(source->Pitch(), EffectObject::MaxPitch);
        // Read before the frames below, while the effect is still shown.
        std::string clip = source->Clip() ? source->Clip()->Name() : "none";
        for (int i = 0; i < 30; ++i) World::Get().Frame();  // let it go back to its pool
        return clip;
    }

    EffectsManager* manager = nullptr;
    Engine::AudioSource* source = nullptr;
};

}  // namespace

TEST_F(EffectContentTest, TheValuePicksTheClipAndAValueOutsideTheListKeepsTheCurrentOne) {
    // The order matters, because the object is reused and keeps its clip. 2 follows 1 and must
    // stay at high, -1 follows 0 and must stay at low. A fallback to one fixed clip would fail one
    // of the two.
    struct Case {
        int value;
        const char* clip;
    } cases[] = {
        {1, "audio/high"}, {2, "audio/high"}, {0, "audio/low"}, {-1, "audio/low"}, {1, "audio/high"}};
    for (auto& c : cases) EXPECT_EQ(Spawn(c.value), c.clip) << "value " << c.value;
}

TEST_F(EffectContentTest, PitchWobbleDrawsOnlyFromTheCosmeticGenerator) {
    Engine::Random::InjectSeed(5);
    float expected = Engine::Random::Gameplay().Value();
    // The same seed makes the next gameplay draw equal to the one above, unless a spawn has drawn
    // from that generator in between. An exact comparison is right because both are the same draw.
    Engine::Random::InjectSeed(5);
    Spawn(0);
    Spawn(1);
    EXPECT_EQ(Engine::Random::Gameplay().Value(), expected);
}

TEST_F(EffectContentTest, APopupCopiedFromContentShowsItsNumberAndTellsItsAnimatorTheLook) {
    // The two rounds show 14 and 12 with different flags, so values left over from the first popup
    // would be noticed in the second.
    for (auto [critical, rank] : {std::pair{true, 2}, std::pair{false, 0}}) {
        EffectsManager::SpawnScoreEffect(12 + rank, {0, 1, 0}, {}, critical, rank);
        Engine::Object* shown = nullptr;
        World::Get().ForEachObject([&](Engine::Object& object) {
            if (object.ActiveInHierarchy() && object.Name() == "Score") shown = &object;
        });
        ASSERT_NE(shown, nullptr);
        auto* animator = shown->GetComponent<Engine::Animator>();
        EXPECT_EQ(animator->GetBool("Critical"), critical);
        EXPECT_EQ(animator->GetInteger("Rank"), rank);
        EXPECT_EQ(shown->Find("Label")->GetComponent<Engine::WorldText>()->Text(), std::to_string(12 + rank));
        for (int i = 0; i < 90; ++i) World::Get().Frame();
        // The popup is switched off and not destroyed, so the pointer can still be used here, and
        // the next round's search skips it.
        EXPECT_FALSE(shown->ActiveSelf());
    }
}
