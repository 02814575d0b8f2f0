#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/WeaponActionType.h"
#include "core/WeaponType.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "ui/audio/SoundPlayer.h"

class Card;
class ICardInfo;
namespace engine {
class Animation;
class GameObject;
class Rigidbody2D;
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
struct TrackEntry;
} // namespace engine
namespace App::SetupsScript {
struct WeaponSetup;
}
namespace App::Signals {
struct ActivateBoosterSignal;
}
namespace Library::Effects {
class VorrItemsDOFader;
}

namespace App::Battle {

class IEquipment;
class IFastener;
class VorrelController;
class VorrelStatsHandler;

// The mount hub on every bath template: the bath's mounts in the author's order, its body, the creature's
// skeleton and the special parents of some weapon kinds. It keeps the side's pending bath item (a bomb or a
// heal item waiting for the fight), plays the bath's hit flash and shake and the creature's animations, the
// sinking at the end of a battle, and carries out the block-fastener booster: the player's creature throws
// glue that blocks one random attack mount of the enemy's bath. The bath floats: every physics step brings it
// back to the height it first stood at (a hit or a ram pushes it sideways, never under the water), until it
// sinks at the end of a battle.
class BathFastenersHandler : public engine::Component, public engine::Injectable<BathFastenersHandler> {
public:
    struct BathFastener {
        SetupsScript::WeaponType _type = SetupsScript::WeaponType::NONE;
        engine::GameObject* parent = nullptr;
        SetupsScript::WeaponType TYPE() const { return _type; }
        engine::Transform* GetParent() const;
    };

    // Editor data.
    std::vector<BathFastener> parentsForWeapons;
    std::vector<IFastener*> _fasteners; // the mounts (components of the bath template), in the author's order
    engine::SkeletonAnimation* vorr = nullptr;
    engine::SpriteRenderer* bathRenderer = nullptr;
    engine::Ref<engine::Rigidbody2D> bathRigidbody;
    const SetupsScript::WeaponSetup* _weaponSetup = nullptr;
    std::string effectEndTemplate;
    engine::GameObject* lineRendererEndPos = nullptr;
    engine::Ref<engine::GameObject> waves;
    engine::GameObject* parentForBelt = nullptr;
    engine::Animation* _animation = nullptr;
    engine::Color color{1, 0.45f, 0.45f, 1};
    std::string glueTemplate;

    // Set by the fighter: the other fighter's bath body, the target of this side's bombs.
    engine::Ref<engine::GameObject> OneActionBombTarget;

    void Construct(engine::SignalBus& signalBus, Library::Audio::SoundPlayer* soundPlayer);

    const SetupsScript::WeaponSetup* Setup() const { return _weaponSetup; }
    engine::SkeletonAnimation* GetSkeletonAnimations() const { return vorr; }
    const std::vector<IFastener*>& GetFasteners() const { return _fasteners; }
    engine::GameObject* GetParentForBelt() const { return parentForBelt; }
    engine::GameObject* GetForOneActionTarget() const;
    engine::GameObject* GetLineRendererEndPos() const { return lineRendererEndPos; }
    engine::Rigidbody2D* BathRigidbody() const;
    void SetForOneActionBomb(engine::GameObject* target) { OneActionBombTarget = target; }
    // Clears the mounts and the special parents.
    void ResetFasteners();

    // The special parent of the first entry of that kind, or null.
    engine::Transform* GetFastenerByType(SetupsScript::WeaponType type) const;
    // The other fighter's bath body for bombs, the own bath body otherwise.
    engine::Transform* GetFastenerTransformByWeaponActionType(SetupsScript::WeaponActionType actionType) const;

    // Makes the item the side's pending bath item for the next fight. An item already pending is given back
    // first: the attack its card added is taken off and ResetOneActionWeapons runs.
    void AddOneActionEquipment(IEquipment& equipment, ::Card* cardObject);
    // Gives the pending item back: its object destroyed, its card's mana refunded, the player's card shown in
    // the hand again (first in its row). Nothing when no item is pending.
    void ResetOneActionWeapons();
    IEquipment* PendingItem() const;
    ::Card* PendingCard() const;
    // If an item is pending: it acts, and no item is pending any more (its card stays known).
    void ActivateOneActionWeapons();

    void RotateWaves();
    void VictoryAnim();
    void TakeBombAnim();
    void SetVorrAnimation(const std::string& animationName, bool loop, bool randDelay);
    // The animation last asked for on track 0.
    const std::string& CurrentAnimation() const { return _currentAnimation; }
    // The hit flash, with a shake of the bath when asked; a hit during a running shake does nothing, one
    // during the hit animation flashes without restarting it.
    void HitEffect(bool needShake);
    // The loser's exit: the sinking animation and sound, the sinking effect, the creature fading, every mounted
    // weapon stopped; the callback 1 s later in real time (on the tween clock, not on the battle's routine
    // runner, which the sinking stops). The callback is dropped when the bath goes first.
    void CreateEndBattleEffect(std::function<void()> callback);

    void ThrowFastenerBlocker(const Signals::ActivateBoosterSignal& signal);
    void ThrowGlue(engine::TrackEntry& entry, const std::string& eventName);
    // Blocks one attack mount, chosen uniformly among the long- and close-distance ones.
    void ActivateBlockFastenerBooster();

    bool IsShakePlaying() const { return isShakePlaying; }
    bool IsAnimationVorrPlay() const { return isAnimationVorrPlay; }

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool IsPlayerSide() const;
    VorrelStatsHandler* Stats() const;
    void ListenToBoosters();

    Library::Effects::VorrItemsDOFader* _fader = nullptr;
    VorrelController* vorrelController = nullptr;
    bool isShakePlaying = false;
    bool isAnimationVorrPlay = false;
    bool _floatHeightTaken = false;
    float _floatHeight = 0;
    bool _sinking = false;
    IEquipment* oneActionWeapons = nullptr;
    engine::Ref<engine::GameObject> _pendingObject; // the pending item's object: it may go before the item acts
    engine::Ref<::Card> cardsOneAction;
    std::shared_ptr<ICardInfo> _pendingCardInfo; // the pending card's record (its widget may be gone)
    engine::SignalBus* _signalBus = nullptr;
    Library::Audio::SoundPlayer* _soundPlayer = nullptr;
    std::function<void()> callbackEndBattle;
    std::string _currentAnimation;
    uint64_t _glueListener = 0;
    bool _boostersHeard = false;
    uint64_t _hitListener = 0;
};

} // namespace App::Battle
