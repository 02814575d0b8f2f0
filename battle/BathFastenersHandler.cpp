/*
 * Runs one side's bath in a fight: its pending one-action item, its reactions to hits, its
 * floating height, the glue booster and the ending. An item enters through AddOneActionEquipment
 * and leaves either through ResetOneActionWeapons, which takes it back, or
 * ActivateOneActionWeapons, which starts it. Hits, bombs, the glue throw and victory all play on
 * track 0 of the same skeleton, so the latest one replaces what was playing. CreateEndBattleEffect
 * ends the height keeping done by FixedUpdate.
 */
#include "battle/BathFastenersHandler.h"

#include "battle/IEquipment.h"
#include "battle/VorrelController.h"
#include "battle/VorrelStatsHandler.h"
#include "battle/fasteners/Fastener.h"
#include "core/ICardInfo.h"
#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/container/Scopes.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "garage/CardCharactaristicsUtils.h"
#include "garage/WeaponSetup.h"
#include "garage/card/Card.h"
#include "garage/card/CardStateHandler.h"
#include "ui/effects/VorrItemsDOFader.h"

namespace App::Battle {
namespace {

// One way of the tint: a hit takes 0.1 s to reach the colour and 0.1 s to return, 0.2 s in all.
constexpr float HIT_TINT_SECONDS = 0.1f;
constexpr float END_CALLBACK_SECONDS = 1;
constexpr float FLOAT_RETURN_RATE = 8; // per second: a bath pushed off its height is back within about half a second

// Tweens the skeleton's red, green and blue to the colour's, each in its own tween.
void TintSkeleton(engine::SkeletonAnimation& skeleton, engine::Color to, float duration) {
    // Alpha is not written, so a tint does not disturb the skeleton's transparency.
    auto* s = &skeleton;
    engine::TweenValue<float>([s] { return s->skeletonColor.r; }, [s](float v) { s->skeletonColor.r = v; }, to.r,
                              duration)
        ->SetTarget(skeleton);
    engine::TweenValue<float>([s] { return s->skeletonColor.g; }, [s](float v) { s->skeletonColor.g = v; }, to.g,
                              duration)
        ->SetTarget(skeleton);
    engine::TweenValue<float>([s] { return s->skeletonColor.b; }, [s](float v) { s->skeletonColor.b = v; }, to.b,
                              duration)
        ->SetTarget(skeleton);
}

// Tweens the whole colour, alpha included, and returns the tween so that the caller can chain the
// way back to its completion.
engine::TweenPtr TintSprite(engine::SpriteRenderer& sprite, engine::Color to, float duration) {
    auto* s = &sprite;
    auto tween = engine::TweenValue<engine::Color>([s] { return s->color; }, [s](engine::Color c) { s->color = c; }, to,
                                                   duration);
    tween->SetTarget(sprite);
    return tween;
}

} // namespace

engine::Transform* BathFastenersHandler::BathFastener::GetParent() const {
    return parent ? &parent->GetTransform() : nullptr;
}

void BathFastenersHandler::Construct(engine::SignalBus& signalBus, Library::Audio::SoundPlayer* soundPlayer) {
    _signalBus = &signalBus;
    _soundPlayer = soundPlayer;
    // The factory injects the bath after making it, enabled: the hub listens from here then.
    if (Owner().ActiveInHierarchy() && Enabled()) ListenToBoosters();
}

void BathFastenersHandler::Awake() {
    _fader = GetComponent<Library::Effects::VorrItemsDOFader>();
    vorrelController = Owner().GetComponentInParent<VorrelController>();
}

void BathFastenersHandler::OnEnable() { ListenToBoosters(); }

void BathFastenersHandler::ListenToBoosters() {
    // Before Construct there is no bus, so a call from OnEnable does nothing and Construct makes
    // up for it. The flag stops a second subscription when both calls find a bus.
    if (!_signalBus || _boostersHeard) return;
    _boostersHeard = true;
    _signalBus->Subscribe<Signals::ActivateBoosterSignal>(
        *this, [this](const Signals::ActivateBoosterSignal& signal) { ThrowFastenerBlocker(signal); });
}

void BathFastenersHandler::OnDisable() {
    if (!_boostersHeard) return;
    // Cleared so that the next OnEnable subscribes again.
    _boostersHeard = false;
    _signalBus->Unsubscribe<Signals::ActivateBoosterSignal>(*this);
}

bool BathFastenersHandler::IsPlayerSide() const { return Owner().Layer() == engine::LayerMask::NameToLayer("Player"); }

engine::Rigidbody2D* BathFastenersHandler::BathRigidbody() const { return bathRigidbody.Get(); }

engine::GameObject* BathFastenersHandler::GetForOneActionTarget() const { return OneActionBombTarget.Get(); }

void BathFastenersHandler::ResetFasteners() {
    _fasteners.clear();
    parentsForWeapons.clear();
}

engine::Transform* BathFastenersHandler::GetFastenerByType(SetupsScript::WeaponType type) const {
    // The first entry of the type decides, even if its parent is null and a later entry has one.
    for (const auto& entry : parentsForWeapons)
        if (entry.TYPE() == type) return entry.GetParent();
    return nullptr;
}

engine::Transform*
BathFastenersHandler::GetFastenerTransformByWeaponActionType(SetupsScript::WeaponActionType actionType) const {
    // A one-action bomb has a target of its own; the other action types aim at the bath's body.
    // Either can be unset, so callers must expect null.
    if (actionType == SetupsScript::WeaponActionType::ONE_ACTION_BOMB) {
        auto* target = OneActionBombTarget.Get();
        return target ? &target->GetTransform() : nullptr;
    }
    auto* body = bathRigidbody.Get();
    return body ? &body->GetTransform() : nullptr;
}

// Null when no controller was found above the bath; callers check before they touch attack or
// mana.
VorrelStatsHandler* BathFastenersHandler::Stats() const {
    return vorrelController ? vorrelController->GetVorrelInfo().Stats() : nullptr;
}

// oneActionWeapons is a plain pointer and cannot tell that its object was destroyed. The reference
// to the object can, so ask here and do not read the pointer directly.
IEquipment* BathFastenersHandler::PendingItem() const { return _pendingObject.Get() ? oneActionWeapons : nullptr; }

::Card* BathFastenersHandler::PendingCard() const { return cardsOneAction.Get(); }

void BathFastenersHandler::AddOneActionEquipment(IEquipment& equipment, ::Card* cardObject) {
    // Takes the replaced item's attack off the side's total: with 50 in all and 20 for that item,
    // 30 remain. This must come before the reset, which clears the card info it reads. The new
    // item's attack is not added here.
    if (PendingItem() && _pendingCardInfo) {
        auto* stats = Stats();
        const auto kind = static_cast<SetupsScript::WeaponType>(_pendingCardInfo->GetCardType());
        if (stats)
            stats->CurrentAttackPointProperty(
                stats->CurrentAttackPointProperty() -
                SetupsScript::CardCharactaristicsUtils().GetAttackValueByLevel(_pendingCardInfo->GetLevel(), kind));
    }
    ResetOneActionWeapons();
    oneActionWeapons = &equipment;
    _pendingObject = equipment.GetObject();
    cardsOneAction = cardObject;
    // Held apart from the card, so that the mana can be returned even when the card object is
    // gone.
    _pendingCardInfo = cardObject ? cardObject->GetCardInfo() : nullptr;
}

void BathFastenersHandler::ResetOneActionWeapons() {
    // With nothing pending, no card comes back and no mana is returned, so a repeated call changes
    // nothing.
    if (!PendingItem()) return;
    engine::GameObject::Destroy(_pendingObject.Get());
    oneActionWeapons = nullptr;
    _pendingObject.Reset();
    auto* card = cardsOneAction.Get();
    if (card) {
        if (card->Owner().Parent()) card->Owner().SetAsFirstSibling();
        // The player's card is back in the hand; the enemy's card slot stays as its tactics left it.
        if (IsPlayerSide()) {
            card->Owner().SetActive(true);
            if (auto* state = card->CardStateHandlerProperty()) state->SetCardUsed(false);
        }
    }
    auto* stats = Stats();
    // Gives back the card's price: 3 mana and a card of 2 make 5. The attack total is left alone;
    // AddOneActionEquipment adjusts it when one item replaces another.
    if (stats && _pendingCardInfo && _weaponSetup)
        if (const auto* view =
                _weaponSetup->Get(static_cast<SetupsScript::WeaponType>(_pendingCardInfo->GetCardType())))
            stats->CurrentManaPoint(stats->CurrentManaPoint() + view->Mana);
    cardsOneAction.Reset();
    _pendingCardInfo.reset();
}

void BathFastenersHandler::ActivateOneActionWeapons() {
    auto* item = PendingItem();
    // Cleared before the item starts, so it is no longer pending while it acts: a reset from then
    // on neither destroys it nor returns its mana. The card stays set, and PendingCard still gives
    // it.
    oneActionWeapons = nullptr;
    _pendingObject.Reset();
    if (item) item->StartAction();
}

void BathFastenersHandler::RotateWaves() {
    if (auto* object = waves.Get()) {
        auto& transform = object->GetTransform();
        auto scale = transform.LocalScale();
        // Mirrors the waves left to right; a second call turns them back.
        scale.x = -scale.x;
        transform.SetLocalScale(scale);
    }
}

// The listener in HitEffect compares with this animation name, so change both together.
void BathFastenersHandler::VictoryAnim() { SetVorrAnimation("win_anim", true, false); }

void BathFastenersHandler::TakeBombAnim() {
    if (!vorr) return;
    vorr->SetAnimation(0, "take_bomb", false);
    vorr->AddAnimation(0, "waiting", true, 0.05f);
}

void BathFastenersHandler::SetVorrAnimation(const std::string& animationName, bool loop, bool randDelay) {
    _currentAnimation = animationName;
    if (vorr)
        if (auto* entry = vorr->SetAnimation(0, animationName, loop); entry && randDelay)
            entry->delay = engine::Random::Range(0.0f, 1.0f);
    // The new animation replaces a running take_damage, so the next hit is free to play it again.
    isAnimationVorrPlay = false;
}

void BathFastenersHandler::HitEffect(bool needShake) {
    // A hit during a shake is dropped whole, tint and animation included. Without a shake the flag
    // is cleared at once below, and hits in quick succession each get their tint.
    if (isShakePlaying) return;
    isShakePlaying = true;
    if (needShake && !Owner().Children().empty()) {
        auto shake =
            engine::TweenShakePosition(Owner().Children().front()->GetTransform(), 0.1f, {0.1f, 0.05f, 0}, 10, 0, true);
        shake->SetLoops(2);
        shake->OnComplete([this] { isShakePlaying = false; });
        // A killed shake may not complete, and a flag left set would block later hits. The kill
        // can come after the bath is gone, hence the reference in place of this.
        shake->OnKill([self = engine::Ref<BathFastenersHandler>(this)] {
            if (auto* hub = self.Get()) hub->isShakePlaying = false;
        });
    } else {
        isShakePlaying = false;
    }

    if (vorr) TintSkeleton(*vorr, color, HIT_TINT_SECONDS);
    if (bathRenderer) {
        auto* skeleton = vorr;
        auto* sprite = bathRenderer;
        // Both ways back start once the sprite has reached the colour, so that the two directions
        // do not write the same colour at the same time. The skeleton may be destroyed during the
        // tint, so it is checked again.
        TintSprite(*bathRenderer, color, HIT_TINT_SECONDS)->OnComplete([sprite, skeleton] {
            TintSprite(*sprite, engine::Color{}, HIT_TINT_SECONDS);
            if (engine::IsAlive(skeleton)) TintSkeleton(*skeleton, engine::Color{}, HIT_TINT_SECONDS);
        });
    }

    if (!isAnimationVorrPlay && vorr) {
        isAnimationVorrPlay = true;
        vorr->SetAnimation(0, "take_damage", false);
        _hitListener = vorr->AddCompleteListener([this](engine::TrackEntry&) {
            // Victory may have taken the track over from the hit; going on would put idle in its
            // place.
            if (vorr->CurrentAnimation(0) == "win_anim") return;
            // Removed before idle starts, so that the end of idle does not run this again.
            vorr->RemoveCompleteListener(_hitListener);
            isAnimationVorrPlay = false;
            vorr->SetAnimation(0, "idle", false);
        });
    }
}

void BathFastenersHandler::FixedUpdate() {
    auto* body = bathRigidbody.Get();
    if (!body || _sinking) return;
    const auto at = body->Position();
    // The height to keep is the one at the first physics step with a body, so the bath must be in
    // place by then.
    if (!_floatHeightTaken) {
        _floatHeight = at.y;
        _floatHeightTaken = true;
    }
    const auto velocity = body->Velocity();
    // The speed grows with the distance: at a height of 2, a bath pushed down to 1.5 rises at 4
    // and one lifted to 2.25 sinks at 2. Sideways speed is kept.
    const float rise = (_floatHeight - at.y) * FLOAT_RETURN_RATE;
    if (velocity.y != rise) body->SetVelocity({velocity.x, rise});
}

void BathFastenersHandler::CreateEndBattleEffect(std::function<void()> callback) {
    // From here FixedUpdate leaves the body alone; otherwise it would pull the sinking bath back
    // to its height.
    _sinking = true;
    if (_animation && !_animation->Clips().empty()) _animation->Play(_animation->Clips().front().name);
    if (_soundPlayer)
        _soundPlayer->PlaySound("underwater_bath_01", Library::Audio::SoundPlayer::MasterMixerGroup::SFX, 0.8f);
    if (!effectEndTemplate.empty()) {
        auto* effect = engine::Scopes::OfScene(*Owner().GetScene()).Instantiate(effectEndTemplate);
        effect->GetTransform().SetPosition(GetTransform().Position() + engine::Vector3{0, -0.6f, 0});
    }
    if (_fader) _fader->DOFadeVorr(0.35f, 1.5f, 0.25f);
    for (auto* fastener : _fasteners)
        if (auto* equipment = fastener->GetCurrentEquipment()) equipment->StopAnimation();
    callbackEndBattle = std::move(callback);
    engine::DelayedCall(END_CALLBACK_SECONDS, [this] {
        if (callbackEndBattle) callbackEndBattle();
    })->SetTarget(*this);
}

// The delayed end call captures this and has the bath as its target, so it is killed here. A bath
// destroyed within that second does not call back.
void BathFastenersHandler::OnDestroy() { engine::KillTweens(this); }

void BathFastenersHandler::ThrowFastenerBlocker(const Signals::ActivateBoosterSignal& signal) {
    if (signal.BoosterType != Boosters::BoosterType::BLOCK_FASTENER || signal.IsUsed || !IsPlayerSide() || !vorr)
        return;
    // Listening starts before the animation, so that its throw event cannot be missed. The glue is
    // made at that event, not when the booster is used.
    _glueListener =
        vorr->AddEventListener([this](engine::TrackEntry& entry, const std::string& name) { ThrowGlue(entry, name); });
    vorr->SetAnimation(0, "throw_bomb", false);
    vorr->AddAnimation(0, "idle", false, 0);
}

void BathFastenersHandler::ThrowGlue(engine::TrackEntry&, const std::string& eventName) {
    if (eventName != "throw") return;
    auto* glue = engine::Scopes::OfScene(*Owner().GetScene()).Instantiate(glueTemplate, GetGameObject());
    // Made with the bath's object, then detached so that it flies free of the bath's movement.
    glue->SetParent(nullptr);
    if (auto* body = glue->GetComponent<engine::Rigidbody2D>()) {
        body->SetSimulated(true);
        body->AddForce({132, 124});
    }
    // One throw for each use: later throw events of the skeleton must not make more glue. Events
    // with other names return above and keep the listener.
    if (vorr) vorr->RemoveEventListener(_glueListener);
}

void BathFastenersHandler::ActivateBlockFastenerBooster() {
    std::vector<Fastener*> attack;
    for (auto* mount : _fasteners) {
        // Mounts that are not a Fastener are passed over, as are those whose action is not an
        // attack.
        auto* fastener = dynamic_cast<Fastener*>(mount);
        if (!fastener) continue;
        const auto type = fastener->GetActionType();
        if (type == SetupsScript::WeaponActionType::ATTACK_LONG_DISTANCE ||
            type == SetupsScript::WeaponActionType::ATTACK_CLOSE_DISTANCE)
            attack.push_back(fastener);
    }
    // Nothing to block; the draw below needs at least one entry. With three entries it picks index
    // 0, 1 or 2, since the upper bound is left out.
    if (attack.empty()) return;
    attack[engine::Random::Range(0, static_cast<int>(attack.size()))]->BlockFastener();
}

} // namespace App::Battle
