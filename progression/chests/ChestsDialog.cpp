/*
 * Runs the dialog of a single chest, from showing its details to opening it. Setup binds the chest
 * handler, fills the texts and activates the dialog; Start then wires the buttons, so Construct
 * and Setup have to come first. While the chest waits, the countdown, the video button and the
 * premium button are shown, and ChangeState swaps them for the open button when the ready time
 * passes. The open button, the premium purchase and a tap on the background all lead to OpenChest,
 * which updates the stored chest data and passes the chest type to TakeCardsDialog.
 */
#include "progression/chests/ChestsDialog.h"

#include <algorithm>

#include "core/CounterType.h"
#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/CounterUtility.h"
#include "progression/chests/ChestAnimation.h"
#include "progression/chests/ChestHandler.h"
#include "progression/chests/TakeCardsDialog.h"
#include "sdk/localization/LocalizationManager.h"
#include "services/ads/AdsHelper.h"
#include "ui/dialogs/DialogsContainer.h"
#include "ui/timers/CountdownTimer.h"

namespace App::Chests {
namespace {

using CodeBase::Infrastructure::CounterType;

// Toggles the button's whole object, not just its clickability; a button left unset in the editor
// is ignored.
void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->Owner().SetActive(shown);
}

} // namespace

void ChestsDialog::Construct(const ChestSetup& chestSetup, CodeBase::Infrastructure::CounterUtility& utility,
                             Analytics::IAnalytics& analytics, Library::Dialogs::DialogsContainer& dialogsContainer,
                             Ads::AdsHelper* adsHelper) {
    _chestSetup = &chestSetup;
    _utility = &utility;
    _analytics = &analytics;
    _dialogsContainer = &dialogsContainer;
    _adsHelper = adsHelper;
}

std::string ChestsDialog::SetTrophiesCountText(int count) {
    return std::to_string(count) + " " +
           sdk::LocalizationManager::GetTranslation(count < 5 ? "TROPHIES" : "TROPHIES_MORE__THAN_4");
}

// The minimum only raises the balance that is required, not the charge: a cost of 3 needs 5 but
// takes 3, while a cost of 12 needs 12.
bool ChestsDialog::CanPayPremium(float premiumMoney, int trophyCost) {
    return premiumMoney >= std::max(PREMIUM_MINIMUM, static_cast<float>(trophyCost));
}

// A kind without a characteristic costs 0, although CanPayPremium still asks for PREMIUM_MINIMUM.
int ChestsDialog::TrophyCost() const {
    const auto* characteristic = _chestSetup->GetChestCharacteristic(_chestHandler->ChestType());
    return characteristic ? characteristic->trophyCost : 0;
}

void ChestsDialog::Setup(bool canOpenNow, ChestHandler& chestHandler, bool tutorial) {
    _chestHandler = &chestHandler;
    isTutorial = tutorial;
    const ChestType type = chestHandler.ChestType();
    if (const auto* characteristic = _chestSetup->GetChestCharacteristic(type)) {
        if (_chestName) _chestName->SetText(sdk::LocalizationManager::GetTranslation(characteristic->chestName));
        if (_trophyCount) _trophyCount->SetText(SetTrophiesCountText(characteristic->trophyCount));
        if (_chestCost) _chestCost->SetText("-" + std::to_string(characteristic->trophyCost));
    }
    // The model is placed even when the kind has no characteristic, since only the texts depend on
    // it.
    if (_chestObjectParent) ChestAnimation::PlaceModel(*_chestSetup, type, *_chestObjectParent);
    canOpen = canOpenNow;
    if (canOpen) {
        ShowButton(open, true);
        ShowButton(wait, false);
        ShowButton(forPremMoney, false);
    }
    // The daily check comes first, so a daily chest never starts the countdown, even during the
    // tutorial. The tutorial shows the _openTimer text without a running timer and hides the close
    // button. Other chests leave the choice of buttons to StartTimer, which can override the open
    // button set above.
    if (chestHandler.IsDaily()) {
        if (_timer) _timer->Owner().SetActive(false);
    } else if (isTutorial) {
        if (_timer) _timer->Owner().SetActive(false);
        if (_openTimer) _openTimer->Owner().SetActive(true);
        if (_closeButton) _closeButton->Owner().SetActive(false);
        _analytics->SendEvent("tutor_chest_open_start");
    } else {
        StartTimer();
    }
    Owner().SetActive(true);
    engine::TweenPunchScale(GetTransform(), {PUNCH, PUNCH, PUNCH}, PUNCH_TIME, 1, 0);
}

