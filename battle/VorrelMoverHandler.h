#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class AnimationCurve;
class GameObject;
class Rigidbody2D;
class SignalBus;
class Transform;
} // namespace engine
namespace CodeBase::Infrastructure {
class IRoutineRunner;
}
namespace Library::Audio {
class SoundPlayer;
}

namespace App::Battle {

struct VorrelInfo;

// Moves one fighter's bath body between its points: in from the zero point at the start, forward
// to the battle point or onto the enemy for close-distance fights, back to the start point after a
// fight. A move never sets the position: at every physics step it sets the body's horizontal
// velocity so that the body reaches the point the curve prescribes for that step, so contacts keep
// being resolved, at no more than a few times the move's mean speed (a bath held up by the other one
// pushes it along rather than flinging it off), and a move that is stopped or ends short of its point
// leaves the body at rest. A new move stops the one running; the mover's callback runs once, when the
// latest move ends by time (not when it is stopped).
class VorrelMoverHandler : public std::enable_shared_from_this<VorrelMoverHandler> {
public:
    static constexpr float DURATION = 1.1f;
    // A move's top speed, in multiples of its mean speed (the curves' steepest pace is 2), and at least
    // MIN_TOP_SPEED (world units a second), so that a short move still makes up for a push.
    static constexpr float CATCH_UP = 3.0f;
    static constexpr float MIN_TOP_SPEED = 5.0f;
    // How near its point a move must end to count as arrived (world units).
    static constexpr float REACHED = 0.05f;

    // The start, battle and zero points come from the own creature logic.
    VorrelMoverHandler(engine::Rigidbody2D* rigidbody, const engine::AnimationCurve* curve,
                       const engine::AnimationCurve* curve1, VorrelInfo& vorrelInfo, VorrelInfo& anotherVorr,
                       CodeBase::Infrastructure::IRoutineRunner* runner, engine::SignalBus& signalBus);

    // The entry: from the zero point to the start point in 1.8 s.
    void StartVorrel();
    // The close-distance charge: to the battle point when both charge, else onto the enemy's bath.
    void GoToVorr();
    // Back to the start point; the action runs when the fighter is back.
    void GoToStart(std::function<void()> action);
    // The fighter sinks: every routine of the battle's runner stops, the bath gets heavy and the
    // hub's sinking exit runs the callback.
    void EndBattle(std::function<void()> callback);
    // Stops the move (its callback is not run) and pushes the bath back, away from the middle. The way
    // back after a fight is not given up: it starts again from where the bath was struck, callback and all.
    void StopMoveRoutine(int impulseForce, float delay);

    bool IsMoving() const;
    const engine::AnimationCurve* CurveCurrent() const { return _curveCurrent; }

private:
    static engine::Routine DoPhysicalMove(std::weak_ptr<VorrelMoverHandler> self, engine::Vector2 start,
                                          engine::Vector2 end, float duration, const engine::AnimationCurve* curve,
                                          float delay);
    // How the way back after a fight goes: its length and curve.
    struct WayBack {
        float duration;
        const engine::AnimationCurve* curve;
    };
    // From wherever the bath is to its start point.
    void GoHome(WayBack wayBack);
    void Move(engine::Vector2 start, engine::Vector2 end, float duration, const engine::AnimationCurve* curve,
              float delay);
    void StopMove();
    // The body keeps none of the speed a stopped or held-up move drove it at.
    void HaltDrive();
    engine::Vector2 BodyPosition() const;
    void FireMoveEffect(bool show);
    void SetIdle();

    CodeBase::Infrastructure::IRoutineRunner* _runner;
    // The side's points (held by their objects).
    engine::Ref<engine::GameObject> startPoint;
    engine::Ref<engine::GameObject> BattlePoint;
    engine::Ref<engine::GameObject> zeroPoint;
    VorrelInfo& _vorrelInfo;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    const engine::AnimationCurve* Curve;
    const engine::AnimationCurve* Curve1;
    const engine::AnimationCurve* _curveCurrent = nullptr;
    VorrelInfo* anotherVorr;
    engine::RoutineHandle _moverRoutine;
    std::optional<WayBack> _wayBack; // while the running move is the way back
    std::function<void()> callback;
    engine::SignalBus& _signalBus;
    engine::Ref<Library::Audio::SoundPlayer> _soundPlayer;
};

} // namespace App::Battle
