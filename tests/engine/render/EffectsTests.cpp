/*
 * Tests particle systems and trails, mostly without drawing: time moves by fixed steps passed to
 * Simulate or Advance, so counts and bounds can be compared with exact expectations. Each of these
 * tests works on one object in a fresh scene. The last test uses the render fixture instead, and
 * checks the quads, the draw calls and a pixel of a real frame.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/TrailRenderer.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

constexpr float Step = 1.0f / 60;

struct Effects : ::testing::Test {
    void SetUp() override {
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
        object = &World::Get().CreateObject("Effect");
    }
    void TearDown() override { World::Shutdown(); }
    // Stopped before it is handed out, so emission starts when the test calls Play or Emit and the
    // counts hold no strays.
    ParticleSystem& Particles() {
        auto& system = object->AddComponent<ParticleSystem>();
        system.Stop(true);
        return system;
    }
    void Run(ParticleSystem& system, float seconds) {
        // Rounded, not cut off, since the division can land just under a whole number and would
        // then lose a step; 0.45 seconds gives 27 steps.
        for (int i = 0; i < int(std::lround(seconds / Step)); ++i) system.Simulate(Step);
    }
    Object* object = nullptr;
};

TEST_F(Effects, ParticlesComeByRateAndBurstAndLiveTheirLifetime) {
    struct Case {
        const char* what;
        float rate;
        std::vector<ParticleBurst> bursts;
        bool looping;
        int max;
        float seconds;
        int alive;
        bool playing;
    };
    // All cases share a cycle of 0.5 seconds and a lifetime of 1. The looping burst at 0.1 comes
    // again at 0.6, so 8 particles live at 0.9, before the first four die at 1.1. The one-shot has
    // ended by 0.6 while its 6 particles live on.
    const Case cases[] = {
        {"rate over half a second", 10, {}, true, 100, 0.5f, 5, true},
        {"a burst at start and one later", 0, {{0, 7}, {0.25f, 3}}, true, 100, 0.45f, 10, true},
        {"the pool caps the count", 100, {{0, 50}}, true, 20, 0.5f, 20, true},
        {"a looping burst comes again each cycle", 0, {{0.1f, 4}}, true, 100, 0.9f, 8, true},
        {"a one-shot stops after its duration", 0, {{0, 6}}, false, 100, 0.6f, 6, false},
        {"particles die after their lifetime", 0, {{0, 6}}, false, 100, 1.1f, 0, false},
    };
    for (const Case& c : cases) {
        auto& system = Particles();
        system.SetEmissionRate(c.rate);
        system.SetBursts(c.bursts);
        system.SetLooping(c.looping);
        system.SetDuration(0.5f);
        system.SetStartLifetime({1, 1});
        system.SetMaxParticles(c.max);
        system.Play();
        Run(system, c.seconds);
        EXPECT_EQ(system.ParticleCount(), c.alive) << c.what;
        EXPECT_EQ(system.IsPlaying(), c.playing) << c.what;
        // The next case adds its system to the same object, so the old one is destroyed and a
        // frame run first.
        Destroy(system);
        World::Get().Frame();
    }
}

TEST_F(Effects, LocalParticlesFollowTheObjectAndWorldOnesStay) {
    for (auto space : {SimulationSpace::Local, SimulationSpace::World}) {
        auto& system = Particles();
        system.SetSimulationSpace(space);
        system.SetStartSpeed({0, 0});
        // In the second round the object still stands at x = 5 from the first, so world particles
        // start there. That does no harm, as only the change between the two bounds is compared.
        system.Emit(3);
        object->SetPosition({0, 0, 0});
        glm::vec3 before = system.Bounds().Center();
        object->SetPosition({5, 0, 0});
        float moved = system.Bounds().Center().x - before.x;
        EXPECT_NEAR(moved, space == SimulationSpace::Local ? 5 : 0, 1e-4);
        system.Clear();
        EXPECT_EQ(system.ParticleCount(), 0);
        EXPECT_TRUE(system.Bounds().empty);
        Destroy(system);
        World::Get().Frame();
    }
}

TEST_F(Effects, GravityPullsAndSizeFollowsTheLifetimeCurve) {
    auto& system = Particles();
    system.SetStartSpeed({0, 0});
    system.SetStartSize({2, 2});
    system.SetStartLifetime({1, 1});
    system.SetSizeOverLifetime(Curve::Line(0, 1, 1, 0.25f));
    system.SetGravity({0, -10});
    system.SetSimulationSpace(SimulationSpace::World);
    // With a single particle the bounds are those of its quad: the centre shows the fall and the
    // size shows the curve.
    system.Emit(1);
    Run(system, 0.5f);
    // Fallen about 10 / 2 * 0.5^2 = 1.25 units (stepped, so a little more).
    EXPECT_NEAR(system.Bounds().Center().y, -1.25f, 0.05f);
    EXPECT_NEAR(system.Bounds().Size().x, 2 * 0.625f, 1e-3) << "half-way from 1 to 0.25 times the start size";
}

TEST_F(Effects, TrailKeepsPointsByDistanceAndForgetsThemByAge) {
    auto& trail = object->AddComponent<TrailRenderer>();
    trail.SetTime(0.5f);
    trail.SetMinVertexDistance(0.5f);
    // Positions run from 0 to 2.25, and points stay at 0, 0.5, 1, 1.5 and 2. The ten steps take
    // about 0.17 seconds, too short for any to expire.
    for (int i = 0; i < 10; ++i) {
        object->SetPosition({i * 0.25f, 0, 0});
        trail.Advance(Step);
    }
    EXPECT_EQ(trail.PointCount(), 5) << "one point every second step";
    // The points span 2 units, and the trail's width adds 0.1 at each end.
    EXPECT_NEAR(trail.Bounds().Size().x, 2 + 0.2f, 1e-4);
    // 40 steps are about 0.67 seconds, longer than the 0.5 a point lasts.
    for (int i = 0; i < 40; ++i) trail.Advance(Step);
    EXPECT_EQ(trail.PointCount(), 1) << "only the point where the object rests";
    trail.SetEmitting(false);
    for (int i = 0; i < 40; ++i) trail.Advance(Step);
    EXPECT_EQ(trail.PointCount(), 0);
    trail.SetEmitting(true);
    trail.Advance(Step);
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0);
}

struct EffectsDrawn : RenderFixture {};

TEST_F(EffectsDrawn, ParticlesAndTrailsDrawAsQuadsInTheSameBatch) {
    auto& object = World::Get().CreateObject("Effect");
    auto& system = object.AddComponent<ParticleSystem>();
    system.Stop(true);
    system.SetStartSpeed({0, 0});
    system.SetStartSize({2, 2});
    system.SetStartColor(Color::Hex(0x00ff00ff));
    system.Emit(12);
    auto& trail = World::Get().CreateObject("Trail").AddComponent<TrailRenderer>();
    trail.SetMinVertexDistance(0.1f);
    for (int i = 0; i < 4; ++i) {
        trail.GetObject().SetPosition({-4 + i * 0.5f, -3, 0});
        trail.Advance(Step);
    }
    // Three quads join the four points laid so far; this last move, picked up when the frame runs,
    // brings the fourth.
    trail.GetObject().SetPosition({-1, -3, 0});
    Draw();
    EXPECT_EQ(Renderer::Get().LastFrameStats().quads, 12 + 4);
    EXPECT_EQ(Renderer::Get().LastFrameStats().drawCalls, 1);
    EXPECT_EQ(At(32, 32), Rgb(0x00ff00ff));
}

}  // namespace
