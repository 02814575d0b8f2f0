/*
 * Drives a single booster row from stored data and the player's taps. Setup ties the row to its
 * settings and its stored record, then derives the first state from the stock; it must run after
 * Construct and before Unlocked or a tap. From then on taps move the state through
 * SetBoosterState, which also decides which marks are visible, and ChooseBuster copies the choice
 * into the stored record. BoosterAmountChanged brings purchases made in the buy dialog back to the
 * row.
 */
#include "progression/boosters/BoosterView.h"

#include <stdexcept>
#include <string>

#include "core/CounterType.h"
#include "core/DataCollections.h"
#include "core/Signals.h"
#include "engine/GameObject.h"
#include "progression/boosters/BuyBoosterDialog.h"
#include "sdk/localization/LocalizationManager.h"

namespace App::Boosters {

using CodeBase::Infrastructure::CounterType;

void BoosterView::Construct(CodeBase::Infrastructure::IDataService& dataService, engine::SignalBus& signalBus,
                            Library::Dialogs::DialogsContainer& dialogsContainer) {
    _dataService = &dataService;
    _signalBus = &signalBus;
    _dialogsContainer = &dialogsContainer;
}

// Clears isChosen on the records of every kind, not just this row's. Setup derives the state from
// the stock alone and so shows no kind as chosen, which agrees with the cleared flags. Nothing is
// saved here; the change goes out with the next UpdateBoosterCollectionData.
void BoosterView::Start() {
    _signalBus->Subscribe<Signals::BoosterAmountChanged>(
        *this, [this](const Signals::BoosterAmountChanged& signal) { UpdateBoosters(signal); });
    if (auto boosters = _dataService->GetBoosterCollectionData())
        for (auto& booster : boosters->BoosterCollection) booster->isChosen = false;
}

// Both callbacks capture this, so they are dropped once the row is disabled. Setup is what binds
// the tap.
void BoosterView::OnDisable() {
    _signalBus->Unsubscribe<Signals::BoosterAmountChanged>(*this);
    if (auto* icon = boosterIcon.Get()) icon->OnClick().RemoveAllListeners();
}

// The comparison is strict: with a threshold of 10, 6 battle wins and 4 boss wins leave the row
// locked, and one more of either unlocks it. Needs the counter utility made by Setup.
bool BoosterView::Unlocked() const {
    const float wins =
        _counterUtility->GetMoney(CounterType::BATTLES_WIN) + _counterUtility->GetMoney(CounterType::BOSS_BATTLES_WIN);
    return wins > static_cast<float>(boosterSetup->WinsToUnlockBoosters());
}

// Returns the collection's own shared record, so writing to it changes the stored data. The result
// is null when there is no collection or no record of the kind; with duplicates, the first one
// wins.
std::shared_ptr<DAO::BoosterInfo> BoosterView::FirstRecordOf(BoosterType type) const {
    if (auto boosters = _dataService->GetBoosterCollectionData())
        for (auto& booster : boosters->BoosterCollection)
            if (booster->BoosterType == type) return booster;
    return nullptr;
}

void BoosterView::Setup(BoosterType type) {
    // Comes first because Unlocked, called below, reads the wins through it.
    _counterUtility.emplace(*_dataService, *_signalBus);
    _boosterInfoSetup = boosterSetup->GetBoosterInfoByType(type);
    _boosterInfo = FirstRecordOf(type);
    // Checked before any widget is touched, since the rest of the row's code uses both pointers
    // freely.
    if (!_boosterInfoSetup || !_boosterInfo)
        throw std::invalid_argument("BoosterView: booster " + std::string(engine::EnumName(type)) +
                                    " needs a row in settings/BoosterSetup.json and a stored BoosterInfo record");
    const bool unlocked = Unlocked();
    if (auto* lock = popup.Get()) lock->Owner().SetActive(!unlocked);
    if (auto* title = boosterTitle.Get())
        title->SetText(sdk::LocalizationManager::GetTranslation(_boosterInfoSetup->BoosterTitle()));
    if (auto* icon = boosterIcon.Get()) {
        if (auto* image = icon->GetComponent<engine::Image>()) {
            image->SetSprite(_boosterInfoSetup->BoosterIcon());
            // The colour is read back and only its alpha changed, so the tint set by the layout
            // survives.
            auto color = image->GetColor();
            color.a = unlocked ? 1.0f : LOCKED_ALPHA;
            image->SetColor(color);
        }
        icon->SetInteractable(unlocked);
        icon->OnClick().AddListener([this] { OnBusterClicked(); });
    }
    if (auto* availability = availabilityText.Get())
        availability->SetText(sdk::LocalizationManager::GetTranslation(AVAILABLE_TERM));
    // A stock of 0 shows the buy mark, a stock of 3 shows the amount.
    SetBoosterState(_boosterInfo->BoosterAmount <= 0 ? BoosterState::NO_BUSTERS : BoosterState::BUSTER_IN_HAND);
    ShowAmount();
}

void BoosterView::ShowAmount() {
    if (auto* amount = boostersAmount.Get()) amount->SetText(std::to_string(_boosterInfo->BoosterAmount));
}

// Shows exactly one of the chosen mark, the buy mark and the amount label. A state outside these
// three, such as NONE, returns early and leaves both the marks and the stored state as they were.
void BoosterView::SetBoosterState(BoosterState state) {
    bool chosen = false, buy = false, amount = false;
    switch (state) {
    case BoosterState::BUSTER_IN_HAND: amount = true; break;
    case BoosterState::BUSTER_CHOSEN: chosen = true; break;
    case BoosterState::NO_BUSTERS: buy = true; break;
    default: return;
    }
    if (auto* mark = boosterChosen.Get()) mark->Owner().SetActive(chosen);
    if (auto* mark = buyBooster.Get()) mark->Owner().SetActive(buy);
    if (auto* label = boostersAmount.Get()) label->Owner().SetActive(amount);
    _boosterState = state;
}

void BoosterView::OnBusterClicked() {
    // The method is public, so it checks the lock itself instead of relying on the button being
    // non-interactable.
    if (!Unlocked()) return;
    const BoosterType type = _boosterInfoSetup->BoosterType();
    switch (_boosterState) {
    case BoosterState::NO_BUSTERS:
        if (auto* dialog = _dialogsContainer->ShowBuyBoosterDialog<BuyBoosterDialog>())
            dialog->Setup(*_boosterInfoSetup);
        break;
    case BoosterState::BUSTER_IN_HAND: ChooseBuster(type, true, BoosterState::BUSTER_CHOSEN); break;
    case BoosterState::BUSTER_CHOSEN: ChooseBuster(type, false, BoosterState::BUSTER_IN_HAND); break;
    default: break;
    }
}

// Only the flag changes here; the stock is not reduced until BoostersDialog::Fight spends it.
void BoosterView::ChooseBuster(BoosterType type, bool isChoose, BoosterState state) {
    SetBoosterState(state);
    if (auto record = FirstRecordOf(type)) record->isChosen = isChoose;
    _dataService->UpdateBoosterCollectionData();
}

void BoosterView::UpdateBoosters(const Signals::BoosterAmountChanged& signal) {
    // The subscription is made in Start and doesn't depend on Setup; without a record there is
    // neither a kind to compare nor an amount to show.
    if (!_boosterInfo) return;
    if (signal.BoosterType == _boosterInfoSetup->BoosterType()) SetBoosterState(BoosterState::BUSTER_IN_HAND);
    ShowAmount();
}

} // namespace App::Boosters
