#pragma once
#include "battle/IBattleViewController.h"
#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "ui/audio/SoundPlayer.h"

namespace engine {
class Button;
class Text;
} // namespace engine
namespace CodeBase::Infrastructure {
class IDataService;
class IGameInfoService;
} // namespace CodeBase::Infrastructure
namespace App::Battle {

struct MovingAnimationCurvesContainer;

// The battle's top view: the round label, the ready button with its pulsing start text, and the
// round index several battle parts read. Pressing ready (or the player's last mana spent, which
// fires StartNewRounsSignal) ends the player's preparation: WeaponEquippedSignal, then
// GoToFightSignal.
class BattleViewController : public engine::Component,
                             public engine::Injectable<BattleViewController>,
                             public IBattleViewController {
public:
    static constexpr const char* AUTO_MODE_PREF = "IsAutoModeOn";

    // The number of the round being prepared or fought, from 1; raised 0.25 s into each fight. One
    // per engine; every start of the top view and every way out of a battle sets it back to 1.
    static int& roundIndex();

    // Set in the editor.
    engine::Ref<engine::Text> StartBattle;
    engine::Ref<engine::Text> round;
    const MovingAnimationCurvesContainer* moverCurveContainer = nullptr;
    engine::Ref<engine::Button> readyButton;

    void Construct(CodeBase::Infrastructure::IDataService& dataService, engine::SignalBus& signalBus,
                   CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                   Library::Audio::SoundPlayer* soundPlayer);

    int RoundCount() const override { return _roundCount; }
    void RoundCount(int count) override { _roundCount = count; }
    RandomBattleController* BattleController() const override { return _battleController; }
    void BattleController(RandomBattleController* controller) override { _battleController = controller; }
    void IncreaseRoundCounter() override;
    void SetPreparingText() override;
    const engine::AnimationCurve* Curve(AnimationType type) const override;
    void ChangeReadyButtonState(bool state) override;
    // The ready button and StartNewRounsSignal.
    void GoToFight();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void SetInitViewState();
    void ShowRound(int number);

    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::IGameInfoService* _gameInfoService = nullptr;
    engine::Ref<Library::Audio::SoundPlayer> _soundPlayer;
    RandomBattleController* _battleController = nullptr;
    int _roundCount = 0;
    int _readyClick = -1;
    engine::SignalSubscription _startNewRound;
};

} // namespace App::Battle
