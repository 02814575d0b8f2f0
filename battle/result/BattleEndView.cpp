/*
 * Listens for the end of a battle and turns its win flags into a boss dialog, a beginner page or a
 * normal page. Construct must run before Start, which subscribes the handlers. For a random battle
 * the panel opens first and the page is filled by a delayed callback, which reads the points and
 * money kept in the object. Later signals come back through UpdateDialog and ResetChestProgress,
 * which show another page from the same stored money. A one-time flag shared by these paths
 * decides which page may credit it.
 */
#include "battle/result/BattleEndView.h"

#include <algorithm>

#include "battle/BattleViewController.h"
#include "battle/result/BossBattleEndDialog.h"
#include "battle/result/ChestNotificationView.h"
#include "battle/result/WinFirstChestView.h"
#include "battle/result/WinView.h"
#include "core/BattlePassPrizeContainer.h"
#include "core/ChestSetup.h"
#include "core/CounterType.h"
#include "core/IBattlePassState.h"
#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/text/DateTime.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/CounterUtility.h"
#include "sdk/localization/LocalizationManager.h"
#include "services/ads/AdsHelper.h"
#include "services/analytics/AmplitudeEvent.h"
#include "services/analytics/IAnalytics.h"
#include "ui/dialogs/DialogsContainer.h"

namespace App::Battle {

using Chests::ChestType;
using CodeBase::Infrastructure::CounterType;
using Tutorial::TutorialStepType;

namespace {
// Both overloads accept null, so an editor field left unassigned is skipped.
void SetShown(engine::Component* component, bool shown) {
    if (component) component->Owner().SetActive(shown);
}
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
std::string Translation(const char* term) { return sdk::LocalizationManager::GetTranslation(term); }
} // namespace

// The services passed by reference are used later without null checks. The dialogs container,
// prize container and ads helper come as pointers and are tested before each use. None of them is
// owned here, so they must outlive this screen.
void BattleEndView::Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                              CodeBase::Infrastructure::CounterUtility& utility,
                              CodeBase::Infrastructure::IDataService& dataService, Analytics::IAnalytics& analytics,
                              Dialogs::BattlePass::IBattlePassState& battlePassUtility,
                              Library::Dialogs::DialogsContainer* dialogs, const Chests::ChestSetup& chestSetup,
                              const Dialogs::BattlePass::BattlePassPrizeContainer* prizeContainer,
                              Ads::AdsHelper* adsHelper) {
    _signalBus = &signalBus;
    _gameInfoService = &gameInfoService;
    _utility = &utility;
    _dataService = &dataService;
    _analytics = &analytics;
    _battlePassUtility = &battlePassUtility;
    container = dialogs;
    _chestSetup = &chestSetup;
    _prizeContainer = prizeContainer;
    ads = adsHelper;
}

void BattleEndView::Start() {
    _showEnd = _signalBus->Subscribe<Signals::ShowEndBattleViewSignal>(
        [this](const Signals::ShowEndBattleViewSignal& signal) { Setup(signal); });
    _update = _signalBus->Subscribe<Signals::UpdateEndGameDialogSignal>([this] { UpdateDialog(); });
    _reset = _signalBus->Subscribe<Signals::ResetChestProgressSignal>([this] { ResetChestProgress(); });
    _notification = _signalBus->Subscribe<Signals::ChestNotificationSignal>(
        [this](const Signals::ChestNotificationSignal& signal) { ShowTakeChestNotification(signal); });
    _hideX2 = _signalBus->Subscribe<Signals::HideX2RewardSignal>([this] { HideX2RewardState(); });
    // Sets the x2 icon and bonus labels before any result arrives; HideX2RewardSignal can turn
    // them off later.
    SetupX2RewardState(WinView::X2RewardInForce(*_dataService));
}

// The listener id is kept so that OnDisable can remove it; otherwise each new enable would add
// another listener to the button.
void BattleEndView::OnEnable() {
    if (auto* close = _closeButton.Get()) _close = close->OnClick().AddListener([this] { DisablePanel(); });
}

