#pragma once
#include <string>

#include "core/BattleSetup.h"
#include "core/IDataService.h"
#include "engine/Component.h"
#include "engine/container/Injectable.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
namespace Library::Timers {
class CountdownTimer;
}

// The garage's double-reward button: a rewarded video buys X2BonusDuration minutes of wall-clock
// time during which battles pay double. The end of the period is stored ("X2_REWARD_TIME", UTC
// ticks), so it runs on while the game is closed; the stored flag ("X2_REWARD_TIME_STATE"), which the
// result screens read, follows what the button shows. A running period cannot be restarted.
class IncreaseRewardHandler : public engine::Component, public engine::Injectable<IncreaseRewardHandler> {
public:
    static constexpr int64_t TICKS_PER_MINUTE = 600'000'000;

    // Editor fields.
    engine::Button* x2Reward = nullptr;
    Library::Timers::CountdownTimer* timer = nullptr;
    engine::Text* x2RewardText = nullptr;
    engine::Image* x2Icon = nullptr;
    std::string activeSprite;
    std::string notActive;
    engine::Image* adReadyIcon = nullptr;

    void Construct(CodeBase::Infrastructure::IDataService& dataService,
                   const App::SetupsScript::BattleSetup& battleSetup);

    // Shows what the stored end time says: idle when it is not after now, else running until then.
    void StartTimer();
    // Running (true) or idle (false): the timer, the button, the icon and the stored flag.
    void ResetX2RewardView(bool active);
    // What the rewarded video pays: the period starts now.
    void Reward();

protected:
    void Start() override;

private:
    void Offer();

    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    const App::SetupsScript::BattleSetup* _battleSetup = nullptr;
};
