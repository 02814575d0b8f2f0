/*
 * Drives a fighter's bath through its entry, charge and way back by steering a physics body along
 * a curve. StartVorrel, GoToVorr and GoToStart start a move through Move, set the callback for its
 * end and switch the water effect by signal; the routine DoPhysicalMove then steers at each
 * physics step and runs the callback last. Routine handle, way back and callback are shared state:
 * a move that replaces another inherits its callback unless the caller sets a new one.
 * StopMoveRoutine relies on this to resume the way home with its action.
 */
#include "battle/VorrelMoverHandler.h"

#include <algorithm>
#include <cmath>

#include "battle/BathFastenersHandler.h"
#include "battle/IFastener.h"
#include "battle/IVorrel.h"
#include "battle/VorrelInfo.h"
#include "core/ICardInfo.h"
#include "core/Signals.h"
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/container/SignalBus.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/runtime/IRoutineRunner.h"
#include "ui/audio/SoundPlayer.h"

namespace App::Battle {

using SetupsScript::WeaponType;

namespace {
engine::GameObject* ObjectOf(engine::Transform* transform) { return transform ? &transform->Owner() : nullptr; }
} // namespace

VorrelMoverHandler::VorrelMoverHandler(engine::Rigidbody2D* rigidbody, const engine::AnimationCurve* curve,
                                       const engine::AnimationCurve* curve1, VorrelInfo& vorrelInfo,
                                       VorrelInfo& another, CodeBase::Infrastructure::IRoutineRunner* runner,
                                       engine::SignalBus& signalBus)
    : _runner(runner), _vorrelInfo(vorrelInfo), _rigidbody2D(rigidbody), Curve(curve), Curve1(curve1),
      anotherVorr(&another), _signalBus(signalBus) {
    // The points are looked up once, so the creature logic must already be in the bundle; without
    // it they stay empty, and the entry and the way back make no move.
    if (auto& vorrel = vorrelInfo.Vorrel) {
        startPoint = ObjectOf(vorrel->GetStartPoint());
        BattlePoint = ObjectOf(vorrel->GetBattlePoint());
        zeroPoint = ObjectOf(vorrel->GetEndBattlePoint());
    }
    // The scene's one sound player, as the bath hears its swims.
    _soundPlayer = engine::GameObject::FindObjectOfType<Library::Audio::SoundPlayer>();
}

void VorrelMoverHandler::StartVorrel() {
    _curveCurrent = Curve1;
    if (_runner && zeroPoint && startPoint) {
        const auto from = zeroPoint->GetTransform().Position();
        const auto to = startPoint->GetTransform().Position();
        Move({from.x, from.y}, {to.x, to.y}, DURATION + 0.7f, Curve1, 0);
    }
    callback = [this] { FireMoveEffect(true); };
    SetIdle();
    FireMoveEffect(false);
}

void VorrelMoverHandler::GoToVorr() {
    const bool a = _vorrelInfo.Vorrel && _vorrelInfo.Vorrel->CanMove();
    const bool b = anotherVorr->Vorrel && anotherVorr->Vorrel->CanMove();
    if (!_rigidbody2D) return;
    _curveCurrent = Curve;
    // At the end of the charge the first fastener with a SHOWER card is activated and the search
    // stops, so a second such card is not activated here.
    callback = [this] {
        auto* hub = _vorrelInfo.BathFastenersHandler.Get();
        if (!hub) return;
        for (auto* fastener : hub->GetFasteners()) {
            auto card = fastener->GetCard();
            if (card && card->GetCardType() == static_cast<int>(WeaponType::SHOWER)) {
                fastener->ActivateWeapon(ActivationState::CLOSE_DISTANCE);
                return;
            }
        }
    };
    if (!a) {
        FireMoveEffect(false);
        return;
    }
    // When both charge, each takes one second to its own battle point; a lone charger waits one
    // second, then takes two to the place where the enemy's bath was at this call.
    if (b) {
        if (BattlePoint) {
            const auto to = BattlePoint->GetTransform().Position();
            Move(BodyPosition(), {to.x, to.y}, 1.0f, Curve, 0);
        }
    } else if (auto* hub = anotherVorr->BathFastenersHandler.Get(); hub && hub->BathRigidbody()) {
        Move(BodyPosition(), hub->BathRigidbody()->Position(), 2.0f, Curve, 1.0f);
    }
    FireMoveEffect(false);
}

void VorrelMoverHandler::GoToStart(std::function<void()> action) {
    callback = [this, action] {
        if (action) action();
        FireMoveEffect(true);
    };
    if (_rigidbody2D && startPoint) {
        _curveCurrent = Curve1;
        // A fighter able to charge takes 1.1 s back with Curve1, another one 0.55 s with Curve.
        if (_vorrelInfo.Vorrel && _vorrelInfo.Vorrel->CanMove()) {
            GoHome({DURATION, Curve1});
            FireMoveEffect(false);
        } else {
            GoHome({DURATION * 0.5f, Curve});
            // A fighter that did not charge comes back without the resting-water effect; the
            // action is still run once it is back.
            callback = action;
        }
    }
    SetIdle();
}

void VorrelMoverHandler::GoHome(WayBack wayBack) {
    const auto to = startPoint->GetTransform().Position();
    Move(BodyPosition(), {to.x, to.y}, wayBack.duration, wayBack.curve, 0);
    // Stored after Move, because Move clears it.
    _wayBack = wayBack;
}

void VorrelMoverHandler::EndBattle(std::function<void()> endCallback) {
    if (_runner) _runner->StopAllRoutines();
    if (auto* body = _rigidbody2D.Get()) body->SetMass(15);
    FireMoveEffect(false);
    if (auto* hub = _vorrelInfo.BathFastenersHandler.Get()) hub->CreateEndBattleEffect(std::move(endCallback));
}

void VorrelMoverHandler::StopMoveRoutine(int impulseForce, float) {
    // Read before StopMove, which clears the routine handle and so makes IsMoving false. The
    // callback is left alone, so a resumed way back still runs it.
    const auto wayBack = IsMoving() ? _wayBack : std::nullopt;
    StopMove();
    auto* body = _rigidbody2D.Get();
    if (!body) return;
    // The player's layer is pushed towards negative x, others towards positive: an impulse of 3
    // gives a force of -30 or 30.
    const float d = body->Owner().Layer() == engine::LayerMask::NameToLayer("Player") ? -1.0f : 1.0f;
    body->AddForce({static_cast<float>(impulseForce) * 10.0f * d, 0});
    // A push does not cancel the way back after a fight: the bath heads home again from where it was
    // struck, so that every round starts with it at its start point.
    if (wayBack && startPoint) GoHome(*wayBack);
}

// True during a move's delay too, since its routine is already running.
bool VorrelMoverHandler::IsMoving() const { return _moverRoutine.IsRunning(); }

void VorrelMoverHandler::Move(engine::Vector2 start, engine::Vector2 end, float duration,
                              const engine::AnimationCurve* curve, float delay) {
    // Leaving before StopMove means that a call unable to start a move does not break off the
    // running one.
    if (!_runner || !curve) return;
    StopMove();
    _wayBack.reset();
    _moverRoutine = _runner->StartRoutine(DoPhysicalMove(weak_from_this(), start, end, duration, curve, delay));
}

void VorrelMoverHandler::StopMove() {
    if (_runner && _moverRoutine.IsRunning()) {
        _runner->StopRoutine(_moverRoutine);
        HaltDrive();
    }
    _moverRoutine = {};
}

void VorrelMoverHandler::HaltDrive() {
    if (auto* body = _rigidbody2D.Get()) body->SetVelocity({0, body->Velocity().y});
}

// The weak pointer is locked anew at each step and released before the wait, so a waiting routine
// neither keeps the mover alive nor uses one that is gone. The duration must be above zero, as it
// is divided by.
engine::Routine VorrelMoverHandler::DoPhysicalMove(std::weak_ptr<VorrelMoverHandler> self, engine::Vector2 start,
                                                   engine::Vector2 end, float duration,
                                                   const engine::AnimationCurve* curve, float delay) {
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    if (auto mover = self.lock(); mover && mover->_soundPlayer)
        mover->_soundPlayer->PlaySound("bath_swimm_01", Library::Audio::SoundPlayer::MasterMixerGroup::SFX, 0.1f);
    // A bath held up by the other bath falls behind its curve; it catches up no faster than this, so
    // that it pushes the other bath along instead of flinging it off when they come apart.
    const float limit = std::max(CATCH_UP * std::abs(end.x - start.x) / duration, MIN_TOP_SPEED);
    // The limit for 4 units in 2 s is 3 * 4 / 2 = 6; for 1 unit in 1 s that would be 3, so the
    // floor of 5 applies.
    float elapsed = 0;
    while (elapsed <= duration) {
        auto mover = self.lock();
        if (!mover) co_return;
        auto* body = mover->_rigidbody2D.Get();
        if (!body) co_return;
        const float step = engine::Time::Get().FixedDeltaTime();
        // The curve is read one step ahead, because the speed set now acts over the coming step.
        const float c = std::clamp(curve->Evaluate((elapsed + step) / duration), 0.0f, 1.0f);
        // From 0 to 4 with c at 0.5, a body at 1.9 and a step of 0.02 s, this gives (2 - 1.9) /
        // 0.02 = 5.
        const float speed = (start.x + (end.x - start.x) * c - body->Position().x) / step;
        body->SetVelocity({std::clamp(speed, -limit, limit), 0});
        elapsed += step;
        mover.reset();
        co_await engine::WaitForFixedUpdate();
    }
    auto mover = self.lock();
    if (!mover) co_return;
    // Cleared before the callback, so that a move started there does not stop the very routine
    // that is running it.
    mover->_moverRoutine = {};
    mover->_wayBack.reset();
    // A move held up short of its point ends with the speed it was driven at to catch up; the bath
    // would keep it, and nothing but the water's drag would slow it.
    if (auto* body = mover->_rigidbody2D.Get(); body && std::abs(body->Position().x - end.x) > REACHED)
        mover->HaltDrive();
    // Taken out and emptied before the call, so that it runs once and may itself install the
    // callback of a next move.
    if (auto done = std::move(mover->callback)) {
        mover->callback = nullptr;
        done();
    }
}

engine::Vector2 VorrelMoverHandler::BodyPosition() const {
    auto* body = _rigidbody2D.Get();
    return body ? body->Position() : engine::Vector2{};
}

void VorrelMoverHandler::FireMoveEffect(bool show) { _signalBus.Fire(Signals::MoveEffectSignal{show}); }

void VorrelMoverHandler::SetIdle() {
    if (auto* hub = _vorrelInfo.BathFastenersHandler.Get()) hub->SetVorrAnimation("idle", true, true);
}

} // namespace App::Battle