// An id of -1 means that no listener is registered. The bus is tested because the component can be
// disabled before Construct has run.
void BattleEndView::OnDisable() {
    if (auto* close = _closeButton.Get(); close && _close >= 0) close->OnClick().RemoveListener(_close);
    _close = -1;
    if (!_signalBus) return;
    for (auto* subscription : {&_showEnd, &_update, &_reset, &_notification, &_hideX2}) {
        // The handle is cleared as well, so a second disable does not hand the bus an old
        // subscription.
        _signalBus->Unsubscribe(*subscription);
        *subscription = {};
    }
}

int BattleEndView::Wins() const { return static_cast<int>(_utility->GetMoney(CounterType::BATTLES_WIN)); }

// The order matters: the tutorial step signal goes out before the pages read the tutorial step,
// and the subscribers are told to clear only after the result has been set up.
void BattleEndView::Setup(const Signals::ShowEndBattleViewSignal& signal) {
    if (_shown) return; // one result per battle
    _shown = true;
    // With both flags set the battle is a draw, and the tutorial is left where it stands.
    if (signal.IsPlayerWin && !signal.IsEnemyWin) EndTheTutorialBattle();
    if (_gameInfoService->IsBossFight()) {
        SetupBossBattleEndView(signal.IsPlayerWin, false);
    } else {
        _analytics->SendEvent(Analytics::AmplitudeEvent::ui_result_show);
        SetupRandomBattleEndView(signal.IsPlayerWin, signal.IsEnemyWin);
    }
    if (Wins() >= INTERSTITIAL_WINS) Interstitial();
    _signalBus->Fire(Signals::ClearSubscribersAfterFightSignal{});
}

void BattleEndView::EndTheTutorialBattle() {
    const auto step = _dataService->GetTutorialCurrentStep();
    // The range includes TUTORIAL_BATTLE and excludes BATTLE_TUTORIAL_END, so a tutorial that has
    // already ended is not signalled again.
    if (step < TutorialStepType::TUTORIAL_BATTLE || step >= TutorialStepType::BATTLE_TUTORIAL_END) return;
    // The enemy fell before the tutorial's last speech: the battle is won all the same. Left at its
    // step, the tutorial battle would come back at every start.
    engine::Log::Info("[Battle] the tutorial battle is won at " + engine::EnumName(step) +
                      "; its tutorial ends with it");
    _signalBus->Fire(Signals::SetTutorialStepSignal{TutorialStepType::BATTLE_TUTORIAL_END});
}

void BattleEndView::SetupBossBattleEndView(bool isPlayerWin, bool) {
    // The round counter goes back to 1 even when there is no container to show the dialog.
    BattleViewController::roundIndex() = 1;
    if (!container) return;
    if (auto* dialog = container->ShowBossBattleEndDialog<BossBattleEndDialog>()) dialog->Setup(isPlayerWin);
}

void BattleEndView::SetupRandomBattleEndView(bool isPlayerWin, bool isEnemyWin) {
    const int wins = Wins();
    // Wins already include the battle just finished. With 6 wins, a player who has just won alone
    // still gets the beginner page, but with isEnemyWin set the normal page is shown. From 7 wins
    // on, or before the tutorial step is complete, it is the normal page.
    if (wins <= BEGINNER_WINS && _dataService->GetTutorialStepComplete(TutorialStepType::BATTLE_TUTORIAL_END)) {
        if (wins == BEGINNER_WINS && isEnemyWin) SetupBattleEndView(isPlayerWin, true);
        else SetupBattleEndViewForBeginners(isPlayerWin, isEnemyWin);
    } else {
        SetupBattleEndView(isPlayerWin, isEnemyWin);
    }
}

// Equal flags, both true or both false, give a draw.
BattleEndView::Outcome BattleEndView::OutcomeOf(bool isPlayerWin, bool isEnemyWin) {
    if (isPlayerWin && !isEnemyWin) return Outcome::Win;
    if (!isPlayerWin && isEnemyWin) return Outcome::Loss;
    return Outcome::Draw;
}

