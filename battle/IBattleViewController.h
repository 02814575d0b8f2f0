#pragma once
#include <cstdint>

namespace engine {
class AnimationCurve;
}

namespace App::Battle {

enum class AnimationType : int32_t;
class RandomBattleController;

// The battle's top view as the controllers and states see it: the round counter and label, the
// ready button and the swim curves.
class IBattleViewController {
public:
    virtual ~IBattleViewController() = default;

    // The number of the round being fought.
    virtual int RoundCount() const = 0;
    virtual void RoundCount(int count) = 0;
    virtual RandomBattleController* BattleController() const = 0;
    virtual void BattleController(RandomBattleController* controller) = 0;
    // Shows "ROUND n" and raises the round index.
    virtual void IncreaseRoundCounter() = 0;
    // Shows "CHOOSE_CARD".
    virtual void SetPreparingText() = 0;
    virtual const engine::AnimationCurve* Curve(AnimationType type) const = 0;
    // Whether the ready button responds.
    virtual void ChangeReadyButtonState(bool state) = 0;
};

} // namespace App::Battle
