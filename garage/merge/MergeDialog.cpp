/*
 * Keeps two lists: allCardsList, gathered from the data service, and _currentFilteredCards, the
 * part on show, which the list view reads through GetItemsCount and SetupView. A tab click or a
 * slot change rebuilds the second from the first and then calls OnItemsChanged, without which the
 * view is not told. The active filter lives in _filterType and has to be stored before the
 * grouping methods run, because GroupWeapon reads it. Signals from the slots and the merge drive
 * the updates, and the dialog answers some of them by firing signals of its own.
 */
#include "garage/merge/MergeDialog.h"

#include <algorithm>

#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "garage/card/Card.h"
#include "garage/deck/CardGrouping.h"
#include "garage/deck/FilterButtonHandler.h"
#include "garage/merge/MergePlace.h"
#include "garage/merge/MergeResultView.h"

namespace App::Dialogs::Merge {

using Tutorial::TutorialStepType;

namespace {

// PairsFirstOrder takes bare pointers and gives back indices, which are mapped onto the shared
// pointers here. The pointers in `plain` are borrowed from `cards` and used only within this call.
MergeDialog::Cards PairsFirst(const MergeDialog::Cards& cards) {
    std::vector<const ICardInfo*> plain;
    for (const auto& card : cards) plain.push_back(card.get());
    MergeDialog::Cards ordered;
    for (std::size_t index : App::Cards::PairsFirstOrder(plain)) ordered.push_back(cards[index]);
    return ordered;
}

// Accepts a list of any element type that converts to CardPtr, so the stored lists can be joined
// into one.
template <class List>
void Append(MergeDialog::Cards& to, const List& list) {
    for (const auto& card : list) to.push_back(card);
}

} // namespace

// The one table behind the click listeners, the highlight and the locking of the tabs. A tab left
// unset comes out as null, so each loop tests it.
std::vector<std::pair<FilterButtonHandler*, FilterType>> MergeDialog::Tabs() const {
    return {{allCards, FilterType::ALL},
            {bath, FilterType::BATH},
            {attack_long, FilterType::CLOSE_DISTANCE},
            {attack_close, FilterType::LONG_DISTANCE},
            {defence, FilterType::DEFENCE},
            {special, FilterType::ONE_ACTION}};
}

void MergeDialog::Start() {
    Dialog::Start();
    // Only a starting value: InitFilter replaces it when it finds a pair and falls back on it when
    // there is none.
    if (_dataService->GetTutorialCurrentStep() == TutorialStepType::MERGE_IN_DIALOG_HELP)
        _filterType = FilterType::CLOSE_DISTANCE;
    // The cards must be gathered before InitFilter searches them, and the adapter is attached only
    // after that, so the first refresh already sees the chosen tab's cards.
    SummaryAllCards();
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    InitFilter();
    ChangeSprite(_filterType);
    Filter();
    for (auto [tab, filter] : Tabs())
        if (tab) tab->AddListener([this, filter = filter] { SetupButton(filter, spacingGridNormalCards); });
    if (_listView) {
        _listView->SetAdapter(this);
        _listView->OnItemsChanged();
    }
    engine::TweenPunchScale(GetTransform(), {0.15f, 0.15f, 0.15f}, 0.2f, 1, 0);
    // Opening the dialog is what the merge button's step asks for; a merge tutorial resumed after a restart
    // comes back to that step with the dialog's own step already stored as done.
    if (!_dataService->GetTutorialStepComplete(TutorialStepType::MERGE_IN_DIALOG_HELP) ||
        _dataService->GetTutorialCurrentStep() == TutorialStepType::MERGE_OPEN_DIALOG) {
        _signalBus->Fire<Signals::CompleteTutorialSignal>();
        _signalBus->Fire<Signals::ShowTutorialSignal>();
    }
    _signalBus->Subscribe<Signals::MergeFilterChangedSignal>(
        *this, [this](const Signals::MergeFilterChangedSignal& changed) {
            UpdateFilteredCards(changed.CardInfo, changed.FilterType);
        });
    _signalBus->Subscribe<Signals::UpdateItemsInListSignal>(*this, [this] { UpdateItems(); });
    _signalBus->Subscribe<Signals::AddItemInListSignal>(*this, [this] { UpdateAddedItem(); });
    _signalBus->Subscribe<Signals::TutorialSendTargetSignal>(
        *this, [this](const Signals::TutorialSendTargetSignal& send) { Tutorial(send.FreeMergePlace); });
    _signalBus->Subscribe<Signals::UnlockFilterButtonsSignal>(
        *this, [this](const Signals::UnlockFilterButtonsSignal& unlock) { UnlockFilterButtons(unlock.Unlock); });
}

void MergeDialog::OnDisable() {
    // Without a bus nothing was subscribed, so there is nothing to undo.
    if (!_signalBus) return;
    _signalBus->Unsubscribe<Signals::MergeFilterChangedSignal>(*this);
    _signalBus->Unsubscribe<Signals::UpdateItemsInListSignal>(*this);
    _signalBus->Unsubscribe<Signals::AddItemInListSignal>(*this);
    _signalBus->Unsubscribe<Signals::TutorialSendTargetSignal>(*this);
    _signalBus->Unsubscribe<Signals::UnlockFilterButtonsSignal>(*this);
}

// NONE gives an empty list whatever _currentFilteredCards holds at that moment.
int MergeDialog::GetItemsCount() {
    return _filterType == FilterType::NONE ? 0 : static_cast<int>(_currentFilteredCards.size());
}

// Binds one list item to the card at `position`; a position outside the shown cards throws from
// at(). The items bound to the first and last positions are remembered, and with a single card
// both are the same item. Tutorial() uses the first as the start of its pointer.
void MergeDialog::SetupView(int position, int, engine::GameObject& item) {
    if (position == 0) firstElem = &item;
    const auto& shown = _currentFilteredCards.at(static_cast<std::size_t>(position));
    auto* card = item.GetComponentInChildren<Card>(true);
    if (!card) throw std::logic_error("merge list item '" + item.Path() + "' carries no Card");
    card->Owner().SetActive(true);
    card->Setup(shown);
    card->SetMergeDrag(left, right);
    // Scale and alpha are set on every bind, because a reused item would otherwise keep what its
    // last use left on it.
    item.GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    if (auto* group = item.GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
    if (position + 1 == GetItemsCount()) lastElem = &item;
}

void MergeDialog::SummaryAllCards() {
    Append(allCardsList, _dataService->GetBathCollection()->BathDatas);
    Append(allCardsList, _dataService->GetCardCollectionData()->Collection);
    Append(allCardsList, _dataService->GetBattleCardInfoData()->CardInfos);
}

// With cardMaxLevel at 9, a level 9 card is dropped when `belowMax` is set and kept when it is
// not. The stored order is preserved.
MergeDialog::Cards MergeDialog::Side(bool baths, bool belowMax) const {
    Cards side;
    for (const auto& card : allCardsList)
        if (card->IsBathCard() == baths && (!belowMax || card->GetLevel() != cardMaxLevel)) side.push_back(card);
    return side;
}

MergeDialog::Cards MergeDialog::GroupBathCards() const { return PairsFirst(Side(true, true)); }

// Weapon cards lead, pairs first and without the highest level. The baths follow at any level in
// their stored order, with no pairing.
MergeDialog::Cards MergeDialog::GroupAllCards() const {
    Cards all = PairsFirst(Side(false, true));
    Append(all, Side(true, false));
    return all;
}

MergeDialog::Cards MergeDialog::GroupWeapon() const {
    Cards shown;
    for (const auto& card : allCardsList) {
        if (card->IsBathCard()) continue;
        // Bombs are settled before the family test, so under any other filter they are dropped
        // without WeaponFamily being asked.
        if (App::Cards::IsBomb(*card)) {
            if (_filterType == FilterType::LONG_DISTANCE) shown.push_back(card); // at any level
        } else if (card->GetLevel() != cardMaxLevel && App::Cards::WeaponFamily(*card) == _filterType) {
            shown.push_back(card);
        }
    }
    return PairsFirst(shown);
}

// Rebuilds the shown cards but does not refresh the list view; that is left to the caller. The
// filter is stored first because GroupWeapon reads it from the field.
void MergeDialog::SetFilter(FilterType filter) {
    _filterType = filter;
    switch (filter) {
    case FilterType::BATH: _currentFilteredCards = GroupBathCards(); break;
    case FilterType::ALL: _currentFilteredCards = GroupAllCards(); break;
    default: _currentFilteredCards = GroupWeapon(); break;
    }
}

void MergeDialog::SetupButton(FilterType filter, engine::Vector2 spacing) {
    SetFilter(filter);
    ChangeSprite(_filterType);
    Filter();
    if (_listView) _listView->SetItemsPadding(spacing);
    OnItemsChanged();
}

// Uses _currentFilteredCards as its working list and returns a reference to it, so the result
// holds only until the next filter call changes that list.
const MergeDialog::Cards& MergeDialog::GetWeaponCardsByFilterType(FilterType filter) {
    _currentFilteredCards.clear();
    for (const auto& card : allCardsList) {
        if (card->IsBathCard()) continue;
        if (App::Cards::IsBomb(*card) ? filter == FilterType::LONG_DISTANCE : App::Cards::WeaponFamily(*card) == filter)
            _currentFilteredCards.push_back(card);
    }
    return _currentFilteredCards;
}

void MergeDialog::ResetFilteredCards() { _currentFilteredCards.clear(); }

void MergeDialog::ActivateFilterWithDublicates(FilterType filter, engine::Vector2 spacing) {
    _filterType = filter;
    SetFilter(filter);
    if (_listView) _listView->SetItemsPadding(spacing);
}

// Returns at the first match, so a pair of baths wins over any weapon pair, and among the families
// the order of the list below decides.
void MergeDialog::InitFilter() {
    if (_util.Dublicates(Side(true, false))) {
        _filterType = FilterType::BATH;
        SetFilter(FilterType::BATH);
        if (_listView) _listView->SetItemsPadding(spacingGridNormalCards);
        return;
    }
    for (auto family :
         {FilterType::LONG_DISTANCE, FilterType::CLOSE_DISTANCE, FilterType::DEFENCE, FilterType::ONE_ACTION})
        if (_util.Dublicates(GetWeaponCardsByFilterType(family))) {
            ResetFilteredCards();
            ActivateFilterWithDublicates(family, spacingGridNormalCards);
            return;
        }
    // The searches above left the last family's cards in _currentFilteredCards, so the list has to
    // be rebuilt even though the filter is unchanged.
    SetFilter(_filterType);
}

// The tabs follow the argument while the result frame follows _filterType, so callers store the
// filter before they call this.
void MergeDialog::ChangeSprite(FilterType filter) {
    for (auto [tab, tabFilter] : Tabs())
        if (tab) tab->ChangeSprite(tabFilter == filter);
    if (_resultView) _resultView->Setup(_filterType);
}

void MergeDialog::Filter() {
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1);
}

void MergeDialog::OnItemsChanged() {
    if (_listView) _listView->OnItemsChanged();
}

// The card in the signal is ignored: the slots themselves are read, and the left one is the
// reference when both are filled.
void MergeDialog::UpdateFilteredCards(const CardPtr&, FilterType filter) {
    _filterType = filter;
    const CardPtr leftCard = left && !left->IsFree() ? left->GetCardInfo() : nullptr;
    const CardPtr rightCard = right && !right->IsFree() ? right->GetCardInfo() : nullptr;
    const CardPtr& reference = leftCard ? leftCard : rightCard;
    if (!reference) {
        InitFilter();
        ChangeSprite(_filterType);
        return OnItemsChanged();
    }
    _currentFilteredCards.clear();
    for (const auto& card : allCardsList)
        if (card->IsBathCard() == reference->IsBathCard() && card->Equals(*reference))
            _currentFilteredCards.push_back(card);
    // The slotted cards themselves leave the list.
    for (const auto& slotted : {leftCard, rightCard}) {
        if (!slotted) continue;
        // The same object is looked for first, then an equal card with the same ID, since the slot
        // may hold another object than the list does. One entry goes per filled slot: of three
        // equal cards, two stay listed with one slotted and one stays with both slotted.
        auto same = std::find(_currentFilteredCards.begin(), _currentFilteredCards.end(), slotted);
        if (same == _currentFilteredCards.end())
            same = std::find_if(_currentFilteredCards.begin(), _currentFilteredCards.end(),
                                [&slotted](const CardPtr& card) {
                                    return card->IsBathCard() == slotted->IsBathCard() && card->Equals(*slotted) &&
                                           card->GetId() == slotted->GetId();
                                });
        if (same != _currentFilteredCards.end()) _currentFilteredCards.erase(same);
    }
    OnItemsChanged();
}

// Renews allCardsList only. The shown cards keep their old selection until a filter pass such as
// UpdateAddedItem rebuilds them.
void MergeDialog::UpdateItems() {
    allCardsList.clear();
    SummaryAllCards();
    OnItemsChanged();
}

void MergeDialog::UpdateAddedItem() {
    const bool bothFree = (!left || left->IsFree()) && (!right || right->IsFree());
    if (bothFree) {
        SetFilter(_filterType);
    } else {
        // At least one slot is filled here, so when the left is missing or free the right can be
        // dereferenced. The signal comes back to this dialog's own UpdateFilteredCards, which
        // narrows the list to the partners.
        const CardPtr card = left && !left->IsFree() ? left->GetCardInfo() : right->GetCardInfo();
        _signalBus->Fire(Signals::MergeFilterChangedSignal{card, MergePlace::GetFilterType(*card)});
    }
    OnItemsChanged();
}

void MergeDialog::UnlockFilterButtons(bool unlock) {
    for (auto [tab, filter] : Tabs())
        if (tab) tab->Interactable(unlock);
}

// The pointer runs from the first list item to the left slot when `freeMergePlace` is true and to
// the right slot otherwise.
void MergeDialog::Tutorial(bool freeMergePlace) {
    MergePlace* end = freeMergePlace ? left : right;
    _signalBus->Fire(
        Signals::TutorialPointerSignal{firstElem, end ? &end->Owner() : nullptr, true, SetupsScript::WeaponType::NONE});
}

void MergeDialog::Hide() {
    if (_dataService->GetTutorialCurrentStep() == TutorialStepType::MERGE_POINTER_1)
        _signalBus->Fire<Signals::CompleteTutorialSignal>();
    // The step is read again after the first signal, so if that moved the tutorial on to
    // MERGE_POINTER_2, closing the dialog completes this step too.
    if (_dataService->GetTutorialCurrentStep() == TutorialStepType::MERGE_POINTER_2)
        _signalBus->Fire<Signals::CompleteTutorialSignal>();
    // Merging may have changed which cards pair up, so listeners such as the garage's merge button
    // check again on closing.
    _signalBus->Fire<Signals::MergeAvailableSignal>();
    Dialog::Hide();
}

} // namespace App::Dialogs::Merge
