#pragma once
#include "core/IDataService.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "garage/panels/AbstractPanelController.h"
#include "services/analytics/IAnalytics.h"
#include "ui/dialogs/DialogsContainer.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace Library::CanvasNamespace {

// The top panel: the settings and the achievements, and the mark shown while a task waits for its
// prize to be claimed.
class TopPanelController : public AbstractPanelController, public engine::Injectable<TopPanelController> {
public:
    // Editor fields.
    engine::Button* Settings = nullptr;
    engine::Button* AchievementButton = nullptr;
    engine::GameObject* taskNotify = nullptr;

    void Construct(Dialogs::DialogsContainer& dialogHelper, App::Analytics::IAnalytics& analytics,
                   engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService);

    void ShowSettings();
    void ShowAchievements();
    // The mark: shown while some stored task is completed, hidden otherwise and without tasks.
    void CheckNotify();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Subscribe();

    bool _subscribed = false;
    Dialogs::DialogsContainer* _dialogHelper = nullptr;
    App::Analytics::IAnalytics* _analytics = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
};

} // namespace Library::CanvasNamespace
