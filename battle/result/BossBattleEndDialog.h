#pragma once
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "foundation/CounterUtility.h"
#include "foundation/states/GameStateMachine.h"
#include "services/analytics/IAnalytics.h"
#include "ui/dialogs/Dialog.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace App::Battle {

// The result of a boss fight, shown by the result screen in place of its pages. A win moves the
// boss progression on (the next boss to beat, the count toward it from 0), unlocks the x2 reward and
// grants one MEGA chest; a loss only shows the lose view. Money, chest points and the pass are left
// alone. Its buttons (and the area around it) go to "Main".
class BossBattleEndDialog : public engine::DerivedInjectable<BossBattleEndDialog, Library::Dialogs::Dialog> {
public:
    static constexpr const char* PAYLOAD = "Main";

    // Editor fields.
    engine::Ref<engine::GameObject> winView, looseView, textWin, textLose;
    engine::Ref<engine::Button> okWin, okLoose;
    engine::Ref<engine::GameObject> chest;
    engine::Ref<engine::Text> moneyWin, moneyLoose;

    void Construct(CodeBase::Infrastructure::GameStateMachine* gameStateMachine,
                   CodeBase::Infrastructure::CounterUtility& utility, Analytics::IAnalytics& analytics);

    void Setup(bool isWin);

protected:
    void Start() override;

private:
    void ToMain();

    CodeBase::Infrastructure::GameStateMachine* _gameStateMachine = nullptr;
    CodeBase::Infrastructure::CounterUtility* _utility = nullptr;
    Analytics::IAnalytics* _analytics = nullptr;
};

} // namespace App::Battle
