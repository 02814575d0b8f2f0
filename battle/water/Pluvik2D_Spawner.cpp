/*
 * Keeps a fixed pool of water droplets for one gun and sends them out at each shot. SetupParticles
 * builds the pool under a separate holder object and stamps damage, layer, tag and look on it.
 * Spawn then either releases resting droplets together through SpawnImmediate or starts the
 * Emission routine, which prepares and releases them one by one. _isSpawning blocks a second
 * routine, while _breakLoop tells a running one to leave, so stopping has to set both. A droplet
 * is free for reuse as soon as it is no longer Active, and ReadSpawnerData fills the settings that
 * all of this reads.
 */
#include "battle/water/Pluvik2D_Spawner.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/water/MetaballParticleClass.h"
#include "battle/water/ResizeQuadEffectController.h"
#include "battle/water/WaterUsedWeaponBase.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/assets/JsonFields.h"
#include "engine/container/Scopes.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace App::Battle {
namespace {

constexpr float SIDEWAYS_SPREAD = 1.2f; // the immediate mode's random sideways offset
constexpr float DEPTH_SPREAD = 0.2f;    // and its offset along the spawner's down axis

// A missing or empty list keeps the value passed in, so the defaults survive; a list of any length
// other than four is a data error.
engine::Color ReadColor(const nlohmann::json& data, const char* name, engine::Color value) {
    std::vector<float> rgba;
    engine::ReadOptionalField(data, name, rgba);
    if (rgba.empty()) return value;
    if (rgba.size() != 4) throw engine::DataError("", name, "expected [r, g, b, a]");
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

} // namespace

void Pluvik2D_Spawner::Awake() {
    // instance is an ordinary member, so each spawner points at itself unless something was
    // assigned before it woke. RunSpawner and StopSpawner act through it and do nothing while it
    // is null.
    if (!instance) instance = this;
}

// Null means there is nothing to use: the index is past the pool or the object has been destroyed.
// The object is tested before its component pointer is handed out, because that raw pointer does
// not outlive the object.
MetaballParticleClass* Pluvik2D_Spawner::DropletAt(size_t index) const {
    if (index >= _droplets.size() || !engine::IsAlive(WaterDropsObjects[index])) return nullptr;
    return _droplets[index];
}

engine::Vector2 Pluvik2D_Spawner::Down() const {
    // The spawner's local down axis in the world, mirrored along with a mirrored bath.
    auto& transform = GetTransform();
    const auto origin = transform.TransformPoint({0, 0, 0});
    const auto up = transform.TransformPoint({0, 1, 0}) - origin;
    // Normalised so that the scale of the spawner or its parents does not change the droplets'
    // speed. An axis scaled to zero has no direction, and the world's down is used instead.
    const float length = up.Magnitude();
    if (length <= 0) return {0, -1};
    return {-up.x / length, -up.y / length};
}

bool Pluvik2D_Spawner::Mirrored() const {
    auto& transform = GetTransform();
    const auto origin = transform.TransformPoint({0, 0, 0});
    const auto right = transform.TransformPoint({1, 0, 0}) - origin;
    const auto up = transform.TransformPoint({0, 1, 0}) - origin;
    // The sign of the cross product of the two transformed axes. Right (1, 0) and up (0, 1) give
    // 1; mirrored along x, right becomes (-1, 0) and the result is -1. A half turn negates both
    // axes and gives 1 again, so rotation alone does not count as mirroring.
    return right.x * up.y - right.y * up.x < 0;
}

float Pluvik2D_Spawner::GetDamage() const {
    if (!EquipmentBase || DropCount <= 0) return 0;
    const float d = EquipmentBase->GetOneWaterSpawnerDamage() / static_cast<float>(DropCount);
    // Rounding is per droplet, so the sum can differ from the gun's figure: 25 over 10 droplets is
    // 2.5 each, rounded to 3, and all ten hits together deal 30.
    return std::round(d); // halves away from zero
}

void Pluvik2D_Spawner::SetupParticles(bool spawnAfterCreated) {
    // A routine still suspended from an earlier shot sees this when it resumes and leaves before
    // touching the new pool.
    _breakLoop = true;
    const std::string holderName = _parentNameID + std::to_string(InstanceId());
    // Without a known holder, the first living droplet leads to it; failing that, an object
    // bearing this spawner's holder name is removed, so that old droplets do not stay beside the
    // new ones.
    if (!_parent && !WaterDropsObjects.empty() && engine::IsAlive(WaterDropsObjects.front()))
        _parent = WaterDropsObjects.front()->Parent();
    if (!_parent)
        if (auto* stale = engine::GameObject::Find(holderName)) engine::GameObject::Destroy(stale);
    if (auto* old = _parent.Get()) {
        old->SetActive(false); // gone now for the game; the engine frees it at the frame's end
        engine::GameObject::Destroy(old);
    }
    auto* holder = engine::GameObject::Create(holderName);
    _parent = holder;

    auto& scope = engine::Scopes::OfScene(*Owner().GetScene());
    const bool playerGun = EquipmentBase && EquipmentBase->IsPlayerWeapon();
    const int layer = engine::LayerMask::NameToLayer(playerGun ? "waterPlayer" : "waterEnemy");
    const float damage = GetDamage();
    // A negative count gives an empty pool instead of wrapping to a huge size. Both lists get the
    // same length here, and DropletAt relies on that when it uses one index for both.
    WaterDropsObjects.assign(DropCount > 0 ? DropCount : 0, nullptr);
    _droplets.assign(WaterDropsObjects.size(), nullptr);
    for (size_t i = 0; i < WaterDropsObjects.size(); ++i) {
        auto* object = scope.Instantiate(DropObject, GetGameObject());
        WaterDropsObjects[i] = object;
        object->SetLayer(layer);
        auto* droplet = object->GetComponent<MetaballParticleClass>();
        if (!droplet) throw std::logic_error("The droplet template '" + DropObject + "' has no MetaballParticleClass");
        _droplets[i] = droplet;
        droplet->SetDamage(damage);
        droplet->SetWeapon(EquipmentBase);
        droplet->Active(false);
        if (auto* body = droplet->RB()) body->SetVelocity({0, 0});
        object->SetParent(holder);
        // Set after the move to the holder, since a local scale counts relative to the current
        // parent.
        object->GetTransform().SetLocalScale({size, size, 1});
        object->SetTag(ParticlesTag);

        // The glow hangs on the visible child when the droplet has one, otherwise on the droplet
        // itself.
        auto* look = droplet->MObject ? droplet->MObject : object;
        auto* glow = look->FindChild("_glow");
        if (GlowEffect) {
            // A "_glow" child already present is reused, so a droplet never gets a second one;
            // with the effect off it is removed below.
            if (!glow) glow = engine::GameObject::Create("_glow", look);
            glow->GetTransform().SetLocalPosition({0, 0, -1});
            auto* glowRenderer = glow->GetComponent<engine::SpriteRenderer>();
            if (!glowRenderer) glowRenderer = glow->AddComponent<engine::SpriteRenderer>();
            if (auto* sprite = droplet->RENDERER()) glowRenderer->sprite = sprite->sprite;
            glowRenderer->color = GlowColor;
            glowRenderer->sortingOrder = GlowSortingOrder;
            glow->GetTransform().SetLocalScale(engine::Vector3::One() * GlowSize);
        } else if (glow) {
            engine::GameObject::Destroy(glow);
        }

        if (auto* sprite = droplet->RENDERER()) sprite->color = FillColor;
        droplet->BlendingColor = Blending;
        ApplyTrail(*droplet);
        droplet->SpawnerParent = this;
    }
    // Restore later resets DefaultCount to this number of droplets built.
    _allBallsCount = static_cast<int>(WaterDropsObjects.size());
    if (Pluvik2DEmissionType == EmissionType::ParticleSystem) {
        DropsUsed = 0;
        _spawnedDrops = 0;
    }
    if (spawnAfterCreated) Spawn(DefaultCount);
}

// Called when the pool is built and again by Prepare, so trail settings changed in between reach
// droplets sent out by the routine. A start size of 0 or less turns the trail off.
void Pluvik2D_Spawner::ApplyTrail(MetaballParticleClass& droplet) const {
    auto* trail = droplet.TRAIL();
    if (!trail) return;
    trail->startColor = trail->endColor = FillColor;
    if (TrailStartSize > 0) {
        trail->SetEnabled(true);
        trail->startWidth = TrailStartSize;
        trail->endWidth = TrailEndSize;
        trail->time = TrailDelay;
    } else {
        trail->SetEnabled(false);
    }
}

// The count is ignored: the immediate mode takes DefaultCount and the routine works towards
// DropCount.
void Pluvik2D_Spawner::Spawn(int) {
    DropsUsed = 0;
    if (DelayBetweenParticles == 0) SpawnAll();
    else StartEmission(0, true);
}

// This overload and the next go to the routine even when DelayBetweenParticles is 0; droplets then
// leave one per frame, not all at once.
void Pluvik2D_Spawner::Spawn(int, engine::Vector3) { StartEmission(0, true); }

void Pluvik2D_Spawner::Spawn(int, engine::Vector3, engine::Vector2, float delay) { StartEmission(delay, true); }

void Pluvik2D_Spawner::StartEmission(float delay, bool waiting) {
    if (_isSpawning) return; // already emitting, or emitted since the last stop
    StartRoutine(Emission(delay, waiting));
}

void Pluvik2D_Spawner::SpawnAll() {
    // The pool is built on first use. The argument is false because the release follows on the
    // next line; true would call Spawn from inside and release twice.
    if (_droplets.empty()) SetupParticles(false);
    SpawnImmediate(GetTransform().Position(), initSpeed, DefaultCount);
}

void Pluvik2D_Spawner::SpawnImmediate(engine::Vector3 position, engine::Vector2 velocity, int count) {
    // Set for callers that ask IsSpawning, but not tested here: a repeated immediate shot sends
    // out whatever droplets are at rest.
    _isSpawning = true;
    if (velocity == engine::Vector2{}) velocity = initSpeed;
    // The velocity is given for a gun facing right: a mirrored gun (the enemy's) throws its water to the left.
    const float facing = Mirrored() ? -1.0f : 1.0f;
    const engine::Vector2 down = Down();
    // Down turned by a quarter: down (0, -1) gives side (1, 0).
    const engine::Vector2 side{-down.y, down.x};
    int emitted = 0;
    for (size_t i = 0; i < _droplets.size(); ++i) {
        // A negative count or Loop lifts the limit, and every resting droplet leaves. Droplets
        // skipped because they are still in flight do not count towards it.
        if (count >= 0 && !Loop && emitted >= count) break;
        auto* droplet = DropletAt(i);
        if (!droplet || droplet->Active()) continue;
        droplet->LifeTime = LifeTime > 0 ? LifeTime : -1;
        // The offsets scatter the droplets over a box 2.4 wide and 0.4 deep around the position,
        // turned with the spawner, so that a simultaneous release does not start from a single
        // point.
        const float across = engine::Random::Range(-SIDEWAYS_SPREAD, SIDEWAYS_SPREAD);
        const float along = engine::Random::Range(-DEPTH_SPREAD, DEPTH_SPREAD);
        droplet->GetTransform().SetPosition(position + engine::Vector3(side * across + down * along));
        droplet->Active(true);
        droplet->witinTarget = false;
        const float r = engine::Random::Range(Dispersion.x, Dispersion.y);
        // One random value goes to both components, and the sign is applied after it is added.
        // With velocity (5, 2) and r = 0.5, a mirrored gun throws at (-5.5, 2.5).
        if (auto* body = droplet->RB()) body->SetVelocity({(velocity.x + r) * facing, velocity.y + r});
        if (DynamicChanges) {
            droplet->GetTransform().SetLocalScale({size, size, 1});
            SetWaterParams(FillColor, StrokeColor, AlphaCutOff, AlphaStroke);
        }
        ++DropsUsed;
        ++emitted;
    }
}

// Must run before the droplet is activated: the fill colour is applied only to one at rest. Only
// the routine calls this; the immediate mode leaves drag, gravity, mass and collider as they are.
void Pluvik2D_Spawner::Prepare(MetaballParticleClass& droplet) {
    _canInvokeAttheEnd = true;
    droplet.LifeTime = LifeTime > 0 ? LifeTime : -1;
    auto& transform = droplet.GetTransform();
    transform.SetPosition(GetTransform().Position());
    transform.SetLocalScale({size, size, 1});
    if (auto* sprite = droplet.RENDERER(); sprite && !droplet.Active()) sprite->color = FillColor;
    SetWaterParams(FillColor, StrokeColor, AlphaCutOff, AlphaStroke);
    ApplyTrail(droplet);
    droplet.Velocity_Limiter_X = SpeedLimiterX;
    droplet.Velocity_Limiter_Y = SpeedLimiterY;
    if (auto* body = droplet.RB()) {
        // Only what differs is set: a setter may rebuild the body's mass.
        if (body->LinearDrag() != LinearDrag) body->SetLinearDrag(LinearDrag);
        if (body->AngularDrag() != AngularDrag) body->SetAngularDrag(AngularDrag);
        if (body->GravityScale() != GravityScale) body->SetGravityScale(GravityScale);
        if (body->UseAutoMass() != AutoMass) body->SetUseAutoMass(AutoMass);
        // With automatic mass on, the configured Mass is not applied. The mode is switched first,
        // so the mass is compared and set under the right one.
        if (!AutoMass && body->Mass() != Mass) body->SetMass(Mass);
        if (body->FreezeRotation() != FreezeRotation) body->SetFreezeRotation(FreezeRotation);
    }
    if (auto* collider = droplet.COLL()) {
        const auto material = collider->Material();
        if (material.friction != PhysicMat.friction || material.bounciness != PhysicMat.bounciness)
            collider->SetMaterial(PhysicMat);
        if (collider->Radius() != ColliderSize) collider->SetRadius(ColliderSize);
    }
    droplet.ScaleDown = ScaleDown;
}

engine::Routine Pluvik2D_Spawner::Emission(float delay, bool waiting) {
    if (Pluvik2DEmissionType == EmissionType::FillerCollider) {
        engine::Log::Error("You're trying spawn particles in a Filler type. You should create a water spawner instead");
        co_return;
    }
    // The first droplet stands for the whole pool, since all share one holder: if it is gone,
    // everything is rebuilt.
    if (_droplets.empty() || !DropletAt(0)) SetupParticles(false);
    co_await engine::WaitForSeconds(delay);
    _isSpawning = true;
    // Cleared only after the build above, because SetupParticles raises the flag and the loop
    // would otherwise end at its first check.
    _breakLoop = false;
    while (true) {
        for (size_t i = 0; i < _droplets.size(); ++i) {
            // Checked before each droplet, since StopSpawning or Restore may have run during the
            // wait just before. DropletAt is asked afresh for the same reason.
            if (_breakLoop) co_return;
            auto* droplet = DropletAt(i);
            if (!droplet || droplet->Active()) continue;
            Prepare(*droplet);
            droplet->Active(true);
            droplet->witinTarget = false;
            const float r = engine::Random::Range(Dispersion.x, Dispersion.y);
            // The spread changes only the speed here, not the direction: Speed 10 with Dispersion
            // (-1, 1) gives 9 to 11. Down already follows a mirrored spawner, so no facing sign is
            // needed.
            if (auto* body = droplet->RB()) body->SetVelocity(Down() * (Speed + r));
            ++DropsUsed;
            ++_spawnedDrops;
            if (waiting) {
                // Delays below a millisecond become one droplet per frame.
                if (DelayBetweenParticles < 0.001f) co_await engine::NextFrame();
                else co_await engine::WaitForSeconds(DelayBetweenParticles);
            }
        }
        // Without this wait, a pass that finds every droplet in flight would repeat forever within
        // one frame.
        co_await engine::NextFrame();
        // Tested only after a full pass, so the total can go beyond DropCount: with 10, a pass of
        // 7 followed by one of 5 ends at 12. With Loop the count starts over and only _breakLoop
        // ends the routine.
        if (_spawnedDrops >= DropCount) {
            _canInvokeAttheEnd = false;
            _spawnedDrops = 0;
            if (!Loop) co_return;
        }
    }
}

// Does not end the routine directly; it leaves at its next check of the flag. Droplets already out
// fly on, unlike in Restore.
void Pluvik2D_Spawner::StopSpawning() {
    _breakLoop = true;
    _isSpawning = false;
}

void Pluvik2D_Spawner::Restore() {
    _isSpawning = false;
    _breakLoop = true;
    for (size_t i = 0; i < _droplets.size(); ++i) {
        auto* droplet = DropletAt(i);
        if (!droplet) continue;
        if (droplet->Active()) droplet->Active(false);
        droplet->witinTarget = false;
    }
    // Reset after the loop, because droplets leaving flight lower this counter through DropLanded.
    DropsUsed = 0;
    DefaultCount = usableDropsCount = _allBallsCount;
}

ResizeQuadEffectController* Pluvik2D_Spawner::RenderQuad() {
    // A search that finds nothing is remembered too, so a quad that appears later is not picked up
    // by this spawner.
    if (!_quadSearched) {
        _quad = ResizeQuadEffectController::Find();
        _quadSearched = true;
    }
    return _quad.Get();
}

void Pluvik2D_Spawner::InvokeContactEnter2D(engine::GameObject* droplet, engine::GameObject* other) {
    if (droplet)
        if (auto* component = droplet->GetComponent<MetaballParticleClass>()) component->Active(false);
    // The droplet is already at rest when the listeners run. They must not add to or remove from
    // ContactEnterList, as that would invalidate this iteration.
    for (const auto& listener : ContactEnterList) listener(droplet, other);
}

void Pluvik2D_Spawner::SetWaterParams(engine::Color fill, engine::Color stroke, float alphaCutOff, float alphaStroke) {
    // One style serves the whole spawner; it is only stored here, for readers of Style().
    _style = {fill, stroke, alphaCutOff, alphaStroke};
}

void ReadSpawnerData(const nlohmann::json& data, Pluvik2D_Spawner& s) {
    // The template and the count have no default; every other field keeps its current value when
    // absent. The emission type is not read from the data.
    engine::ReadField(data, "DropObject", s.DropObject);
    engine::ReadField(data, "DropCount", s.DropCount);
    engine::ReadOptionalField(data, "size", s.size);
    engine::ReadOptionalField(data, "ScaleDown", s.ScaleDown);
    engine::ReadOptionalField(data, "LifeTime", s.LifeTime);
    engine::ReadOptionalField(data, "DelayBetweenParticles", s.DelayBetweenParticles);
    engine::ReadOptionalField(data, "TrailStartSize", s.TrailStartSize);
    engine::ReadOptionalField(data, "TrailEndSize", s.TrailEndSize);
    engine::ReadOptionalField(data, "TrailDelay", s.TrailDelay);
    s.FillColor = ReadColor(data, "FillColor", s.FillColor);
    s.StrokeColor = ReadColor(data, "StrokeColor", s.StrokeColor);
    engine::ReadOptionalField(data, "AlphaCutOff", s.AlphaCutOff);
    engine::ReadOptionalField(data, "AlphaStroke", s.AlphaStroke);
    engine::ReadOptionalField(data, "Blending", s.Blending);
    engine::ReadOptionalField(data, "GlowEffect", s.GlowEffect);
    s.GlowColor = ReadColor(data, "GlowColor", s.GlowColor);
    engine::ReadOptionalField(data, "GlowSize", s.GlowSize);
    engine::ReadOptionalField(data, "GlowSortingOrder", s.GlowSortingOrder);
    engine::ReadOptionalField(data, "Dispersion", s.Dispersion);
    engine::ReadOptionalField(data, "initSpeed", s.initSpeed);
    engine::ReadOptionalField(data, "Speed", s.Speed);
    engine::ReadOptionalField(data, "Friction", s.PhysicMat.friction);
    engine::ReadOptionalField(data, "Bounciness", s.PhysicMat.bounciness);
    engine::ReadOptionalField(data, "ColliderSize", s.ColliderSize);
    engine::ReadOptionalField(data, "AutoMass", s.AutoMass);
    engine::ReadOptionalField(data, "Mass", s.Mass);
    engine::ReadOptionalField(data, "LinearDrag", s.LinearDrag);
    engine::ReadOptionalField(data, "AngularDrag", s.AngularDrag);
    engine::ReadOptionalField(data, "GravityScale", s.GravityScale);
    engine::ReadOptionalField(data, "FreezeRotation", s.FreezeRotation);
    engine::ReadOptionalField(data, "SpeedLimiterX", s.SpeedLimiterX);
    engine::ReadOptionalField(data, "SpeedLimiterY", s.SpeedLimiterY);
    engine::ReadOptionalField(data, "Loop", s.Loop);
    engine::ReadOptionalField(data, "DynamicChanges", s.DynamicChanges);
    if (s.DropCount < 0) throw engine::DataError("", "DropCount", "must be 0 or more");
    s.DefaultCount = s.usableDropsCount = s.DropCount;
}

} // namespace App::Battle
