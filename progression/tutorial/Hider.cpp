/*
 * Turns a tap on the speech view into the completion of the current tutorial step, at once or
 * after a delay, then fires what the step now current needs. Construct must run before any tap,
 * since the injected pointers are used unchecked. The current step is read afresh on the tap, when
 * the delay ends and in the broadcast, so no stage relies on an earlier answer.
 */
#include "progression/tutorial/Hider.h"

#include "core/Signals.h"
#include "core/TutorialAttribute.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "progression/tutorial/TutorialRows.h"

namespace App::Tutorial {

using Step = TutorialStepType;

void Hider::Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService,
                      Analytics::IAnalytics& analytics) {
    _signalBus = &signalBus;
    _dataService = &dataService;
    _analytics = &analytics;
}

void Hider::OnPointerClick(engine::PointerEventData&) {
    // Hide is public and can be cleared from outside; _clicked is not, so a second tap still does
    // nothing after Hide is reset.
    if (Hide || _clicked) return;
    Hide = true;
    _clicked = true;
    const Step tapped = _dataService->GetTutorialCurrentStep();
    if (!RowOf(tapped).NeedDelayAfterClick()) {
        CompleteTutorialStep();
        return;
    }
    // The component may be destroyed or the step completed some other way during the wait, hence
    // the Ref and the step captured by value. Without the comparison, the late call would complete
    // whichever step came next.
    engine::DelayedCall(DELAY_AFTER_CLICK, [self = engine::Ref<Hider>(this), tapped] {
        if (self && self->_dataService->GetTutorialCurrentStep() == tapped) self->CompleteTutorialStep();
    });
}

void Hider::CompleteTutorialStep() {
    _signalBus->Fire<Signals::CompleteTutorialSignal>();
    _signalBus->Fire<Signals::BattleTutorialSignal>();
    // Comes last because it reads the current step again and must see the one that follows the
    // completed step.
    TutorialBroadcast();
}

void Hider::TutorialBroadcast() {
    const bool inMain = engine::SceneManager::Get().ActiveScene().Name() == MAIN_SCENE;
    const auto pointAt = [this](bool freeMergePlace) {
        // The flag is true for MERGE_POINTER_1 alone.
        _signalBus->Fire(Signals::TutorialSendTargetSignal{freeMergePlace});
    };
    switch (_dataService->GetTutorialCurrentStep()) {
    case Step::READY_BUTTON_HELP: _signalBus->Fire<Signals::TutorialViewPointerSignal>(); break;
    // In the main scene this step is completed here, without a tap of its own, before the next
    // speech is requested.
    case Step::AFTER_WIN:
        if (!inMain) break;
        _signalBus->Fire<Signals::CompleteTutorialSignal>();
        _signalBus->Fire<Signals::ShowTutorialSignal>();
        break;
    case Step::FIRST_CHEST:
        if (inMain) _signalBus->Fire<Signals::ShowTutorialSignal>();
        break;
    case Step::OPEN_CHEST: _signalBus->Fire<Signals::ChestTutorialSignal>(); break;
    case Step::FIRST_WEAPON_POINTER:
    case Step::AUTO_BUILD_POINTER_HELP:
        if (inMain) pointAt(false);
        break;
    case Step::CLOSE_WEAPON_COLLECTION_DIALOG_POINTER_HELP:
        _signalBus->Fire<Signals::AutoBuildTutorSignal>();
        pointAt(false);
        break;
    case Step::FIRST_BATH_POINTER:
    case Step::TAKE_CHEST_POINTER_HELP:
    case Step::MERGE_OPEN_DIALOG:
    case Step::BOSS_POINTER: pointAt(false); break;
    case Step::OPEN_CHEST_POINTER_HELP: _signalBus->Fire<Signals::OpenChestsForTutor>(); break;
    case Step::OPEN_CHEST_ON_LOCATION:
        _analytics->SendEvent("tutor_new_chest_complete");
        _signalBus->Fire<Signals::ChestOnLocationTutorSignal>();
        _dataService->SetExtensionUnlock(Extension::BATTLE_PASS, true);
        _dataService->SetExtensionUnlock(Extension::ACHIEVEMENTS, true);
        break;
    case Step::MERGE_POINTER_1: pointAt(true); break;
    default: break;
    }
}

} // namespace App::Tutorial
