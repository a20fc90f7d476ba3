#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/data/Curve.h"
#include "engine/render/Drawable.h"
#include "engine/render/Gradient.h"
#include "engine/render/Sprite.h"

namespace Engine {

enum class SimulationSpace { Local, World };

template <>
struct EnumNames<SimulationSpace> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names = {{"Local", 0}, {"World", 1}};
        return names;
    }
};

/// A number of particles emitted at once, `time` seconds into each cycle.
struct ParticleBurst {
    static void Describe(Schema<ParticleBurst>& type);
    float time = 0;
    int count = 10;
};

/// Short-lived sprites (sparks, dust, blood, magic): emitted by rate and bursts over a cycle of
/// `_duration` seconds, they fly from a circle at the object with a start speed, fall with
/// gravity, and change size and colour over their life. The particles live in a fixed pool of
/// `_maxParticles`, so a running system allocates nothing. Random draws are cosmetic. With
/// `_inScene3D` it is drawn by the 3D pass instead, each particle a quad facing the main
/// perspective camera.
class ParticleSystem : public Drawable {
public:
    static void Describe(Schema<ParticleSystem>& type);

    void Play();
    /// Stops emitting; particles already out live on unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    /// Emits particles now, whether playing or not.
    void Emit(int count);
    /// Advances by `seconds` (the per-frame step does this with the frame's scaled time).
    void Simulate(float seconds);

    bool IsPlaying() const { return _playing; }
    /// Playing, or particles still out.
    bool IsAlive() const { return _playing || _count > 0; }
    int ParticleCount() const { return int(_count); }
    float EmissionRate() const { return _emissionRate; }
    void SetEmissionRate(float perSecond) { _emissionRate = perSecond; }
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    int MaxParticles() const { return _maxParticles; }
    void SetMaxParticles(int count);
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    void SetGravity(glm::vec2 gravity) { _gravity = gravity; }
    void SetStartSpeed(glm::vec2 range) { _startSpeed = range; }
    void SetStartLifetime(glm::vec2 range) { _startLifetime = range; }
    void SetStartSize(glm::vec2 range) { _startSize = range; }
    void SetSizeOverLifetime(Curve curve) { _sizeOverLifetime = std::move(curve); }
    void SetColorOverLifetime(Gradient gradient) { _colorOverLifetime = std::move(gradient); }
    void SetSimulationSpace(SimulationSpace space) { _simulationSpace = space; }
    void SetLooping(bool looping) { _looping = looping; }
    void SetDuration(float seconds) { _duration = seconds; }
    void SetBursts(std::vector<ParticleBurst> bursts) { _bursts = std::move(bursts); }
    void SetShapeRadius(float radius) { _shapeRadius = radius; }
    void SetSpreadAngle(float degrees) { _spreadAngle = degrees; }

    Engine::Bounds Bounds() const override;
    void Draw(Renderer& renderer) override;
    bool InScene3D() const { return _inScene3D; }
    void SetInScene3D(bool inScene) { _inScene3D = inScene; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Particle {
        glm::vec2 position;  ///< In the simulation space.
        glm::vec2 velocity;
        float age, lifetime, size, rotation, spin;
        Color color;
    };
    void Reserve();
    float SizeOf(const Particle& particle) const;
    /// Particle positions to world space.
    glm::mat4 SpaceToWorld() const;
    /// Each live particle: its world centre, its corners' offsets in its own plane (bottom-left
    /// first, turned by its rotation), their texture coordinates and its colour.
    using QuadVisitor =
        std::function<void(glm::vec3 center, const glm::vec2* offsets, const glm::vec2* uv, Color color)>;
    void EachQuad(const QuadVisitor& visit) const;

    float _duration = 5;
    bool _looping = true;
    bool _playOnAwake = true;
    glm::vec2 _startLifetime{1, 1};  ///< Seconds, [min, max].
    glm::vec2 _startSpeed{2, 2};     ///< Units per second, [min, max].
    glm::vec2 _startSize{0.2f, 0.2f};
    glm::vec2 _startRotation{0, 0};  ///< Degrees, [min, max].
    glm::vec2 _spin{0, 0};           ///< Degrees per second, [min, max].
    Color _startColor;
    glm::vec2 _gravity{0, 0};  ///< World units per second squared.
    float _damping = 0;        ///< Share of the speed lost per second.
    float _emissionRate = 10;  ///< Particles per second.
    std::vector<ParticleBurst> _bursts;
    float _shapeRadius = 0;    ///< Particles start within this distance of the centre.
    float _spreadAngle = 360;  ///< Directions around the object's up, in degrees.
    Curve _sizeOverLifetime;   ///< Multiplies the start size (none: 1).
    Gradient _colorOverLifetime;
    SimulationSpace _simulationSpace = SimulationSpace::Local;
    int _maxParticles = 1000;
    std::shared_ptr<Sprite> _sprite;  ///< None draws flat squares.
    bool _inScene3D = false;

    std::vector<Particle> _particles;  ///< The pool; the first `_count` are alive.
    size_t _count = 0;
    bool _playing = false;
    float _time = 0;  ///< Seconds into the current cycle.
    float _emitDebt = 0;
    int _sceneSource = 0;
};

}  // namespace Engine
