#include "progression/TutorialController.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/container/SignalBus.h"
#include "core/IDataService.h"
#include "core/Signals.h"
#include "core/TutorialAttribute.h"
#include "services/analytics/IAnalytics.h"
#include "core/utils/ReflectionUtils.h"

namespace App::Tutorial {

namespace {
const TutorialAttribute& RowOf(TutorialStepType step) {
    const auto* row = Library::Utils::ReflectionUtils::GetAttribute<TutorialAttribute>(step);
    if (!row) throw std::logic_error("the tutorial step " + engine::EnumName(step) + " has no attribute row");
    return *row;
}
} // namespace

void TutorialController::Construct(CodeBase::Infrastructure::IDataService& dataService,
                                   Analytics::IAnalytics& analytics, engine::SignalBus& signalBus) {
    _dataService = &dataService;
    _analytics = &analytics;
    _signalBus = &signalBus;
}

void TutorialController::Setup() {
    current = _dataService->GetTutorialCurrentStep();
    if (current == TutorialStepType::NONE) {
        SetEnabled(false); // hear nothing from now on, not only from the end of the frame
        engine::GameObject::Destroy(this);
        return;
    }
    if (current == TutorialStepType::TUTORIAL_BATTLE) {
        SendEvent("tutor_game_start");
        current = TutorialStepType::SHOOT_HIM;
    }
}

void TutorialController::Show() {
    const TutorialAttribute& row = RowOf(current);
    if (!row.NeedVorrDialog()) return;
    SendEvent(row.AmplitudeStartEvent());
}

void TutorialController::CompleteStep() {
    const TutorialAttribute& row = RowOf(current);
    _dataService->SetTutorialStepComplete(current);
    if (current == TutorialStepType::MERGE_POINTER_2) {
        _dataService->SetExtensionUnlock(Extension::MERGE_TUTOR_END, true);
        SendEvent("tutor_merge_complete");
    }
    if (current != TutorialStepType::TUTORIAL_BATTLE) SendEvent(row.AmplitudeCompleteEvent());
    current = row.NextStep();
    _dataService->SetTutorialCurrentStep(current);
}

void TutorialController::SetSubStep(const Signals::SetTutorialStepSignal& signal) {
    current = signal.StepType;
    _dataService->SetTutorialCurrentStep(current);
}

void TutorialController::OnEnable() {
    if (!_signalBus) return;
    _signalBus->Subscribe<Signals::ShowTutorialSignal>(*this, [this] { Show(); });
    _signalBus->Subscribe<Signals::CompleteTutorialSignal>(*this, [this] { CompleteStep(); });
    _signalBus->Subscribe<Signals::SetTutorialStepSignal>(
        *this, [this](const Signals::SetTutorialStepSignal& signal) { SetSubStep(signal); });
}

void TutorialController::OnDisable() {
    if (!_signalBus) return;
    _signalBus->Unsubscribe<Signals::ShowTutorialSignal>(*this);
    _signalBus->Unsubscribe<Signals::CompleteTutorialSignal>(*this);
    _signalBus->Unsubscribe<Signals::SetTutorialStepSignal>(*this);
}

void TutorialController::SendEvent(const std::string& eventName) {
    if (!eventName.empty()) _analytics->SendEvent(eventName);
}

} // namespace App::Tutorial
