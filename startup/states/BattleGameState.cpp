#include "startup/states/BattleGameState.h"

#include "battle/BattleControllersHandler.h"
#include "battle/BattleStateInfoHandler.h"
#include "core/BattleType.h"
#include "battle/IBattleController.h"
#include "engine/Log.h"
#include "engine/container/SignalBus.h"
#include "core/IGameInfoService.h"
#include "core/Signals.h"
#include "foundation/scenes/LoadingCurtain.h"
#include "foundation/states/GameStateMachine.h"
#include "foundation/states/LoadLevelState.h"
#include "ui/scene/LogoScreen.h"

namespace CodeBase::Infrastructure::States {

BattleGameState::BattleGameState(LoadingCurtain& curtain)
    : _curtain(curtain), _infoHandler(std::make_unique<App::Battle::BattleStateInfoHandler>()) {}

BattleGameState::~BattleGameState() = default;

void BattleGameState::Construct(IGameInfoService& gameInfoService, IGameFactory& gameFactory,
                                engine::SignalBus& signalBus, CounterUtility& counterUtility,
                                IDataService& dataService, engine::DiContainer& diContainer,
                                GameStateMachine& gameStateMachine) {
    _gameInfoService = &gameInfoService;
    _gameFactory = &gameFactory;
    _signalBus = &signalBus;
    _counterUtility = &counterUtility;
    _dataService = &dataService;
    _diContainer = &diContainer;
    _gameStateMachine = &gameStateMachine;
}

void BattleGameState::Enter() {
    _gameInfoService->IsEnemyCardsOpenByAds(false);
    App::Scenes::LogoScreen::isCurrentSession() = true;
    // Runs at once up to its first wait, then on the main thread as its steps complete.
    SetupBattle();
}

engine::Task<void> BattleGameState::SetupBattle() {
    try {
        auto kind = _gameInfoService->IsBossFight() ? App::Battle::BattleType::BOSS : App::Battle::BattleType::RANDOM;
        _battleController = App::Battle::BattleControllersHandler().GetBattleController(kind);
        _infoHandler = std::make_unique<App::Battle::BattleStateInfoHandler>();
        _battleController->Init(*_gameFactory, *_signalBus, *_counterUtility, *_dataService, *_diContainer);
        co_await _battleController->SetupBattle(*_infoHandler, *_signalBus);
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
        _gameStateMachine->Enter<LoadLevelState, std::string>(LoadLevelState::FALLBACK_SCENE);
        co_return;
    }
    _curtain.Hide([signalBus = _signalBus] { signalBus->Fire(App::Signals::ShowTutorialSignal{}); });
}

void BattleGameState::Exit() {
    _battleController.reset();
    _infoHandler.reset();
}

} // namespace CodeBase::Infrastructure::States
