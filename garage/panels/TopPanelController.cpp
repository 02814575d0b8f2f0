/*
 * Wires the two buttons to their dialogs and keeps the task mark in step with the stored tasks.
 * The mark is computed at start and again on each AchieveSignal heard while the panel is enabled.
 * Construct has to run before Start, since CheckNotify reads the data service.
 */
#include "garage/panels/TopPanelController.h"

#include <algorithm>

#include "core/Signals.h"
#include "engine/GameObject.h"

namespace Library::CanvasNamespace {

void TopPanelController::Construct(Dialogs::DialogsContainer& dialogHelper, App::Analytics::IAnalytics& analytics,
                                   engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService) {
    _dialogHelper = &dialogHelper;
    _analytics = &analytics;
    _signalBus = &signalBus;
    _dataService = &dataService;
}

void TopPanelController::Awake() {
    SetupButton(Settings, [this] { ShowSettings(); });
    SetupButton(AchievementButton, [this] { ShowAchievements(); });
}

void TopPanelController::OnEnable() { Subscribe(); }

void TopPanelController::Start() {
    Subscribe(); // a screen built before it was injected woke without its bus
    CheckNotify();
}

void TopPanelController::OnDisable() {
    // The flag is set only once a bus exists, so _signalBus is not null here.
    if (_subscribed) _signalBus->Unsubscribe<App::Signals::AchieveSignal>(*this);
    _subscribed = false;
}

void TopPanelController::Subscribe() {
    // Both OnEnable and Start come here: the flag keeps the second call from adding another
    // handler, and a null bus leaves the work to a later call.
    if (_subscribed || !_signalBus) return;
    _signalBus->Subscribe<App::Signals::AchieveSignal>(*this, [this] { CheckNotify(); });
    _subscribed = true;
}

void TopPanelController::ShowSettings() {
    _analytics->SendEvent("ui_settings_show");
    _dialogHelper->ShowSettingsDialog();
}

void TopPanelController::ShowAchievements() { _dialogHelper->ShowAchievementsDialog(); }

void TopPanelController::CheckNotify() {
    if (!taskNotify) return;
    const auto tasks = _dataService->GetTasks();
    const bool waiting = tasks && tasks->TaskCollection.HasList() &&
                         std::any_of(tasks->TaskCollection.begin(), tasks->TaskCollection.end(),
                                     [](const auto& task) { return task->isCompleted; });
    taskNotify->SetActive(waiting);
}

} // namespace Library::CanvasNamespace
