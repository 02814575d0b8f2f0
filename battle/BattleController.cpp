/*
 * Builds a battle from its fighters, card hands and fight controller, then keeps it moving from
 * state to state. Init supplies the services and must come first; SetupFight then makes the
 * fighters, calls the common SetupBattle and enters the first state. After that control runs in a
 * circle: the state machine raises FinishState, NextState asks the rule for a type and the machine
 * enters it. The circle stops once the shared info handler reports the battle finished.
 */
#include "battle/BattleController.h"

#include <stdexcept>

#include "battle/BattlePoints.h"
#include "battle/BattleRule.h"
#include "battle/BattleStateInfoHandler.h"
#include "battle/BattleStateMachine.h"
#include "battle/BattleViewController.h"
#include "battle/FightingController.h"
#include "battle/ICardsHandler.h"
#include "battle/MovingAnimationCurvesContainer.h"
#include "battle/VorrelController.h"
#include "core/IGameFactory.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "foundation/runtime/RoutineRunner.h"
#include "foundation/states/TypeNames.h"

namespace App::Battle {

// Constructor and destructor are defined here because the header only forward-declares classes
// held by unique_ptr, and destroying those needs their full definitions.
BattleController::BattleController() = default;
BattleController::~BattleController() = default;

// Keeps addresses only, so the services must outlive this controller. A missing runner or view is
// not reported here; the setup steps check for them and throw.
void BattleController::Init(CodeBase::Infrastructure::IGameFactory& factory, engine::SignalBus& signalBus,
                            CodeBase::Infrastructure::CounterUtility& counterUtility,
                            CodeBase::Infrastructure::IDataService& dataService, engine::DiContainer& diContainer) {
    gameFactory = &factory;
    _signalBus = &signalBus;
    _counterUtility = &counterUtility;
    _dataService = &dataService;
    _diContainer = &diContainer;
    // The scene's runner and top view, placed in the editor.
    routineRunner = engine::GameObject::FindObjectOfType<CodeBase::Infrastructure::RoutineRunner>();
    battleViewController = engine::GameObject::FindObjectOfType<BattleViewController>();
    _controller = std::make_unique<FightingController>();
}

// A hand that is not found is skipped and its pointer stays null, which is also what the state
// machine is then given. The flag tells the player's hand (true) from the enemy's (false).
void BattleController::InitializeCards() {
    _abstractPlayerCardsHandler = FindCardsHandler("PlayerCardsHandler");
    if (_abstractPlayerCardsHandler) _abstractPlayerCardsHandler->Setup(true);
    _abstractEnemyCardsHandler = FindCardsHandler("EnemyCardHandler");
    if (_abstractEnemyCardsHandler) _abstractEnemyCardsHandler->Setup(false);
}

// Awaits nothing itself; co_return makes it a coroutine, as the Task return type needs. The checks
// come before the hands, the record and the fight controller are touched, so a failed one leaves
// those as they were.
engine::Task<void> BattleController::SetupBattle(BattleStateInfoHandler& infoHandler, engine::SignalBus&) {
    auto* player = playerController.Get();
    auto* enemy = enemyController.Get();
    if (!player || !enemy) throw std::logic_error("the battle is set up without its two fighters");
    if (!routineRunner) throw std::logic_error("the battle scene has no RoutineRunner");
    if (!battleViewController) throw std::logic_error("the battle scene has no BattleViewController");
    InitializeCards();
    // Until this is set NextState has no record to ask, which is why it tests the pointer for
    // null.
    _infoHandler = &infoHandler;
    infoHandler.SetCardsHandlers(*player, *enemy);
    // The fight controller is set up before the state machine, which is handed a reference to it.
    _controller->SetupFightingController(*player, *enemy, *routineRunner);
    battleStateMachine = std::make_unique<BattleStateMachine>(
        *this, *routineRunner, *player, *enemy, *battleViewController, _abstractPlayerCardsHandler,
        _abstractEnemyCardsHandler, infoHandler, *_controller, *_diContainer);
    battleStateMachine->InjectDependencies();
    co_return;
}

VorrelController* BattleController::PlayerController() const { return playerController.Get(); }

VorrelController* BattleController::EnemyController() const { return enemyController.Get(); }

// The factory pointer stands for the whole of Init: if it is null, none of the services has been
// stored.
engine::Task<void> BattleController::SetupFight(BattleStateInfoHandler& infoHandler, engine::SignalBus& signalBus) {
    if (!gameFactory) throw std::logic_error("the battle controller is set up before Init");
    battleRule = std::make_unique<RandomBattleRule>(false);
    SetEnemyBathData();
    co_await InitializePlayers();
    // The qualified name bypasses virtual dispatch, so the common part runs even if a derived
    // class overrides SetupBattle. An override that calls SetupFight would otherwise end up
    // calling itself.
    co_await BattleController::SetupBattle(infoHandler, signalBus);
    // Added before the first state is entered, so that a state completing at once still leads to
    // the next.
    battleStateMachine->FinishState.AddListener([this] { NextState(); });
    NextState();
}

// Both fighters are made before either is started, because each StartVorrel call takes the other
// fighter as an argument.
engine::Task<void> BattleController::InitializePlayers() {
    auto& points = BattlePoints::Instance();
    auto& p = points.GetPointTransform(BattlePointType::PLAYER_ZERO_POINT);
    auto& e = points.GetPointTransform(BattlePointType::ENEMY_ZERO_POINT);
    co_await CreatePlayers(p.Position(), e.Position());
    if (!routineRunner) throw std::logic_error("the battle scene has no RoutineRunner");
    if (!battleViewController) throw std::logic_error("the battle scene has no BattleViewController");
    const auto* light = battleViewController->Curve(AnimationType::LIGHT);
    const auto* light1 = battleViewController->Curve(AnimationType::LIGHT_1);
    playerController->StartVorrel(&p, light, light1, *enemyController, *routineRunner, true, *_signalBus);
    enemyController->StartVorrel(&e, light, light1, *playerController, *routineRunner, true, *_signalBus);
}

engine::Task<void> BattleController::CreatePlayers(engine::Vector3 playerPosition, engine::Vector3 enemyPosition) {
    playerController = co_await gameFactory->CreateVorrel(this, playerPosition, "[Player]", true);
    enemyController = co_await gameFactory->CreateVorrel(this, enemyPosition, "[Enemy]", false);
}

void BattleController::NextState() {
    // The battle stays over once it has ended: no state follows.
    if (_infoHandler && _infoHandler->IsBattleFinishedProperty) return;
    // Asking the rule also moves it forward, so this comes after the finished check. With the
    // random rule, successive calls give pre-battle, player preparing, fighting, then pre-battle
    // again.
    const std::type_info& next = battleRule->GetNextState();
    engine::Log::Info("[BattleController] Set state " + CodeBase::Infrastructure::States::ShortTypeName(next));
    battleStateMachine->Enter(next);
}

} // namespace App::Battle
