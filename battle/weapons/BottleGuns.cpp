/*
 * Turns clip events into pooled bottles in flight for two guns. While a template is read, the
 * muzzles are created and the clips checked against them, so a wrong index fails at loading. In
 * battle each "ShootBottle" event takes a bottle from the pool, places it at its muzzle, turns it
 * like the look object, launches it with the card's damage and puts it on the gun's projectile
 * layer. The guns differ in how they aim and in the muzzle flash.
 */
#include "battle/weapons/BottleGuns.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/effects/EffectPool.h"
#include "battle/weapons/Projectile.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/JsonFields.h"
#include "engine/graphics/ParticleSystem.h"

namespace App::Battle {
namespace {

constexpr float BOTTLE_SCALE = 0.65f;

// A bottle from the pool at the muzzle, or null (logged) for a muzzle outside the list or an empty pool.
Projectile* TakeBottle(const std::vector<engine::GameObject*>& muzzles, int index, const engine::GameObject& gun) {
    // Checked again at each shot, because ShootBottle is public and can be called with an index
    // that no clip check has seen.
    if (index < 0 || index >= static_cast<int>(muzzles.size())) {
        engine::Log::Error("ShootBottle(" + std::to_string(index) + ") on '" + gun.Name() + "': it has " +
                           std::to_string(muzzles.size()) + " muzzles");
        return nullptr;
    }
    auto* object = EffectPool::Instance().GetBottle().Obtain();
    auto* bottle = object ? object->GetComponent<Projectile>() : nullptr;
    if (!bottle) return nullptr;
    // The world position is copied and the bottle is not made a child of the muzzle here, so the
    // gun's later movement does not carry it along by way of the muzzle.
    object->GetTransform().SetPosition(muzzles[index]->GetTransform().Position());
    return bottle;
}

// Refuses a clip event of `function` whose muzzle index is not one of `count`.
void CheckMuzzleEvents(const engine::Animation& animation, const std::string& function, size_t count) {
    // Valid indices run from 0 to count - 1: with 3 muzzles, 0 and 2 pass while -1 and 3 throw.
    // With no muzzles, any such event is refused.
    for (const auto& clip : animation.Clips())
        for (const auto& event : clip.events)
            if (event.functionName == function &&
                (event.intParameter < 0 || static_cast<size_t>(event.intParameter) >= count))
                throw engine::DataError("", "clips",
                                        "the clip '" + clip.name + "' calls " + function + "(" +
                                            std::to_string(event.intParameter) + ") but there are " +
                                            std::to_string(count) + " muzzles");
}

std::vector<engine::GameObject*> AddMuzzles(engine::GameObject& root, const nlohmann::json& data) {
    std::vector<engine::GameObject*> muzzles;
    std::vector<engine::Vector2> places;
    engine::ReadField(data, "muzzles", places);
    for (const auto& at : places) {
        // The size is read before the push, so the first child is "Muzzle0" and each number equals
        // the index that clip events use.
        auto* muzzle = engine::GameObject::Create("Muzzle" + std::to_string(muzzles.size()), &root);
        muzzle->GetTransform().SetLocalPosition({at.x, at.y, 0});
        muzzles.push_back(muzzle);
    }
    return muzzles;
}

// The muzzles and the bottle's look (only its rotation is used); returns the look.
template <class Gun>
engine::GameObject* ReadGun(const nlohmann::json& data, Gun& gun) {
    // The order matters: the clip check dereferences _animation and needs the final muzzle count,
    // so the equipment data and the muzzles come before it.
    ReadEquipmentData(data, gun);
    gun.parents = AddMuzzles(gun.Owner(), data);
    CheckMuzzleEvents(*gun._animation, "ShootBottle", gun.parents.size());
    auto* look = engine::GameObject::Create("BottleLook", &gun.Owner());
    // The look only lends its rotation to the bottles, so it is kept inactive.
    look->SetActive(false);
    return look;
}

} // namespace

void ReadBottleGunData(const nlohmann::json& data, BottleMachineGun& gun) {
    gun.bottle = ReadGun(data, gun);
    gun._system = engine::GameObject::Create("MuzzleFlash", &gun.Owner())->AddComponent<engine::ParticleSystem>();
}

void ReadBottleGunData(const nlohmann::json& data, TubeGun& gun) { gun._bottle = ReadGun(data, gun); }

// An attack value of 12 gives 2.4 and so 2 damage, 12.5 gives 2.5 and so 3, and a positive value
// below 2.5 gives 0.
int64_t BottleDamage(float attackValue) { return static_cast<int64_t>(std::round(attackValue / 5.0)); }

void BottleMachineGun::ShootBottle(int index) {
    auto* shot = TakeBottle(parents, index, Owner());
    if (!shot) return;
    auto& transform = shot->GetTransform();
    if (bottle) transform.SetRotation(bottle->GetTransform().Rotation());
    // The direction is scaled by the force: 2 × 8 = 16 and 0.45 × 8 = 3.6. For the enemy the force
    // is negative, which turns x round, and y is negated beforehand so that it still comes out as
    // 3.6.
    shot->Setup({2, isPlayer ? 0.45f : -0.45f, 0}, isPlayer ? 8.0f : -8.0f, 26, GetDamage());
    PlayParticle();
    transform.SetLocalScale(engine::Vector3::One() * BOTTLE_SCALE);
    // Set on every shot, since guns of both sides draw from the same pool and a bottle may come
    // back from the other side.
    shot->Owner().SetLayer(ProjectileLayer());
}

void BottleMachineGun::PlayParticle() {
    if (_system) _system->Play();
}

void BottleMachineGun::StopParticle() {
    if (_system) _system->Stop();
}

bool BottleMachineGun::OnAnimationEvent(const engine::AnimationEvent& event) {
    // Events handled here answer true; any other name goes to the base class, whose answer is
    // passed on.
    if (event.functionName == "ShootBottle") ShootBottle(event.intParameter);
    else if (event.functionName == "PlayParticle") PlayParticle();
    else if (event.functionName == "StopParticle") StopParticle();
    else return LongDistanceWeaponBase::OnAnimationEvent(event);
    return true;
}

void TubeGun::ShootBottle(int index) {
    auto* shot = TakeBottle(parents, index, Owner());
    if (!shot) return;
    Bottle = shot;
    if (_bottle) shot->GetTransform().SetLocalRotation(_bottle->GetTransform().LocalRotation());
    // Here the side's sign goes into the direction and the force stays positive. Muzzle 0 gives x
    // = 1.5 and 1.5 × 6.5 = 9.75, muzzle 2 gives 1.3 and 8.45; the enemy's x is the negative of
    // these, and y is 1.15 × 6.5 = 7.475 for all.
    const float x = isPlayer ? ChangingForceXValue(index) : -ChangingForceXValue(index);
    shot->Setup({x, 1.15f, 0}, 6.5f, 0, GetDamage());
    shot->Owner().SetLayer(ProjectileLayer());
}

bool TubeGun::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName != "ShootBottle") return LongDistanceWeaponBase::OnAnimationEvent(event);
    ShootBottle(event.intParameter);
    return true;
}

} // namespace App::Battle
