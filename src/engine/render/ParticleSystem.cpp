/*
 * Simulates a pool of particles and hands them out as quads. Emit fills slots behind the live
 * range; Simulate ages and moves that range, then emits what rate and bursts owe; EachQuad turns
 * live particles into world centres and corner offsets. Draw lays the offsets on the world's XY
 * plane, while the source registered in OnEnable lays them along the camera's right and up. Code
 * that indexes the pool relies on _count staying within its size, which Reserve restores after
 * _maxParticles changes.
 */
#include "engine/render/ParticleSystem.h"

#include <glm/gtc/constants.hpp>

#include "engine/data/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace Engine {

void ParticleBurst::Describe(Schema<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleSystem::Describe(Schema<ParticleSystem>& type) {
    type.Base<Drawable>()
        .Field("_duration", &ParticleSystem::_duration)
        .Field("_looping", &ParticleSystem::_looping)
        .Field("_playOnAwake", &ParticleSystem::_playOnAwake)
        .Field("_startLifetime", &ParticleSystem::_startLifetime)
        .Field("_startSpeed", &ParticleSystem::_startSpeed)
        .Field("_startSize", &ParticleSystem::_startSize)
        .Field("_startRotation", &ParticleSystem::_startRotation)
        .Field("_spin", &ParticleSystem::_spin)
        .Field("_startColor", &ParticleSystem::_startColor)
        .Field("_gravity", &ParticleSystem::_gravity)
        .Field("_damping", &ParticleSystem::_damping)
        .Field("_emissionRate", &ParticleSystem::_emissionRate)
        .Field("_bursts", &ParticleSystem::_bursts)
        .Field("_shapeRadius", &ParticleSystem::_shapeRadius)
        .Field("_spreadAngle", &ParticleSystem::_spreadAngle)
        .Field("_sizeOverLifetime", &ParticleSystem::_sizeOverLifetime)
        .Field("_colorOverLifetime", &ParticleSystem::_colorOverLifetime)
        .Field("_simulationSpace", &ParticleSystem::_simulationSpace)
        .Field("_maxParticles", &ParticleSystem::_maxParticles)
        .Field("_sprite", &ParticleSystem::_sprite)
        .Field("_inScene3D", &ParticleSystem::_inScene3D)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::Awake() {
    Reserve();
    if (_playOnAwake) Play();
}

// Runs before emitting and stepping, because _maxParticles is also a described field and may be
// set without the setter. Shrinking cuts the tail of the live range: 300 alive with a new maximum
// of 100 leaves the first 100.
void ParticleSystem::Reserve() {
    _maxParticles = std::max(_maxParticles, 0);
    if (_particles.size() != size_t(_maxParticles)) _particles.resize(size_t(_maxParticles));
    _count = std::min(_count, _particles.size());
}

void ParticleSystem::SetMaxParticles(int count) {
    _maxParticles = count;
    Reserve();
}

void ParticleSystem::Play() {
    if (_playing) return;
    Reserve();
    _playing = true;
    _time = 0;
    _emitDebt = 0;
    // Simulate counts a burst only when it lies after the step's start, so those at time 0 are
    // fired here for the first cycle.
    for (auto& burst : _bursts)
        if (burst.time <= 0) Emit(burst.count);
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { _count = 0; }

glm::mat4 ParticleSystem::SpaceToWorld() const {
    return _simulationSpace == SimulationSpace::Local ? GetObject().LocalToWorld() : glm::mat4(1);
}

void ParticleSystem::Emit(int count) {
    Reserve();
    auto& random = Random::Cosmetic();
    const Object& object = GetObject();
    // World particles are born at the object and then no longer follow it; local ones are born
    // around 0 and get its transform when drawn.
    glm::vec2 origin =
        _simulationSpace == SimulationSpace::World ? glm::vec2(object.Position()) : glm::vec2(0);
    // Directions around the object's up; in local space its rotation is applied when drawn.
    float up = glm::half_pi<float>() +
               (_simulationSpace == SimulationSpace::World ? glm::radians(object.RotationZ()) : 0.0f);
    // A full pool drops the rest of the request; nothing is queued for later.
    for (int i = 0; i < count && _count < _particles.size(); ++i) {
        Particle& p = _particles[_count++];
        // A spread of 90 turns the direction by -45 to 45 degrees from up; 360 covers the whole
        // circle.
        float angle = up + glm::radians(random.Range(-0.5f, 0.5f) * _spreadAngle);
        glm::vec2 direction{std::cos(angle), std::sin(angle)};
        p.position = origin + random.InsideUnitCircle() * _shapeRadius;
        p.velocity = direction * random.Range(_startSpeed.x, _startSpeed.y);
        p.age = 0;
        // Kept above zero because the age is divided by it.
        p.lifetime = std::max(random.Range(_startLifetime.x, _startLifetime.y), 1e-4f);
        p.size = random.Range(_startSize.x, _startSize.y);
        p.rotation = random.Range(_startRotation.x, _startRotation.y);
        p.spin = random.Range(_spin.x, _spin.y);
        p.color = _startColor;
    }
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    Reserve();
    // Age and move what is out; the dead are swapped out of the live range.
    float keep = std::max(0.0f, 1 - _damping * seconds);
    for (size_t i = 0; i < _count;) {
        Particle& p = _particles[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The last live particle fills the gap and has not been advanced yet, so i stays put
            // to handle it next.
            p = _particles[--_count];
            continue;
        }
        // The kept share stops at zero, so a long step ends the old motion instead of reversing
        // it: damping 2 keeps 0.8 over 0.1 s and 0 over 1 s.
        p.velocity = p.velocity * keep + _gravity * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
        ++i;
    }
    // After Stop, particles already out still move and age, but nothing new comes. Emission
    // follows movement, so newborn particles stay at age 0 until the next step.
    if (!_playing) return;
    float start = _time, end = _time + seconds;
    // The fraction is carried over, so short frames still add up to the rate: 10 per second over
    // 0.25 s owes 2.5, emits 2 and keeps 0.5.
    _emitDebt += _emissionRate * seconds;
    int due = int(_emitDebt);
    _emitDebt -= float(due);
    Emit(due);
    // The floor keeps the loop below advancing when the duration is 0.
    float cycle = std::max(_duration, 1e-3f);
    for (float base = 0; base <= end; base += cycle) {
        for (auto& burst : _bursts) {
            float at = base + burst.time;
            // The window leaves out its start and takes in its end, so a burst on the border of
            // two steps fires once. With a cycle of 5 and a step from 4.9 to 5.1, a burst at time
            // 0 falls due at 5, through the second base.
            if (at > start && at <= end && (burst.time > 0 || base > 0)) Emit(burst.count);
        }
        if (!_looping) break;
    }
    _time = end;
    // Looping keeps the overshoot, 5.1 becoming 0.1, so that cycles do not drift; otherwise
    // emission ends here.
    if (_time >= cycle) {
        if (_looping)
            _time = std::fmod(_time, cycle);
        else
            _playing = false;
    }
}

float ParticleSystem::SizeOf(const Particle& p) const {
    if (_sizeOverLifetime.Keys().empty()) return p.size;
    return p.size * _sizeOverLifetime.Evaluate(p.age / p.lifetime);
}

Engine::Bounds ParticleSystem::Bounds() const {
    Engine::Bounds box;
    glm::mat4 toWorld = SpaceToWorld();
    for (size_t i = 0; i < _count; ++i) {
        const Particle& p = _particles[i];
        glm::vec3 at = toWorld * glm::vec4(p.position, 0, 1);
        glm::vec3 half(SizeOf(p) * 0.5f, SizeOf(p) * 0.5f, 0);
        box.Encapsulate(at - half);
        box.Encapsulate(at + half);
    }
    return box;
}

void ParticleSystem::EachQuad(const QuadVisitor& visit) const {
    if (_count == 0) return;
    glm::mat4 toWorld = SpaceToWorld();
    glm::vec2 uvMin{0}, uvMax{1};
    glm::vec2 aspect{1};
    if (_sprite && _sprite->texture) {
        glm::vec2 size = glm::max(glm::vec2(_sprite->texture->Size()), glm::vec2(1));
        uvMin = _sprite->pixels.min / size;
        uvMax = _sprite->pixels.Max() / size;
        // A particle's size is its height and the width follows: 32 by 16 pixels gives (2, 1), so
        // size 0.5 draws 1 by 0.5.
        aspect = _sprite->pixels.size / std::max(_sprite->pixels.size.y, 1.0f);
    }
    const glm::vec2 uv[4] = {{uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}, uvMin};
    const glm::vec2 unit[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    glm::vec2 offsets[4];
    for (size_t i = 0; i < _count; ++i) {
        const Particle& p = _particles[i];
        float t = p.age / p.lifetime;
        float size = SizeOf(p);
        float angle = glm::radians(p.rotation), c = std::cos(angle), s = std::sin(angle);
        glm::vec3 center = toWorld * glm::vec4(p.position, 0, 1);
        for (int k = 0; k < 4; ++k) {
            glm::vec2 corner = unit[k] * aspect * size;
            offsets[k] = glm::vec2(corner.x * c - corner.y * s, corner.x * s + corner.y * c);
        }
        visit(center, offsets, uv, p.color * _colorOverLifetime.Evaluate(t));
    }
}

void ParticleSystem::Draw(Renderer& renderer) {
    if (_inScene3D) return;  // drawn by the 3D pass
    DrawQuad quad;
    quad.texture = _sprite ? _sprite->texture.get() : nullptr;
    quad.sortingLayer = _sortingLayer.Position();
    quad.order = _order;
    quad.depth = GetObject().Position().y;
    EachQuad([&](glm::vec3 center, const glm::vec2* offsets, const glm::vec2* uv, Color color) {
        for (int k = 0; k < 4; ++k) {
            quad.corners[k] = glm::vec2(center) + offsets[k];
            quad.uv[k] = uv[k];
        }
        quad.color = color;
        renderer.Submit(quad);
    });
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    // The source is registered only here, so the flag has to be set before enabling.
    if (!_inScene3D) return;
    // A handle rather than a pointer, so that the source can find out on each call whether the
    // system still exists.
    Handle self = GetHandle();
    _sceneSource = Scene3D::AddQuadSource([self](std::vector<Scene3D::Quad>& out,
                                                 const PerspectiveCamera& camera) {
        auto* system = static_cast<ParticleSystem*>(Entity::Resolve(self));
        if (!system) return;
        glm::vec3 right = camera.GetObject().Right(), up = camera.GetObject().Up();
        const Texture* texture = system->_sprite ? system->_sprite->texture.get() : nullptr;
        system->EachQuad([&](glm::vec3 center, const glm::vec2* offsets, const glm::vec2* uv, Color color) {
            Scene3D::Quad& quad = out.emplace_back();
            quad.texture = texture;
            for (int k = 0; k < 4; ++k) {
                quad.corners[k] = center + right * offsets[k].x + up * offsets[k].y;
                quad.uv[k] = uv[k];
            }
            quad.color = color;
        });
    });
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Scene3D::RemoveQuadSource(_sceneSource);
    _sceneSource = 0;
}

}  // namespace Engine
