#pragma once
#include "engine/physics/Rigidbody2D.h"
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Rigidbody2D;
class GameObject;
class Transform;
} // namespace engine

namespace App::Battle {

class IFastener;

// On every bath template: the bath's mount hub. It knows the bath body and the bath's mounts (in
// the order every scan uses), plays the creature's animations and the sinking exit at the end of a
// battle.
class BathFastenersHandler : public engine::Component {
public:
    // Set in the editor.
    engine::Ref<engine::Rigidbody2D> bathRigidbody;
    engine::Ref<engine::GameObject> waves; // the object whose transform is mirrored
    std::vector<IFastener*> _fasteners;    // the bath's mounts (components of the bath template)

    // The other fighter's bath (its body's object): the target of thrown one-action items (set by the fighter).
    engine::Ref<engine::GameObject> OneActionBombTarget;

    engine::Rigidbody2D* BathRigidbody() const { return bathRigidbody.Get(); }
    const std::vector<IFastener*>& GetFasteners() const { return _fasteners; }

    // Mirrors the waves horizontally.
    void RotateWaves();
    // The pending bath item of this round acts; nothing is pending afterwards.
    void ActivateOneActionWeapons();
    // The sinking exit of the battle's loser: the mounted weapons stop their animations and the
    // callback runs 1 s later in real time (on the tween clock, not on the battle's routine runner,
    // which the sinking stops). The callback is dropped when the bath goes first.
    void CreateEndBattleEffect(std::function<void()> callback);
    // The creature's looping "win_anim".
    void VictoryAnim();
    // Flash and shake of a hit; without shake it stops the fighter's move.
    void HitEffect(bool needShake);
    // The creature's animation on track 0 ("idle", ...).
    void SetVorrAnimation(const std::string& animationName, bool loop, bool randDelay);
    const std::string& CurrentAnimation() const { return _currentAnimation; }

protected:
    void OnDestroy() override;

private:
    std::string _currentAnimation;
    bool isShakePlaying = false;
};

} // namespace App::Battle
