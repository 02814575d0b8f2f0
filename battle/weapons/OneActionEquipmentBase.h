#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "battle/equipment/EquipmentBase.h"
#include "engine/Object.h"

namespace engine {
class Rigidbody2D;
class SkeletonAnimation;
struct TrackEntry;
} // namespace engine

namespace App::Battle {

class BathFastenersHandler;
class Pluvik2D_Spawner;

// An item used once (a bomb, a sea mine): the equip service makes it at the own bath during the preparing
// phase, the creature holds it, and the bath hub starts it when the fight reaches the bath items. It is
// destroyed when its mount would stop it.
class OneActionEquipmentBase : public EquipmentBase {
public:
    std::vector<Pluvik2D_Spawner*> waterSpawner; // template data, may be empty

    // The base set-up, then every spawner's object goes to "Player" or "Enemy" by side.
    void SetupCollision(bool isPlayer) override;
    // The pre-start clip, if any; no sound.
    void PreStartAction() override;
    // The shoot clip, if any; a kind that needs a mount moves onto the first free one of its bath (none:
    // the item is destroyed). No one-action kind of the catalogue needs a mount.
    void StartAction() override;
    // The item is destroyed if it still exists.
    void StopAction() override;
    // The creature skeleton's animation events: "throw" throws the item, once.
    void ThrowBomb(engine::TrackEntry& entry, const std::string& eventName);
    bool IsThrown() const { return _thrown; }

protected:
    // The own bath's mount hub: the fighter's, or the one above the item.
    BathFastenersHandler* OwnHub() const;
    // The creature takes the item: the hub's take animation; its skeleton is the one that throws.
    void TakeIntoHand();
    // ThrowBomb hears the skeleton's events until the throw.
    void ListenForThrow();
    // The skeleton plays "throw_bomb" once and queues "idle"; without a skeleton the item is thrown at once.
    void PlayThrow();
    // The throw: what the item does as it leaves the hand.
    virtual void OnThrow() = 0;
    // Body simulation on, the force in ordinary force mode (x mirrored for the enemy), the trail shown.
    void Launch(engine::Rigidbody2D* body, engine::Vector2 force, engine::GameObject* trail) const;
    // Counts the time since the throw; true once it passed `lifeTime`.
    bool FlewLongerThan(float lifeTime);
    void OnDestroy() override;

private:
    void StopListeningForThrow();

    engine::Ref<engine::SkeletonAnimation> _skeleton;
    uint64_t _throwListener = 0;
    bool _thrown = false;
    float _flying = 0;
};

} // namespace App::Battle
