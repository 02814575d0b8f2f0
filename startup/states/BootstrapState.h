#pragma once
#include "engine/container/InjectedServices.h"
#include "foundation/states/IState.h"

namespace engine {
class SignalBus;
class Transform;
} // namespace engine
namespace Library::Data {
class DataHelper;
}
namespace App::Ads {
class AdsHelper;
}
namespace App::Analytics {
class IAnalytics;
}
namespace App::Achievements {
class IAchievementObserver;
struct TaskSetup;
} // namespace App::Achievements
namespace App::Tutorial {
class TutorialController;
}
namespace Zelto::Base {
class IZeltoService;
}

namespace CodeBase::Infrastructure {
class GameStateMachine;
class IDataService;
class SceneLoader;
} // namespace CodeBase::Infrastructure

namespace CodeBase::Infrastructure::States {

// The first state: loads the stored state, waits for consent on the first start, starts the
// publisher SDK, the task observer, the tutorial's starter kit and the ads, and loads the first
// scene. The rest of start-up runs once per process, however often consent is reported.
// It is made with the scene loader like the other states but loads through LoadLevelState.
class BootstrapState : public IState {
public:
    static constexpr const char* Initial = "Initial";
    static constexpr const char* GDPR_ACCEPTED = "GDPR_ACCEPTED";

    BootstrapState(SceneLoader& sceneLoader, Library::Data::DataHelper& dataHelper, App::Ads::AdsHelper& adsHelper,
                   engine::Transform* consentParent, App::Tutorial::TutorialController& tutorialController);
    void Construct(GameStateMachine& gameStateMachine, IDataService& dataService, engine::SignalBus& signalBus,
                   App::Achievements::IAchievementObserver& achievementObserver,
                   const App::Achievements::TaskSetup& taskSetup, App::Analytics::IAnalytics& analytics,
                   Zelto::Base::IZeltoService& zeltoService);

    void Enter() override;
    void Exit() override {}

private:
    void OnConsentAccepted();
    void RunStartup();

    Library::Data::DataHelper& _dataHelper;
    App::Ads::AdsHelper& _adsHelper;
    engine::Transform* _consentParent;
    App::Tutorial::TutorialController& _tutorialController;
    struct Services {
        GameStateMachine& gameStateMachine;
        IDataService& dataService;
        engine::SignalBus& signalBus;
        App::Achievements::IAchievementObserver& achievementObserver;
        const App::Achievements::TaskSetup& taskSetup;
        App::Analytics::IAnalytics& analytics;
        Zelto::Base::IZeltoService& zeltoService;
    };
    engine::InjectedServices<Services> _services;
    bool _startupRun = false;
};

} // namespace CodeBase::Infrastructure::States
