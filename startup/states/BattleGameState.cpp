/*
 * Runs one battle from entry to exit. Enter resets the session flags and starts the set-up
 * coroutine, which creates a controller, initialises it and awaits its work. Success leads to the
 * curtain's Hide and then the tutorial signal; an exception leads to another state with the
 * curtain left to that state. The controller and info handler belong to one battle: set-up makes
 * them and Exit drops them.
 */
#include "startup/states/BattleGameState.h"

#include "battle/BattleControllersHandler.h"
#include "battle/BattleStateInfoHandler.h"
#include "battle/IBattleController.h"
#include "core/BattleType.h"
#include "core/IGameInfoService.h"
#include "core/Signals.h"
#include "engine/Log.h"
#include "engine/container/SignalBus.h"
#include "foundation/scenes/LoadingCurtain.h"
#include "foundation/states/GameStateMachine.h"
#include "foundation/states/LoadLevelState.h"
#include "garage/entrance/LogoScreen.h"

namespace CodeBase::Infrastructure::States {

BattleGameState::BattleGameState(LoadingCurtain& curtain)
    : _curtain(curtain), _infoHandler(std::make_unique<App::Battle::BattleStateInfoHandler>()) {}

BattleGameState::~BattleGameState() = default;

void BattleGameState::Construct(IGameInfoService& gameInfoService, IGameFactory& gameFactory,
                                engine::SignalBus& signalBus, CounterUtility& counterUtility, IDataService& dataService,
                                engine::DiContainer& diContainer, GameStateMachine& gameStateMachine) {
    _services.Set(
        {gameInfoService, gameFactory, signalBus, counterUtility, dataService, diContainer, gameStateMachine});
}

void BattleGameState::Enter() {
    // Despite reading like a question, this call passes a value: each battle starts with false.
    _services->gameInfoService.IsEnemyCardsOpenByAds(false);
    App::Scenes::LogoScreen::isCurrentSession() = true;
    // Runs at once up to its first wait, then on the main thread as its steps complete.
    SetupBattle();
}

engine::Task<void> BattleGameState::SetupBattle() {
    const Services& s = *_services;
    try {
        // The fight's kind is read once per entry: a boss fight gives BOSS, anything else RANDOM.
        auto kind = s.gameInfoService.IsBossFight() ? App::Battle::BattleType::BOSS : App::Battle::BattleType::RANDOM;
        _battleController = App::Battle::BattleControllersHandler().GetBattleController(kind);
        // Exit leaves this pointer null, so a later entry needs a new handler before it is
        // dereferenced below.
        _infoHandler = std::make_unique<App::Battle::BattleStateInfoHandler>();
        _battleController->Init(s.gameFactory, s.signalBus, s.counterUtility, s.dataService, s.diContainer);
        // An exception thrown after the coroutine has been suspended surfaces at this await, so
        // the catch below covers the asynchronous steps as well as the immediate ones.
        co_await _battleController->SetupBattle(*_infoHandler, s.signalBus);
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
        s.gameStateMachine.Enter<LoadLevelState, std::string>(LoadLevelState::FALLBACK_SCENE);
        co_return;
    }
    // The bus is captured by reference to the object itself, not through the coroutine's locals,
    // so the callback can run after this coroutine has ended.
    _curtain.Hide([&signalBus = s.signalBus] { signalBus.Fire(App::Signals::ShowTutorialSignal{}); });
}

void BattleGameState::Exit() {
    _battleController.reset();
    _infoHandler.reset();
}

} // namespace CodeBase::Infrastructure::States
