#include "startup/states/BootstrapState.h"

#include "engine/Log.h"
#include "core/IDataService.h"
#include "foundation/states/FirstScene.h"
#include "foundation/states/GameStateMachine.h"
#include "foundation/states/LoadLevelState.h"
#include "core/IAchievementObserver.h"
#include "progression/TutorialController.h"
#include "services/ads/AdsHelper.h"
#include "services/gdpr/Service/GdprService.h"
#include "services/zelto/IZeltoService.h"

namespace CodeBase::Infrastructure::States {

BootstrapState::BootstrapState(SceneLoader&, Library::Data::DataHelper& dataHelper, App::Ads::AdsHelper& adsHelper,
                               engine::Transform* consentParent, App::Tutorial::TutorialController& tutorialController)
    : _dataHelper(dataHelper),
      _adsHelper(adsHelper),
      _consentParent(consentParent),
      _tutorialController(tutorialController) {}

void BootstrapState::Construct(GameStateMachine& gameStateMachine, IDataService& dataService,
                               engine::SignalBus& signalBus,
                               App::Achievements::IAchievementObserver& achievementObserver,
                               const App::Achievements::TaskSetup& taskSetup, App::Analytics::IAnalytics& analytics,
                               Zelto::Base::IZeltoService& zeltoService) {
    _gameStateMachine = &gameStateMachine;
    _dataService = &dataService;
    _signalBus = &signalBus;
    _achievementObserver = &achievementObserver;
    _taskSetup = &taskSetup;
    _analytics = &analytics;
    _zeltoService = &zeltoService;
}

void BootstrapState::Enter() {
    _dataService->Initialize(_dataHelper, *_signalBus);
    if (_dataService->GetLong(GDPR_ACCEPTED) == 1) {
        RunStartup();
        return;
    }
    auto& consent = Vantrel::GDPR::Logic::Service::GdprService::Instance();
    consent.Accepted().AddListener([this] { OnConsentAccepted(); });
    consent.ShowGdpr(_consentParent);
}

void BootstrapState::OnConsentAccepted() {
    // Consent may be reported again (a later accept of another view); start-up runs once.
    if (_startupRun) return;
    RunStartup();
    _dataService->SetLong(GDPR_ACCEPTED, 1);
}

void BootstrapState::RunStartup() {
    _startupRun = true;
    engine::Log::Info("[ZELTO] ____ INITIALIZE");
    _zeltoService->Initialize(*_dataService);
    engine::Log::Info("[ACHIEVES] ____ SETUP");
    _achievementObserver->Setup(*_dataService, *_signalBus, *_taskSetup, *_analytics);
    engine::Log::Info("[TUTOR] ____ SETUP");
    _dataService->SetTutorialSetOfEquipment();
    engine::Log::Info("[ADS] ____ SETUP");
    _adsHelper.InitAds(true);
    engine::Log::Info("[LOAD] ____ LOADS_CENE");
    _gameStateMachine->Enter<LoadLevelState, std::string>(SceneOfTutorialStep(_dataService->GetTutorialCurrentStep()));
    _tutorialController.Setup();
}

} // namespace CodeBase::Infrastructure::States
