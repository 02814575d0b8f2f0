#pragma once
#include <string>

#include "battle/equipment/EquipmentBase.h"
#include "core/IGameInfoService.h"
#include "engine/physics/Collision2D.h"

namespace engine {
class ParticleSystem;
}

namespace App::Battle {

// A close weapon: it hits by touching. When its fighter charges, its colliders meet the other bath and it
// deals its attack value there, plays its hit clip and effect and knocks the other bath back. The common
// rules: the weapon's colliders take the close-weapon layer of its side; a touch of the water surface or of
// something that takes no damage deals nothing; the enemy's hit effect faces the player (not in a boss
// fight). The base handlers deal the damage unless the weapon has already hit in this action (the first-touch
// flag) and never set the flag; each weapon decides what a touch does beyond that.
class CloseDistanceWeaponBase : public engine::DerivedInjectable<CloseDistanceWeaponBase, EquipmentBase>,
                                public engine::ICollisionEnter2DHandler,
                                public engine::ITriggerEnter2DHandler {
public:
    // Template data.
    engine::ParticleSystem* closeWeaponEffect = nullptr; // the hit effect
    std::string closeAnim;                               // the hit clip
    // The template the paddle and the snake tube copy the hit effect from (the engine copies templates, not
    // objects).
    std::string closeWeaponEffectTemplate;
    // The weapon has hit during the current action.
    bool isAnimAndEffectPlayed = false;

    // The game info service is optional (without one no fight is a boss fight).
    void Construct(CodeBase::Infrastructure::IGameInfoService* gameInfoService);

    void SetupCollision(bool isPlayer) override;
    // The base start (shoot clip and sound), then the hit clip.
    void StartAction() override;
    // The base stop, then the first-touch flag cleared.
    void StopAction() override;
    // The base reset, then the first-touch flag cleared.
    void ResetWeapons() override;

    void OnCollisionEnter2D(const engine::Collision2D& collision) final;
    void OnTriggerEnter2D(engine::Collider2D& other) final;

protected:
    // The weapon's reaction to a solid or a trigger contact; both deal the contact damage here.
    virtual void OnSolidContact(engine::GameObject& other, engine::Collider2D& touched);
    virtual void OnTriggerContact(engine::GameObject& other, engine::Collider2D& touched);
    // The contact damage: nothing once the weapon has hit in this action, on the water surface or on what
    // takes no damage; otherwise the card's attack value as a close hit with a shake.
    void ContactDamage(engine::GameObject& other);
    // The hit clip and the hit effect.
    void PlayHit();
    // Knocks back the fighter above `other` (none: nothing).
    static void KnockBack(engine::GameObject& other, int force, float delay);
    static bool IsWaterSurface(const engine::GameObject& object);

    void StartCloseAction(); // the base close start, for the weapons that replace StartAction

    CodeBase::Infrastructure::IGameInfoService* _gameInfoService = nullptr;
};

// Reads a close weapon's template data: the equipment base's, then "closeAnim", "closeWeaponEffectTemplate"
// and "colliders" (each a box on
// the weapon's own object, where its contacts reach the weapon: "size", optional "position" and "trigger",
// default true), and the hit effect child "Effect" with its particle system.
void ReadCloseWeaponData(const nlohmann::json& data, CloseDistanceWeaponBase& weapon);

} // namespace App::Battle