void ChestsDialog::Start() {
    Dialog::Start();
    if (auto* rect = Owner().GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    SetupButton(wait.Get(), [this] {
        if (_adsHelper)
            _adsHelper->PlayVideo(
                [self = engine::Ref<ChestsDialog>(this)] {
                    if (self) self->WaitUntilOpen();
                },
                Analytics::AmplitudePlacementProperty::chest_timer);
    });
    SetupButton(forPremMoney.Get(), [this] { OpenByPremMoney(); });
    SetupButton(open.Get(), [this] { Open(); });
    // Affordability is shown once, here, from the balance at this moment; OpenByPremMoney tests it
    // again on the click. The price needs the handler stored by Setup.
    if (forPremMoney && _chestHandler && !CanPayPremium(_utility->GetMoney(CounterType::PREMIUM_MONEY), TrophyCost())) {
        if (auto* label = forPremMoney->Owner().GetComponentInChildren<engine::Text>(true))
            label->SetColor(NOT_AFFORDABLE);
        forPremMoney->SetInteractable(false);
    }
    if (_hideDialogButtonArea) {
        // Clearing first leaves AreaClick as the only reaction to a tap on the background.
        _hideDialogButtonArea->OnClick().RemoveAllListeners();
        _hideDialogButtonArea->OnClick().AddListener([this] { AreaClick(); });
    }
    if (_chestHandler && _chestHandler->IsDaily() && _closeButton) _closeButton->Owner().SetActive(false);
}

void ChestsDialog::SetupButton(engine::Button* button, std::function<void()> action) {
    if (button) button->OnClick().AddListener(std::move(action));
}

// Without a stored ready time the buttons stay as Setup left them. A ready time equal to now
// already counts as passed; otherwise the waiting state is shown and the countdown's end switches
// to the open one.
void ChestsDialog::StartTimer() {
    const auto ready = _chestHandler->Times().ReadyTime();
    if (!ready) return;
    const bool passed = *ready <= ChestTimes::UtcNowTicks();
    ChangeState(passed);
    if (!passed) ChestTimes::CountDownTo(_timer.Get(), *ready, [this] { ChangeState(true); });
}

// The two states exclude each other: either the countdown with its video and premium buttons, or
// the open button alone.
void ChestsDialog::ChangeState(bool canOpenNow) {
    if (_openTimer) _openTimer->Owner().SetActive(!canOpenNow);
    if (_timer) _timer->Owner().SetActive(!canOpenNow);
    ShowButton(wait, !canOpenNow);
    ShowButton(forPremMoney, !canOpenNow);
    ShowButton(open, canOpenNow);
}

// A tap on the background opens the chest if Setup was told it could be opened, and closes the
// dialog in both cases.
void ChestsDialog::AreaClick() {
    if (canOpen) OpenChest();
    Hide();
}

void ChestsDialog::OpenByPremMoney() {
    const int cost = TrophyCost();
    if (!CanPayPremium(_utility->GetMoney(CounterType::PREMIUM_MONEY), cost)) return;
    // The outer batch spans both the charge and OpenChest, so the spent money is written together
    // with what it bought.
    CodeBase::Infrastructure::WriteBatch batch(*_dataService);
    _utility->AppendMoney(CounterType::PREMIUM_MONEY, static_cast<float>(-cost));
    OpenChest();
}

void ChestsDialog::OpenChest() {
    if (_opened || !_chestHandler) return;
    // Set before any work, so a second tap on the button or background can't empty the slot or
    // generate cards again.
    _opened = true;
    ChestHandler& chest = *_chestHandler;
    {
        // The chest's new wait, the emptied slot, the generated cards and the opened count land together.
        CodeBase::Infrastructure::WriteBatch batch(*_dataService);
        // In the tutorial's OPEN_CHEST step the chest is neither marked opened nor taken from its
        // slot, and no collected signal is fired. TakeCardsDialog reads the same step to choose
        // the starter pack.
        if (_dataService->GetTutorialCurrentStep() != Tutorial::TutorialStepType::OPEN_CHEST) {
            chest.SetOpened();
            // A daily chest has no slot to empty, so only placed chests restart their timer and
            // free the slot with the matching number.
            if (!chest.IsDaily()) {
                chest.ResetTimer();
                for (const auto& slot : _dataService->GetChestSlotsData()->Slots)
                    if (slot->ChestSlot == chest.ChestSlot()) slot->Empty = true;
                _dataService->UpdateChestSlotsData();
            }
            _signalBus->Fire(Signals::ChestCollectedSignal{chest.ChestSlot()});
        }
        if (openView) openView->SetActive(false);
        auto* takeCards = _dialogsContainer->ShowTakeCardsDialog<TakeCardsDialog>();
        // Setup generates and stores the cards, so it has to run before the batch closes.
        takeCards->Setup(chest.ChestType(), isTutorial);
    }
    Hide();
}

void ChestsDialog::WaitUntilOpen() {
    const ChestTimes times = _chestHandler->Times();
    // The cut may put the ready time in the past: with 20 minutes left, it lands 10 minutes ago,
    // which StartTimer treats as ready.
    times.SetReadyTime(times.ReadyTime().value_or(0) - ChestTimes::VIDEO_CUT_TICKS);
    // The handler sets up its timer again after the new time is stored, so this order matters. The
    // dialog closes rather than adjusting its own running countdown.
    _chestHandler->SetupTimer();
    _dataService->SetLastInterTicks();
    Hide();
}

} // namespace App::Chests
