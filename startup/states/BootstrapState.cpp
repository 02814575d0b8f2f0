/*
 * Takes the process from an unopened data store to its first scene, with consent as the gate.
 * Enter opens the store and reads the saved consent: if present, start-up runs at once, otherwise
 * it runs from the dialog's callback. Both paths meet in RunStartup, whose last steps hand control
 * to LoadLevelState and set up the tutorial controller.
 */
#include "startup/states/BootstrapState.h"

#include "core/IAchievementObserver.h"
#include "core/IDataService.h"
#include "engine/Log.h"
#include "foundation/states/FirstScene.h"
#include "foundation/states/GameStateMachine.h"
#include "foundation/states/LoadLevelState.h"
#include "progression/TutorialController.h"
#include "services/ads/AdsHelper.h"
#include "services/gdpr/Service/GdprService.h"
#include "services/zelto/IZeltoService.h"

namespace CodeBase::Infrastructure::States {

BootstrapState::BootstrapState(SceneLoader&, Library::Data::DataHelper& dataHelper, App::Ads::AdsHelper& adsHelper,
                               engine::Transform* consentParent, App::Tutorial::TutorialController& tutorialController)
    : _dataHelper(dataHelper), _adsHelper(adsHelper), _consentParent(consentParent),
      _tutorialController(tutorialController) {}

void BootstrapState::Construct(GameStateMachine& gameStateMachine, IDataService& dataService,
                               engine::SignalBus& signalBus,
                               App::Achievements::IAchievementObserver& achievementObserver,
                               const App::Achievements::TaskSetup& taskSetup, App::Analytics::IAnalytics& analytics,
                               Zelto::Base::IZeltoService& zeltoService) {
    _services.Set({gameStateMachine, dataService, signalBus, achievementObserver, taskSetup, analytics, zeltoService});
}

void BootstrapState::Enter() {
    const Services& s = *_services;
    // Must come first: the consent flag on the next line is read from this store.
    s.dataService.Initialize(_dataHelper, s.signalBus);
    if (s.dataService.GetLong(GDPR_ACCEPTED) == 1) {
        RunStartup();
        return;
    }
    auto& consent = Vantrel::GDPR::Logic::Service::GdprService::Instance();
    // The listener is added before the dialog is shown, so an acceptance reported while it opens
    // is not missed.
    consent.Accepted().AddListener([this] { OnConsentAccepted(); });
    consent.ShowGdpr(_consentParent);
}

void BootstrapState::OnConsentAccepted() {
    // Consent may be reported again (a later accept of another view); start-up runs once.
    if (_startupRun) return;
    // Consent is stored after start-up has returned. If start-up throws, the flag stays unset and
    // the next launch asks again; after a normal run the stored 1 makes the next launch skip the
    // dialog.
    RunStartup();
    _services->dataService.SetLong(GDPR_ACCEPTED, 1);
}

void BootstrapState::RunStartup() {
    const Services& s = *_services;
    // Set before the work begins, so a second consent report arriving during start-up returns
    // early.
    _startupRun = true;
    engine::Log::Info("[ZELTO] ____ INITIALIZE");
    // The services below receive the data service already initialised by Enter, so RunStartup must
    // not be called before that.
    s.zeltoService.Initialize(s.dataService);
    engine::Log::Info("[ACHIEVES] ____ SETUP");
    s.achievementObserver.Setup(s.dataService, s.signalBus, s.taskSetup, s.analytics);
    engine::Log::Info("[TUTOR] ____ SETUP");
    s.dataService.SetTutorialSetOfEquipment();
    engine::Log::Info("[ADS] ____ SETUP");
    _adsHelper.InitAds(true);
    engine::Log::Info("[LOAD] ____ LOADS_CENE");
    // The saved tutorial step selects the scene, so a player who left midway resumes in the scene
    // belonging to that step.
    s.gameStateMachine.Enter<LoadLevelState, std::string>(SceneOfTutorialStep(s.dataService.GetTutorialCurrentStep()));
    // Runs after the machine has been told to change state; the controller sits on the
    // bootstrapper's persistent object, so it outlasts the scene change.
    _tutorialController.Setup();
}

} // namespace CodeBase::Infrastructure::States
