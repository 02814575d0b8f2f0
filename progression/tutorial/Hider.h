#pragma once
#include "core/IDataService.h"
#include "core/TutorialStepType.h"
#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "engine/ui/PointerEvents.h"
#include "services/analytics/IAnalytics.h"

namespace App::Tutorial {

// The speech view's tap catcher: a tap completes the current step (on TAKE_CHEST_HELP 2 s after
// the tap, in real time) and tells the scene what the step that has just become current needs.
// A catcher completes at most one step. A delayed completion completes the step it was started
// for, or nothing when that step is no longer current by then.
class Hider : public engine::Component, public engine::Injectable<Hider>, public engine::IPointerClickHandler {
public:
    static constexpr float DELAY_AFTER_CLICK = 2.0f;
    static constexpr const char* MAIN_SCENE = "Main";

    void Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService,
                   Analytics::IAnalytics& analytics);

    void OnPointerClick(engine::PointerEventData& data) override;
    void CompleteTutorialStep();
    void TutorialBroadcast();

    bool Hide = false;

private:
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    Analytics::IAnalytics* _analytics = nullptr;
    bool _clicked = false;
};

} // namespace App::Tutorial
