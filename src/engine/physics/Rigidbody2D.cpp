/*
 * Keeps a component's settings and its Box2D body in agreement. Setters store the value in the
 * component and, while a body exists, pass it on to Box2D and to any copy in the world's BodyState
 * that the step reads. The body lives from OnEnable to OnDisable; outside that span, settings and
 * velocities are kept for CreateBody to build from, while moves and forces are dropped. Moves are
 * only noted here for the next step, and the interpolated poses blend the two poses the world
 * keeps.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/PhysicsWorld2D.h"

namespace Engine {
namespace {

// Box2D's SetMassData turns a mass of zero or less into 1 kg, so a body set to mass 0 would become
// heavier than one set to 0.5. This floor prevents that.
constexpr float MinimumMass = 1e-4f;

b2BodyType ToB2(BodyType2D type) {
    switch (type) {
        case BodyType2D::Kinematic:
            return b2_kinematicBody;
        case BodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

// Brings an angle into -180 to 180, the short way round: 350 becomes -10 and 190 becomes -170.
float WrapDegrees(float degrees) { return std::remainder(degrees, 360.0f); }

}  // namespace

void Rigidbody2D::Describe(Schema<Rigidbody2D>& type) {
    type.Field("_bodyType", &Rigidbody2D::_bodyType)
        .Field("_mass", &Rigidbody2D::_mass)
        .Field("_gravityScale", &Rigidbody2D::_gravityScale)
        .Field("_linearDrag", &Rigidbody2D::_linearDrag)
        .Field("_angularDrag", &Rigidbody2D::_angularDrag)
        .Field("_fixedRotation", &Rigidbody2D::_fixedRotation)
        .Field("_simulated", &Rigidbody2D::_simulated)
        .Field("_interpolate", &Rigidbody2D::_interpolate)
        .Operation("Sleep", &Rigidbody2D::Sleep)
        .Operation("WakeUp", &Rigidbody2D::WakeUp);
}

// Does nothing after a normal disable, which leaves _body null. Otherwise it tears down like
// DestroyBody, but does not attach the colliders to another body.
Rigidbody2D::~Rigidbody2D() {
    if (_body && PhysicsWorld2D::Find()) {
        // Walks a copy, so that a Detach that edits _colliders cannot invalidate the loop.
        // Fixtures must be gone before FreeBody, which keeps the body for reuse.
        for (Handle handle : std::vector<Handle>(_colliders))
            if (auto* collider = static_cast<Collider2D*>(Entity::Resolve(handle))) collider->Detach();
        PhysicsWorld2D::Find()->RemoveBody(*this);
        PhysicsWorld2D::Find()->FreeBody(_body);
    }
    if (_body) GetObject().Unwatch();
    _body = nullptr;
}

void Rigidbody2D::OnEnable() { CreateBody(); }
void Rigidbody2D::OnDisable() { DestroyBody(); }

void Rigidbody2D::CreateBody() {
    if (_body) return;
    auto& world = PhysicsWorld2D::Get();
    Object& object = GetObject();
    glm::vec3 position = object.Position();
    b2BodyDef def;
    def.type = ToB2(_bodyType);
    def.position = PhysicsWorld2D::ToB2(glm::vec2(position));
    def.angle = glm::radians(object.RotationZ());
    def.linearVelocity = PhysicsWorld2D::ToB2(_velocity);
    def.angularVelocity = glm::radians(_angularVelocity);
    def.linearDamping = _linearDrag;
    def.angularDamping = _angularDrag;
    def.gravityScale = _gravityScale;
    def.fixedRotation = _fixedRotation;
    // A Sleep() called before the body existed takes effect here.
    def.awake = !_sleepHeld;
    def.enabled = _simulated;
    def.userData.pointer = PhysicsWorld2D::Pack(GetHandle());
    _body = world.MakeBody(def);
    world.AddBody(*this);
    // Hand moves of the object are reported to the world rather than looked for every step.
    object.Watch();
    // StateOf indexes by _index, which is -1 at first, so this has to come after AddBody.
    auto& state = world.StateOf(*this);
    // Both poses start equal, so that interpolation before the first step does not glide in from
    // the origin.
    state.position = state.previousPosition = _sleepPosition = position;
    state.angle = state.previousAngle = object.RotationZ();
    state.sleepHeld = _sleepHeld;
    state.fixedRotation = _fixedRotation;
    // In radians, as Sleep() stores it from GetAngle; the angles in the state are degrees.
    _sleepAngle = def.angle;
    _writtenRotation = object.Rotation();
    // Colliders below that stood alone or moved with a body further up now move with this one.
    std::vector<Collider2D*> colliders;
    object.GetComponentsInChildren(colliders);
    for (Collider2D* collider : colliders)
        if (collider->IsActiveAndEnabled() && collider->_body != GetHandle() &&
            collider->FindBody() == this) {
            collider->Detach();
            collider->Attach();
        }
    // Comes last because the mass data is worked out from the fixtures just attached.
    UpdateMass();
}

void Rigidbody2D::DestroyBody() {
    if (!_body) return;
    auto* world = PhysicsWorld2D::Find();
    // Moved out because the list is needed again at the end, after the detaching. The clear()
    // makes sure the moved-from vector is empty.
    std::vector<Handle> colliders = std::move(_colliders);
    _colliders.clear();
    if (world) {
        for (Handle handle : colliders)
            if (auto* collider = static_cast<Collider2D*>(Entity::Resolve(handle))) collider->Detach();
        world->RemoveBody(*this);
        world->FreeBody(_body);
    }
    GetObject().Unwatch();
    _body = nullptr;
    // CreateBody starts from these values, so a body that is enabled again starts at rest.
    // _sleepHeld is kept, so one put to sleep comes back asleep.
    _velocity = glm::vec2(0);
    _angularVelocity = 0;
    // Colliders that stay enabled (the body alone was switched off) find another body.
    for (Handle handle : colliders)
        if (auto* collider = static_cast<Collider2D*>(Entity::Resolve(handle)))
            if (collider->IsActiveAndEnabled()) collider->Attach();
}

// Box2D derives mass from shapes and densities; this puts _mass in its place and scales the
// inertia alike, so the mass distribution stays that of the shapes. With shapes of mass 4 and
// inertia 2, a _mass of 1 gives inertia 0.5. Without shape mass the inertia is left as it is.
void Rigidbody2D::UpdateMass() {
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    // Starts again from the fixtures, so that those added or removed since the last call count.
    _body->ResetMassData();
    b2MassData data;
    _body->GetMassData(&data);
    if (data.mass > 0) data.I *= _mass / data.mass;
    data.mass = std::max(_mass, MinimumMass);
    _body->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(BodyType2D type) {
    _bodyType = type;
    if (!_body) return;
    _body->SetType(ToB2(type));
    MarkColliders();
    // SetType makes Box2D recompute the mass from the fixtures, which would lose _mass.
    UpdateMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    _simulated = simulated;
    if (!_body) return;
    _body->SetEnabled(simulated);
    MarkColliders();
}

void Rigidbody2D::MarkColliders() {
    // Pairs between bodies that are not dynamic are the physics world's own to look for.
    auto* world = PhysicsWorld2D::Find();
    if (!world) return;
    for (Handle handle : _colliders)
        if (auto* collider = static_cast<Collider2D*>(Entity::Resolve(handle))) world->MarkMoved(*collider);
}

void Rigidbody2D::NoteLayers() {
    auto* state = PhysicsWorld2D::FindState(*this);
    if (!state) return;
    uint32_t layers = 0;
    // Here categoryBits holds a layer number, not a bit mask: fixtures on layers 0, 3 and 3 give 1
    // | 8 = 9. The bits are built from nothing, so a layer whose last fixture left drops out.
    for (const b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        if (int layer = fixture->GetFilterData().categoryBits; layer < Layers::MaxLayers)
            layers |= 1u << layer;
    state->fixtureLayers = layers;
}

void Rigidbody2D::SetSleepHeld(bool held) {
    _sleepHeld = held;
    if (auto* state = PhysicsWorld2D::FindState(*this)) state->sleepHeld = held;
}

void Rigidbody2D::SetMass(float mass) {
    _mass = mass;
    UpdateMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_body) _body->SetGravityScale(scale);
    // The state has its own copy for moves to read, so both must change together.
    if (auto* state = PhysicsWorld2D::FindState(*this)) state->gravityScale = scale;
}

void Rigidbody2D::SetDrag(float drag) {
    _linearDrag = drag;
    if (_body) _body->SetLinearDamping(drag);
    if (auto* state = PhysicsWorld2D::FindState(*this)) state->drag = drag;
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _angularDrag = drag;
    if (_body) _body->SetAngularDamping(drag);
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    _fixedRotation = fixed;
    if (!_body) return;
    if (auto* state = PhysicsWorld2D::FindState(*this)) state->fixedRotation = fixed;
    _body->SetFixedRotation(fixed);
    // SetFixedRotation also resets the mass data to that of the fixtures.
    UpdateMass();
}

glm::vec2 Rigidbody2D::Position() const {
    return _body ? PhysicsWorld2D::ToGlm(_body->GetPosition()) : glm::vec2(GetObject().Position());
}

float Rigidbody2D::Rotation() const {
    return _body ? glm::degrees(_body->GetAngle()) : GetObject().RotationZ();
}

glm::vec2 Rigidbody2D::Velocity() const {
    return _body ? PhysicsWorld2D::ToGlm(_body->GetLinearVelocity()) : _velocity;
}

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
    _velocity = velocity;
    if (!_body) return;
    // A zero velocity does not end a Sleep(), and Box2D does not wake a body for it either.
    if (velocity != glm::vec2(0)) SetSleepHeld(false);
    _body->SetLinearVelocity(PhysicsWorld2D::ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    return _body ? glm::degrees(_body->GetAngularVelocity()) : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = degreesPerSecond;
    if (!_body) return;
    if (degreesPerSecond != 0) SetSleepHeld(false);
    _body->SetAngularVelocity(glm::radians(degreesPerSecond));
}

// Only notes the target; a second call before the step replaces the first. Without a body the
// request is lost.
void Rigidbody2D::MovePosition(glm::vec2 position) {
    auto* state = PhysicsWorld2D::FindState(*this);
    if (!state) return;
    _sleepHeld = state->sleepHeld = false;
    state->moveTarget = position;
    state->movePending = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
    auto* state = PhysicsWorld2D::FindState(*this);
    if (!state) return;
    _sleepHeld = state->sleepHeld = false;
    state->turnTarget = degrees;
    state->turnPending = true;
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
    if (!_body) return;
    // The hold is lifted first, and the `true` below wakes the body, since Box2D ignores a force
    // on a sleeping body that it is not told to wake. Both calls act at the centre of mass and so
    // cause no spin.
    SetSleepHeld(false);
    if (mode == ForceMode2D::Impulse)
        _body->ApplyLinearImpulseToCenter(PhysicsWorld2D::ToB2(force), true);
    else
        _body->ApplyForceToCenter(PhysicsWorld2D::ToB2(force), true);
}

void Rigidbody2D::Sleep() {
    SetSleepHeld(true);
    _velocity = glm::vec2(0);
    _angularVelocity = 0;
    if (!_body) return;
    _sleepPosition = PhysicsWorld2D::ToGlm(_body->GetPosition());
    _sleepAngle = _body->GetAngle();
    // A move asked for earlier in the frame would otherwise still carry the body off at the next
    // step.
    if (auto* state = PhysicsWorld2D::FindState(*this)) state->movePending = state->turnPending = false;
    // Box2D also clears the body's velocities and gathered forces here.
    _body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    SetSleepHeld(false);
    if (_body) _body->SetAwake(true);
}

bool Rigidbody2D::IsAwake() const { return _body ? _body->IsAwake() : !_sleepHeld; }

glm::vec2 Rigidbody2D::InterpolatedPosition(float alpha) const {
    const auto* state = PhysicsWorld2D::FindState(*this);
    if (!state) return glm::vec2(GetObject().Position());
    if (!_interpolate) return state->position;
    return glm::mix(state->previousPosition, state->position, std::clamp(alpha, 0.0f, 1.0f));
}

float Rigidbody2D::InterpolatedRotation(float alpha) const {
    const auto* state = PhysicsWorld2D::FindState(*this);
    if (!state) return GetObject().RotationZ();
    if (!_interpolate) return state->angle;
    // The difference is wrapped so that the turn takes the short way: from 170 to -170 it is 20,
    // not -340, and alpha 0.5 gives 180. The result may pass 180.
    return state->previousAngle +
           WrapDegrees(state->angle - state->previousAngle) * std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace Engine
