/*
 * Runs the top view of the battle: the round label, the ready button and its pulsing start text.
 * Construct must come before Start, since GoToFight uses the data service and the signal bus
 * without a check. Both the ready button and StartNewRounsSignal lead to GoToFight, which
 * announces the fight over the bus. Start makes the listeners and the endless tween, and OnDisable
 * takes them down again.
 */
#include "battle/BattleViewController.h"

#include "battle/MovingAnimationCurvesContainer.h"
#include "core/IDataService.h"
#include "core/Signals.h"
#include "engine/PerEngine.h"
#include "engine/PlayerPrefs.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/localization/LocalizationManager.h"
#include "ui/audio/SoundPlayer.h"

namespace App::Battle {

using Tutorial::TutorialStepType;

namespace {
// Wrapped in a type of its own because PerEngine looks its value up by type; rounds count from 1.
struct RoundIndex {
    int value = 1;
};
} // namespace

int& BattleViewController::roundIndex() { return engine::PerEngine<RoundIndex>().value; }

void BattleViewController::Construct(CodeBase::Infrastructure::IDataService& dataService, engine::SignalBus& signalBus,
                                     CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                                     Library::Audio::SoundPlayer* soundPlayer) {
    _dataService = &dataService;
    _signalBus = &signalBus;
    _gameInfoService = &gameInfoService;
    _soundPlayer = soundPlayer;
}

void BattleViewController::Start() {
    if (auto* button = readyButton.Get()) _readyClick = button->OnClick().AddListener([this] { GoToFight(); });
    engine::PlayerPrefs::SetInt(AUTO_MODE_PREF, 0);
    // The index belongs to the engine and outlives this view, so without the reset a new battle
    // would go on counting from the previous one.
    roundIndex() = 1;
    SetInitViewState();
    // Only the alpha changes; the label keeps its own colour.
    if (auto* label = round.Get()) {
        auto color = label->GetColor();
        color.a = 0.75f;
        label->SetColor(color);
    }
    // Fades the text to alpha 0.2 in 1.5 seconds and back again, without end, after a delay of 0.2
    // seconds.
    if (auto* text = StartBattle.Get())
        engine::TweenAlpha(*text, 0.2f, 1.5f)
            ->SetEase(engine::Ease::InSine)
            .SetDelay(0.2f)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

// Each handle is reset after its removal, so a repeated call does not remove a listener twice; -1
// stands for no click listener. The start text's tween loops forever and has to be killed here, as
// it would not end by itself.
void BattleViewController::OnDisable() {
    if (_signalBus) _signalBus->Unsubscribe(_startNewRound);
    _startNewRound = {};
    if (auto* button = readyButton.Get(); button && _readyClick >= 0) button->OnClick().RemoveListener(_readyClick);
    _readyClick = -1;
    if (auto* text = StartBattle.Get()) engine::KillTweens(text);
}

void BattleViewController::SetInitViewState() {
    if (_signalBus) _startNewRound = _signalBus->Subscribe<Signals::StartNewRounsSignal>([this] { GoToFight(); });
    ShowRound(roundIndex());
    SetPreparingText();
}

void BattleViewController::ShowRound(int number) {
    if (auto* label = round.Get())
        label->SetText(sdk::LocalizationManager::GetTranslation("ROUND") + " " + std::to_string(number));
}

void BattleViewController::GoToFight() {
    if (auto* sounds = _soundPlayer.Get())
        sounds->PlaySound("button_start_round_01", Library::Audio::SoundPlayer::MasterMixerGroup::SFX, 0.3f);
    // The step is read before the signals go out, because their handlers may move the tutorial on.
    // The completion below then still refers to the step that was current when the fight was
    // requested.
    const auto step = _dataService->GetTutorialCurrentStep();
    _signalBus->Fire(Signals::WeaponEquippedSignal{});
    _signalBus->Fire(Signals::GoToFightSignal{});
    if (step == TutorialStepType::READY_BUTTON_HELP || step == TutorialStepType::READY_BUTTON_HELP_2 ||
        step == TutorialStepType::READY_BUTTON_HELP_3 || step == TutorialStepType::READY_BUTTON_HELP_4)
        _signalBus->Fire(Signals::CompleteTutorialSignal{});
}

// Shows the current number before raising it. On the first call after Start the label reads 1, the
// index becomes 2 and _roundCount becomes 1, so _roundCount is the round on display and the index
// the one to come.
void BattleViewController::IncreaseRoundCounter() {
    ShowRound(roundIndex());
    ++roundIndex();
    _roundCount = roundIndex() - 1;
}

void BattleViewController::SetPreparingText() {
    if (auto* label = round.Get()) label->SetText(sdk::LocalizationManager::GetTranslation("CHOOSE_CARD"));
}

// Gives null when the view has no curve container, so callers must be ready for a missing curve.
const engine::AnimationCurve* BattleViewController::Curve(AnimationType type) const {
    return moverCurveContainer ? moverCurveContainer->GetAnimationCurve(type) : nullptr;
}

void BattleViewController::ChangeReadyButtonState(bool state) {
    if (auto* button = readyButton.Get()) button->SetInteractable(state);
}

} // namespace App::Battle
