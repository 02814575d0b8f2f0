/*
 * Drives a water gun's shots through its animation and builds the gun from its data. StartAction
 * only plays the shoot clip; the clip's "Shoot" events reach OnAnimationEvent, which calls Shoot
 * to start the spawners and show the effects. StopAction halts the spawners, and only then can one
 * that emits through its routine fire again.
 */
#include "battle/water/WaterUsedWeaponBase.h"

#include <nlohmann/json.hpp>

#include "battle/water/Pluvik2D_Spawner.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/JsonFields.h"
#include "engine/physics/LayerMask.h"
#include "garage/CardCharactaristicsUtils.h"
#include "ui/audio/SoundPlayer.h"

namespace App::Battle {

// The argument is ignored; the base is always told true.
void WaterUsedWeaponBase::UseWeapon(bool) { EquipmentBase::UseWeapon(true); }

void WaterUsedWeaponBase::StartAction() { PlayClip(shoot); }

// A negative index fires every spawner and shows every effect; 0 or more fires that one spawner
// and shows the first effect, whichever spawner it is.
void WaterUsedWeaponBase::Shoot(int index) {
    // The size is cast to int because, compared as unsigned, -1 would turn into a huge number and
    // be rejected. A single shot also needs an effect, since front() on an empty list is
    // undefined.
    if (index >= static_cast<int>(waterSpawner.size()) || (index >= 0 && shootEffect.empty())) {
        engine::Log::Error("Shoot(" + std::to_string(index) + ") on '" + Owner().Name() + "' names no spawner of its " +
                           std::to_string(waterSpawner.size()) + " or no effect; the shot is ignored");
        return;
    }
    // Played after the check, so an ignored shot makes no sound.
    PlaySound(shootAudio, 0.8f);
    if (index < 0) {
        for (auto* spawner : waterSpawner) spawner->Spawn();
        for (auto* effect : shootEffect) effect->SetActive(true);
        return;
    }
    waterSpawner[index]->Spawn();
    shootEffect.front()->SetActive(true);
}

void WaterUsedWeaponBase::StopAction() {
    EquipmentBase::StopAction();
    for (auto* spawner : waterSpawner) spawner->StopSpawning();
    StopEffect();
}

void WaterUsedWeaponBase::StopEffect() {
    for (auto* effect : shootEffect) effect->SetActive(false);
}

void WaterUsedWeaponBase::SetupCollision(bool isPlayer) {
    EquipmentBase::SetupCollision(isPlayer);
    const int layer = engine::LayerMask::NameToLayer(isPlayer ? "ProjectilePlayer" : "ProjectileEnemy");
    // Only the spawner objects change layer here; droplets get theirs from the gun's side when
    // SetupParticles builds them.
    for (auto* spawner : waterSpawner) spawner->Owner().SetLayer(layer);
}

// The attack is split evenly over the spawners, and each spawner splits its part over its
// droplets: attack 100 with 2 spawners gives 50, and 20 droplets then carry 2.5 each, rounded to
// 3.
float WaterUsedWeaponBase::GetOneWaterSpawnerDamage() const {
    if (waterSpawner.empty()) return 0;
    const float attack =
        static_cast<float>(SetupsScript::CardCharactaristicsUtils().GetAttackValueByLevel(level, type));
    return attack / static_cast<float>(waterSpawner.size());
}

bool WaterUsedWeaponBase::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName != "Shoot") return EquipmentBase::OnAnimationEvent(event);
    Shoot(event.intParameter);
    return true;
}

void ReadWaterGunData(const nlohmann::json& data, WaterUsedWeaponBase& gun) {
    ReadEquipmentData(data, gun);
    auto& root = gun.Owner();
    const auto& spawners = data.at("spawners");
    for (size_t i = 0; i < spawners.size(); ++i) {
        const auto& entry = spawners[i];
        try {
            auto* object = engine::GameObject::Create("Spawner" + std::to_string(i), &root);
            std::vector<float> position;
            engine::ReadOptionalField(entry, "position", position);
            // With fewer than two numbers the spawner stays where it was created; numbers after
            // the second are ignored.
            if (position.size() >= 2) object->GetTransform().SetLocalPosition({position[0], position[1], 0});
            float rotation = 0;
            engine::ReadOptionalField(entry, "rotation", rotation);
            // The rotation also aims the water, as droplets leave along the spawner's down axis.
            object->GetTransform().SetLocalRotation(rotation);
            auto* spawner = object->AddComponent<Pluvik2D_Spawner>();
            ReadSpawnerData(entry, *spawner);
            // Needed before the first shot: the droplets' damage and side come from the gun when
            // the pool is built, and without it they get damage 0 and the enemy layer.
            spawner->EquipmentBase = &gun;
            gun.waterSpawner.push_back(spawner);
        } catch (const engine::DataError& error) {
            // The index is added first and the list's name around it, so an error in the third
            // entry is located at [2] within spawners.
            throw error.InMember("[" + std::to_string(i) + "]").InMember("spawners");
        }
    }
    int effects = 0;
    engine::ReadOptionalField(data, "shootEffects", effects);
    for (int i = 0; i < effects; ++i) {
        auto* effect = engine::GameObject::Create("ShootEffect" + std::to_string(i), &root);
        // Hidden until Shoot shows it.
        effect->SetActive(false);
        gun.shootEffect.push_back(effect);
    }
    // The shoot clip's events must name what exists.
    if (!gun._animation) return;
    // The same two conditions Shoot tests, applied while loading, so a wrong clip fails here and
    // not as ignored shots in battle. With 2 spawners, index 2 is refused, while -1 passes both
    // tests because it means all.
    for (const auto& clip : gun._animation->Clips())
        for (const auto& event : clip.events) {
            if (event.functionName != "Shoot") continue;
            const int index = event.intParameter;
            if (index >= static_cast<int>(gun.waterSpawner.size()))
                throw engine::DataError("", "clips",
                                        "'" + clip.name + "' shoots spawner " + std::to_string(index) + " of " +
                                            std::to_string(gun.waterSpawner.size()));
            if (index >= 0 && gun.shootEffect.empty())
                throw engine::DataError("", "clips",
                                        "'" + clip.name + "' shoots spawner " + std::to_string(index) +
                                            " but the gun has no shoot effect");
        }
}

} // namespace App::Battle
