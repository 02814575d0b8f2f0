/*
 * Fills the project scope in dependency order: signals, then SDK objects and service settings,
 * then services, and last the objects made from templates. Services are bound mostly under their
 * interfaces, so consumers need not know the concrete classes. Some are built here by hand and
 * some are left to the container. The game state machine belongs to the bootstrapper and is
 * reached through it when asked for, which lets its binding stand before the bootstrapper exists.
 */
#include "startup/installers/ProjectInstaller.h"

#include <memory>

#include "battle/NameGenerator.h"
#include "battle/VorrelController.h"
#include "core/BattleSetup.h"
#include "core/SignalDeclarations.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Settings.h"
#include "engine/container/DiContainer.h"
#include "engine/container/SignalBus.h"
#include "foundation/CounterUtility.h"
#include "foundation/GameInfoService.h"
#include "foundation/SqlDataService.h"
#include "foundation/cloud/DataServiceCloudSource.h"
#include "foundation/states/GameStateMachine.h"
#include "garage/BathSetup.h"
#include "garage/WeaponSetup.h"
#include "progression/AchievementsObserver.h"
#include "progression/BattlePassUtility.h"
#include "sdk/ads/AdsMediation.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/gameservices/GameServices.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/ads/AdsHelper.h"
#include "services/ads/AdsSettings.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/zelto/ZeltoController.h"
#include "startup/GameFactory.h"
#include "startup/bootstrap/GameBootstrapper.h"
#include "ui/audio/AudioMixerController.h"
#include "ui/audio/MusicPlayer.h"
#include "ui/audio/SoundPlayer.h"
#include "ui/locale/LocaleHelper.h"

namespace CodeBase::Infrastructure::Installers {

void ProjectInstaller::InstallBindings(engine::DiContainer& container) const {
    // Signals.
    auto& signalBus = container.InstallSignalBus();
    // The signals are declared before any service or template object is made, so those can use the
    // bus from the start.
    App::Signals::DeclareAllSignals(signalBus);

    // The outside SDKs and the services' settings, for the services' Construct.
    container.BindInstance(sdk::AdsMediation::Agent());
    // These objects are obtained from the SDKs' own accessors, so the container hands out the
    // existing ones and does not create its own.
    container.BindInstance(sdk::PublisherSdk::Instance());
    container.BindInstance(engine::Settings::Load<App::Ads::AdsSettings>());

    // Services.
    container.BindMethod<GameStateMachine>(
        [](engine::DiContainer& c) -> GameStateMachine& { return c.Resolve<GameBootstrapper>().StateMachine(); });
    // Bound under the interface alone. The service still has to be given its data helper and
    // signal bus, which BootstrapState::Enter does through Initialize before it reads any stored
    // value.
    container.BindInstance<IDataService>(std::make_shared<SqlDataService>());
    container.BindInstance<Zelto::Base::IZeltoService>(
        std::make_shared<Zelto::Base::ZeltoController>(sdk::PublisherSdk::Instance(), sdk::GameServices::Get()));
    container.BindSingle<CounterUtility>();
    container.BindSingle<App::ICloudDataSource, App::DataServiceCloudSource>();
    container.BindInstance<IGameInfoService>(std::make_shared<GameInfoService>());
    // The factory is made by hand, so its dependencies have to be supplied by the explicit Inject
    // call below. Whatever it asks for must already be bound at that point, including the
    // game-wide settings records.
    auto gameFactory = std::make_shared<GameFactory>();
    container.BindInstance<IGameFactory>(gameFactory);
    container.Inject(*gameFactory);
    // The settings are loaded while the arguments are evaluated, so a file that fails to load
    // stops the installation here, before the bootstrapper is made.
    container.BindInstance<App::Analytics::IAnalytics>(
        std::make_shared<App::Analytics::AnalyticsHelper>(sdk::AnalyticsSdk::Instance(), sdk::PublisherSdk::Instance(),
                                                          engine::Settings::Load<App::Analytics::AnalyticsSettings>()));
    container.BindInstance<App::Achievements::IAchievementObserver>(
        std::make_shared<App::Achievements::AchievementsObserver>());
    container.BindSingle<App::Dialogs::BattlePass::BattlePassUtility>();
    // Forwards the interface to the BattlePassUtility bound just above, so code asking for either
    // type shares one object and its state.
    container.BindMethod<App::Dialogs::BattlePass::IBattlePassState>(
        [](engine::DiContainer& scope) -> App::Dialogs::BattlePass::IBattlePassState& {
            return scope.Resolve<App::Dialogs::BattlePass::BattlePassUtility>();
        });

    // The bootstrapper, and the ads component on it, which the chests' and the battle's videos use.
    auto& gameBootstrapper = container.BindTemplateNow<GameBootstrapper>(bootstrapper);
    // The ads component is created by the bootstrapper's template, so it can be bound only after
    // that template has been instantiated. If the field is null, no AdsHelper is bound.
    if (gameBootstrapper.AdsHelper) container.BindInstance(*gameBootstrapper.AdsHelper);

    // Audio.
    container.BindTemplateNow<Library::Audio::AudioMixerController>(mixerController);
    container.BindTemplateNow<Library::Audio::MusicPlayer>(musicPlayer);
    container.BindTemplateNow<Library::Audio::SoundPlayer>(soundPlayer);

    // Helpers.
    container.BindTemplateNow<Library::Locale::LocaleHelper>(localeHelper);
}

} // namespace CodeBase::Infrastructure::Installers
