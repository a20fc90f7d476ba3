// The horde on bare physics: dynamic circles steered toward the avatar, sensor shots flying out
// from it, three hits and an enemy starts again on the ring.
#include <box2d/box2d.h>

#include <cstdio>
#include <random>

#include "Horde.h"

namespace Bench {

namespace {

// Runs the crowd on a plain Box2D world and times each frame on the thread's CPU clock. A frame
// steers the enemies, relaunches spent shots, steps the world and then moves killed enemies back
// to the ring. Hits connects the step to the kills: its counters, indexed by enemy, fill during
// the step and are read and cleared after it. Bodies are created once and reused, so their number
// stays fixed.
constexpr uint16_t EnemyBits = 1, ShotBits = 2;

struct Hits : b2ContactListener {
    void BeginContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        // Just one sensor in the pair means a shot met an enemy; two enemies touching are both
        // solid and are skipped.
        if (a->IsSensor() == b->IsSensor()) return;
        b2Body* enemy = a->IsSensor() ? b->GetBody() : a->GetBody();
        // The user data holds the enemy's index, so hits must be sized to the crowd before the
        // first step.
        hits[enemy->GetUserData().pointer] += 1;
        ++total;
    }
    std::vector<int> hits;
    long total = 0;
};

}  // namespace

FrameStats RunBareHorde(const HordeSpec& spec) {
    b2World world(b2Vec2(0, 0));
    world.SetContinuousPhysics(false);
    Hits listener;
    listener.hits.assign(size_t(spec.enemies), 0);
    world.SetContactListener(&listener);
    // A fixed seed gives each call the same sequence of random numbers.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    auto ring = [&](b2Vec2 centre) {
        float angle = unit(random) * 6.2831853f;
        // With 2500 enemies the spread is 50, so distances run from 10 to 60.
        float distance = HordeSpec::StartDistance + unit(random) * spec.StartSpread();
        return centre + b2Vec2(std::cos(angle) * distance, std::sin(angle) * distance);
    };

    std::vector<b2Body*> enemies, shots;
    b2CircleShape enemyShape;
    enemyShape.m_radius = HordeSpec::EnemyRadius;
    for (int i = 0; i < spec.enemies; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.position = ring(b2Vec2(HordeSpec::AvatarOrbit, 0));
        def.userData.pointer = uintptr_t(i);
        b2Body* body = world.CreateBody(&def);
        b2FixtureDef fixture;
        fixture.shape = &enemyShape;
        fixture.density = 1;
        fixture.filter.categoryBits = EnemyBits;
        fixture.filter.maskBits = EnemyBits | ShotBits;
        body->CreateFixture(&fixture);
        enemies.push_back(body);
    }
    b2CircleShape shotShape;
    shotShape.m_radius = HordeSpec::ShotRadius;
    for (int i = 0; i < spec.ShotCount(); ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.bullet = false;
        b2Body* body = world.CreateBody(&def);
        b2FixtureDef fixture;
        fixture.shape = &shotShape;
        fixture.isSensor = true;
        fixture.filter.categoryBits = ShotBits;
        // Both masks must agree for a contact, so shots pass through each other and meet only
        // enemies.
        fixture.filter.maskBits = EnemyBits;
        body->CreateFixture(&fixture);
        shots.push_back(body);
    }

    std::vector<double> frames;
    int kills = 0;
    float time = 0;
    const float step = 1.0f / 60.0f;
    for (int frame = 0; frame < HordeSpec::WarmupFrames + HordeSpec::MeasuredFrames; ++frame) {
        double start = ThreadMs();
        time += step;
        glm::vec2 at = spec.AvatarAt(time);
        b2Vec2 avatar(at.x, at.y);
        for (b2Body* body : enemies) {
            b2Vec2 to = avatar - body->GetPosition();
            float length = to.Length();
            // An offset of (3, 4) has length 5 and gives velocity (1.2, 1.6), which is speed 2.
            // The guard avoids dividing by zero on top of the avatar.
            body->SetLinearVelocity(length > 1e-4f ? (HordeSpec::EnemySpeed / length) * to : b2Vec2(0, 0));
        }
        for (b2Body* shot : shots) {
            b2Vec2 out = shot->GetPosition() - avatar;
            // New shots rest at the origin, so the zero speed test launches them on the first
            // frame. Later the range counts from where the avatar is now, not from the launch
            // point.
            if (out.LengthSquared() > HordeSpec::ShotRange * HordeSpec::ShotRange ||
                shot->GetLinearVelocity().LengthSquared() == 0) {
                float angle = unit(random) * 6.2831853f;
                shot->SetTransform(avatar, 0);
                shot->SetLinearVelocity(HordeSpec::ShotSpeed * b2Vec2(std::cos(angle), std::sin(angle)));
            }
        }
        world.Step(step, 8, 3);
        // Box2D locks the world while it steps, so enemies can't be moved from the contact
        // callback and wait until here.
        for (size_t i = 0; i < enemies.size(); ++i)
            if (listener.hits[i] >= HordeSpec::HitsToKill) {
                // Hits beyond the third in one step are dropped, not carried into the next life.
                listener.hits[i] = 0;
                ++kills;
                enemies[i]->SetTransform(ring(avatar), 0);
            }
        if (frame >= HordeSpec::WarmupFrames) frames.push_back(ThreadMs() - start);
    }
    std::fprintf(stderr, "bare horde n=%d: %d kills, %ld hits, %d bodies, %d contacts\n", spec.enemies, kills,
                 listener.total, world.GetBodyCount(), world.GetContactCount());
    std::vector<glm::vec2> centres;
    centres.reserve(enemies.size());
    // Positions are taken after the last frame, so the overlap describes the crowd's final state.
    for (b2Body* body : enemies) centres.push_back({body->GetPosition().x, body->GetPosition().y});
    FrameStats stats = FrameStats::Of(std::move(frames));
    stats.overlap = MeanOverlap(centres, HordeSpec::EnemyRadius);
    return stats;
}

}  // namespace Bench
