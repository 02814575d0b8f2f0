#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "core/IDataService.h"
#include "core/TutorialStepType.h"
#include "services/analytics/IAnalytics.h"

namespace App::Signals {
struct SetTutorialStepSignal;
}

namespace App::Tutorial {

// Runs the tutorial's step script for the whole run: it keeps the step it works on, completes it
// when told and makes the next one current. The scenes decide when a step is due and fire the
// tutorial signals; while enabled the controller hears ShowTutorialSignal, CompleteTutorialSignal
// and SetTutorialStepSignal. The speech view and the pointers belong to the tutorial's screens.
class TutorialController : public engine::Component, public engine::Injectable<TutorialController> {
public:
    void Construct(CodeBase::Infrastructure::IDataService& dataService, Analytics::IAnalytics& analytics,
                   engine::SignalBus& signalBus);

    // Called last in start-up. With no step current (NONE) the tutorial is over: the controller
    // removes itself and hears nothing more. At TUTORIAL_BATTLE it sends "tutor_game_start" and
    // works on the next step, SHOOT_HIM, which is stored only when that step completes.
    void Setup();
    // Sends the current step's start event when the step speaks to the player.
    void Show();
    // Marks the current step complete, sends its events and makes its next step current (stored).
    void CompleteStep();
    void SetSubStep(const Signals::SetTutorialStepSignal& signal);

    TutorialStepType Current() const { return current; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Events without a name are not sent: the steps that need none have an empty name.
    void SendEvent(const std::string& eventName);

    TutorialStepType current = TutorialStepType::NONE;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    Analytics::IAnalytics* _analytics = nullptr;
    engine::SignalBus* _signalBus = nullptr;
};

} // namespace App::Tutorial