// The setup runs when a zero-length tween completes after PAGE_DELAY, so the panel is active
// before its page is filled. Without a canvas group an empty delayed call keeps the same timing.
// The tween is linked to the owner because the callbacks capture this.
void BattleEndView::ShowPanelThen(std::function<void()> setup) {
    if (auto* root = panel.Get()) root->SetActive(true);
    engine::TweenPtr delay = _canvasGroup ? engine::TweenAlpha(*_canvasGroup, 1, 0) : engine::DelayedCall(0, [] {});
    delay->SetDelay(PAGE_DELAY).SetLink(&Owner());
    delay->OnComplete(std::move(setup));
}

void BattleEndView::SetupBattleEndView(bool isPlayerWin, bool isEnemyWin) {
    // The range is chosen by isPlayerWin alone, so a draw with both flags false uses the low one.
    points = static_cast<float>(isPlayerWin ? engine::Random::Range(300, 400) : engine::Random::Range(5, 15));
    BattleViewController::roundIndex() = 1;
    const ChestType nextChest = _utility->GetNextChest();
    // With 3 wins the goal is 300 points whatever the chest; with 4 it comes from the chest setup.
    const int nextChestPoints = Wins() <= FIRST_WINS_TOWARD_300 ? FIRST_CHEST_POINTS : PointsToGet(nextChest);
    // The goal and chest are captured by value, while points and money are read from the object
    // when the callback runs. That is why money may be set after this call.
    ShowPanelThen([this, nextChestPoints, nextChest] { SetupDialogInformation(points, nextChestPoints, nextChest); });
    const Outcome outcome = OutcomeOf(isPlayerWin, isEnemyWin);
    money = outcome == Outcome::Win ? 20.0f : outcome == Outcome::Loss ? 2.0f : 5.0f;
    ShowOutcome(outcome);
    // The text shows the drawn points without the x2 factor. Only the first placeholder is
    // replaced, and a translation without one is shown unchanged.
    if (auto* description = _descriptionText.Get()) {
        auto text = Translation(_descriptionTerm.c_str());
        const auto value = std::to_string(static_cast<int>(points));
        if (auto at = text.find(DESCRIPTION_VALUE); at != std::string::npos)
            text.replace(at, std::char_traits<char>::length(DESCRIPTION_VALUE), value);
        description->SetText(text);
    }
}

// Beginner progress is counted in wins instead of points: a win adds 1, anything else 0. Neither
// points nor money is set on this path.
void BattleEndView::SetupBattleEndViewForBeginners(bool isPlayerWin, bool isEnemyWin) {
    const float won = isPlayerWin ? 1.0f : 0.0f;
    BattleViewController::roundIndex() = 1;
    // Takes this battle's win back out of the count. The first win gives Wins() 1 and before 0, so
    // one win is needed for a MINI chest; before 2 or 3 needs two for a MEDIUM; from 4 on it is
    // two for a MINI again.
    const int before = Wins() - (isPlayerWin ? 1 : 0);
    ChestType nextChest = ChestType::MINI;
    int needed = 2;
    if (before == 0 || before == 1) needed = 1;
    else if (before == 2 || before == 3) nextChest = ChestType::MEDIUM;
    ShowPanelThen([this, won, needed, nextChest] { SetupDialogInformationForBeginner(won, needed, nextChest); });
    ShowOutcome(OutcomeOf(isPlayerWin, isEnemyWin));
}

void BattleEndView::ShowOutcome(Outcome outcome) {
    std::string title, result;
    switch (outcome) {
    case Outcome::Win:
        // The pass moves only in this branch, so a loss or draw leaves it unchanged.
        AppendPassProgress();
        title = Translation("WIN");
        result = "win";
        break;
    case Outcome::Loss:
        title = "<color=#BAC2C2>" + Translation("LOOSE") + "</color>";
        result = "loose";
        break;
    case Outcome::Draw:
        title = "<color=#BAC2C2>" + Translation("DRAW") + "</color>";
        result = "draw";
        break;
    }
    if (auto* text = _titleText.Get()) text->SetText(title);
    if (_dataService->GetTutorialCurrentStep() != TutorialStepType::BATTLE_TUTORIAL_END)
        _analytics->SendEvent(Analytics::AmplitudeEvent::game_end,
                              {{engine::EnumName(Analytics::AmplitudePlacement::result), result}});
}

