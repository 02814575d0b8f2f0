#pragma once
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "foundation/CounterUtility.h"
#include "foundation/states/GameStateMachine.h"
#include "services/analytics/IAnalytics.h"
#include "ui/dialogs/Dialog.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace App::Battle {

// A lose page of the result screen's layout: ok drops the chest progress (POINTS emptied, the chest
// cycle back at MINI) and goes to "Main"; restart starts another battle.
class LoseView : public engine::DerivedInjectable<LoseView, Library::Dialogs::Dialog> {
public:
    static constexpr const char* BattleScene = "BattleScene";

    // Editor fields.
    engine::Ref<engine::Image> _lostChestImage;
    engine::Ref<engine::Button> _okButton, _restartButton;
    engine::Ref<engine::Text> _restartCost;
    engine::Ref<engine::RectTransform> _parentDialog;

    void Construct(CodeBase::Infrastructure::GameStateMachine* gameStateMachine, Analytics::IAnalytics& analytics,
                   CodeBase::Infrastructure::CounterUtility& utility);

    void LooseChest();
    void StartBattle();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Leave(const char* sceneName);

    CodeBase::Infrastructure::GameStateMachine* _gameStateMachine = nullptr;
    Analytics::IAnalytics* _analytics = nullptr;
    CodeBase::Infrastructure::CounterUtility* _utility = nullptr;
    int _ok = -1, _restart = -1;
};

} // namespace App::Battle