// A win adds no pass progress while the prize at the current position is tied to the boss the
// player has still to beat. Progress resumes once the current boss has changed.
void BattleEndView::AppendPassProgress() {
    const auto step = _battlePassUtility->GetBattlePassCurrentStep();
    // Turns the step into a list index held within 0 to 100: step 1 gives 0, step 0 also gives 0,
    // and step 150 gives 100.
    const auto gate = static_cast<size_t>(std::clamp<int64_t>(step - 1, 0, 100));
    // A track shorter than the gate's position has no boss step there to wait for.
    if (_prizeContainer && gate < _prizeContainer->GetPrizeItemList().size() &&
        _prizeContainer->GetPrizeItemList()[gate].bossBathType == _dataService->GetCurrentBoss())
        return;
    _battlePassUtility->AppendBattlePassStepProgress(static_cast<int>(step));
}

// Returns true once and false from then on. Callers ask inside their null check, so a page that is
// not assigned does not use up the turn.
bool BattleEndView::TakeMoneyTurn() {
    const bool first = !_moneyPaid;
    _moneyPaid = true;
    return first;
}

// A chest type without a characteristic gives an empty icon name.
std::string BattleEndView::ChestIcon(ChestType type) const {
    const auto* characteristic = _chestSetup->GetChestCharacteristic(type);
    return characteristic ? characteristic->chestIcon : std::string();
}

// A chest type without a characteristic gives a goal of 0.
int BattleEndView::PointsToGet(ChestType type) const {
    const auto* characteristic = _chestSetup->GetChestCharacteristic(type);
    return characteristic ? characteristic->pointsToGet : 0;
}

void BattleEndView::SetupDialogInformation(float drawn, int nextChestPoints, ChestType nextChest) {
    const float factor = WinView::X2RewardInForce(*_dataService) ? 2.0f : 1.0f;
    const float max = static_cast<float>(nextChestPoints);
    // This branch returns before any points are added or the money turn is taken.
    if (_dataService->GetTutorialCurrentStep() == TutorialStepType::BATTLE_TUTORIAL_END) {
        // The page after the tutorial battle: the player starts over with the starting bath and no cards.
        _dataService->SetExtensionUnlock(Tutorial::Extension::WEAPON_COLLECTION_BUTTON, true);
        SetShown(_descriptionText.Get(), false);
        // The bath is changed through the returned object, and UpdateBathData is called once the
        // bath and both card lists have been reset.
        auto bath = _dataService->GetBathData();
        bath->Level = 1;
        bath->VorrelBathType = SetupsScript::BathType::BATH_TYPE_10;
        _dataService->GetCardCollectionData()->Collection.clear();
        _dataService->GetBattleCardInfoData()->CardInfos.clear();
        _dataService->UpdateBathData();
        SetShown(_firstChestWinDialog.Get(), false);
        if (auto* tutor = tutorVariant.Get()) {
            tutor->Owner().SetActive(true);
            tutor->Setup(drawn, max, 0);
        }
        return;
    }
    // Points are added before the total is read below, so the page's total includes this battle.
    // With 350 drawn and x2 in force, 700 are added and the bonus label shows +350, the extra
    // half.
    _utility->AppendMoney(CounterType::POINTS, drawn * factor);
    if (auto* bonus = pointsX2Bonus.Get()) bonus->SetText("+" + std::to_string(static_cast<int>(drawn)));
    SetShown(_descriptionText.Get(), true);
    SetShown(_descriptionTextTutor.Get(), false);
    const float collected = _utility->GetMoney(CounterType::POINTS);
    // A MINI next chest uses the first-chest page, which takes no chest icons; other types pass
    // the previous and next icons to the win page.
    if (nextChest == ChestType::MINI) {
        if (auto* first = _firstChestWinDialog.Get()) {
            first->Owner().SetActive(true);
            first->Setup(drawn * factor, max, collected, money, TakeMoneyTurn());
        }
    } else {
        SetShown(_firstChestWinDialog.Get(), false);
        if (auto* win = _winDialog.Get()) {
            win->Owner().SetActive(true);
            win->Setup(drawn * factor, max, collected, ChestIcon(_utility->GetPrevChest()), ChestIcon(nextChest), money,
                       TakeMoneyTurn());
        }
    }
}

// Progress comes from the stored beginner win count, not from the POINTS counter, and this method
// adds nothing to either.
void BattleEndView::SetupDialogInformationForBeginner(float won, int nextChestPoints, ChestType nextChest) {
    if (auto* first = _firstChestWinDialog.Get()) {
        first->Owner().SetActive(true);
        first->SetupForBeginners(won, static_cast<float>(nextChestPoints),
                                 static_cast<float>(_dataService->GetLong(WinFirstChestView::WIN_COUNT_FOR_BEGINNER)),
                                 ChestIcon(nextChest), nextChest, TakeMoneyTurn());
    }
}

void BattleEndView::UpdateDialog() {
    // Advances the chest first, so that both getters below return the pair after the move.
    _utility->SetNextChest();
    const ChestType next = _utility->GetNextChest();
    const ChestType previous = _utility->GetPrevChest();
    SetShown(_firstChestWinDialog.Get(), false);
    if (auto* win = _winDialog.Get()) {
        const float collected = _utility->GetMoney(CounterType::POINTS);
        win->Owner().SetActive(true);
        // No new points are drawn here: the collected total is passed both as the gain and as the
        // total.
        win->Setup(collected, static_cast<float>(PointsToGet(next)), collected, ChestIcon(previous), ChestIcon(next),
                   money, TakeMoneyTurn());
    }
}

void BattleEndView::ResetChestProgress() {
    if (auto* text = _titleText.Get()) text->SetText(Translation("CHEST_DELIVERED"));
    if (auto* first = _firstChestWinDialog.Get()) {
        first->Owner().SetActive(true);
        // The gain is 0 because this page only shows the progress left toward a MINI chest.
        first->Setup(0, static_cast<float>(PointsToGet(ChestType::MINI)), _utility->GetMoney(CounterType::POINTS),
                     money, TakeMoneyTurn());
    }
    SetShown(_winDialog.Get(), false);
}

void BattleEndView::ShowTakeChestNotification(const Signals::ChestNotificationSignal& signal) {
    if (auto* notification = takeChestNotification.Get()) {
        // The image is set before activation, so the notification does not open with an earlier
        // picture.
        notification->SetChestImage(signal.NextChestIcon ? signal.NextChestIcon->Sprite() : std::string());
        notification->Owner().SetActive(true);
    }
    // Fired even when no notification view is assigned.
    _signalBus->Fire(Achievements::ChestTakenSignal{});
}

void BattleEndView::SetupX2RewardState(bool active) {
    SetShown(x2Icon.Get(), active);
    SetShown(pointsX2Bonus.Get(), active);
    SetShown(moneyX2Bonus.Get(), active);
}

// The first call only stores the time and shows no ad. After that the gap must be more than 300 s:
// at 299 s nothing happens and the stored time stays, at 301 s it is renewed and an ad is
// requested.
void BattleEndView::Interstitial() {
    const int64_t last = _dataService->GetLastInterTicks();
    if (last <= 0) {
        _dataService->SetLastInterTicks();
        return;
    }
    if (last + INTERSTITIAL_SPACING_TICKS < engine::DateTime::UtcNow().Ticks()) {
        // The time is renewed even when there is no ads helper.
        _dataService->SetLastInterTicks();
        if (ads) ads->ShowInterstitial();
    }
}

void BattleEndView::DisablePanel() { SetShown(panel.Get(), false); }

} // namespace App::Battle
