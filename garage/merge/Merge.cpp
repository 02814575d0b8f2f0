/*
 * Takes two equal cards from the slots through payment to the stored result. CheckMerge lights the
 * outer dots and then shows the button; its click runs MergeProcess, which sets `_merging`, plays
 * the middle dots and ends in CompleteMerge. PairReady is the test shared by these steps and also
 * refreshes `_cardInfo`, `mergeBath` and `costValue`, so they are to be relied on only after it
 * returns true. It is repeated at each step because slots can change during the animations.
 */
#include "garage/merge/Merge.h"

#include <algorithm>
#include <stdexcept>

#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/merge/DotsAnim.h"
#include "garage/merge/MergeDialog.h"
#include "garage/merge/MergePlace.h"
#include "garage/merge/MergeTotalView.h"
#include "services/analytics/AmplitudeProperties.h"

namespace App::Dialogs::Merge {

using CodeBase::Infrastructure::CounterType;

namespace {

constexpr float BUTTON_FADE = 0.2f;

// The record in `list` that is `card` itself, else the one with its ID and its kind and level.
template <class List>
auto FindStored(List& list, const ICardInfo& card) {
    // Identity is tried first. An ID of 0 is not used for matching, so such a card is found only
    // as the very same object; a card not found gives the list's end.
    auto same = std::find_if(list.begin(), list.end(), [&card](const auto& stored) { return stored.get() == &card; });
    if (same != list.end() || card.GetId() == 0) return same;
    return std::find_if(list.begin(), list.end(), [&card](const auto& stored) {
        return stored->GetId() == card.GetId() && stored->Equals(card);
    });
}

} // namespace

void Merge::Construct(engine::SignalBus& signalBus, Analytics::IAnalytics& analytics,
                      CodeBase::Infrastructure::IDataService& dataService,
                      CodeBase::Infrastructure::CounterUtility& utility, const MergeCostSetup& mergeCostSetup) {
    _signalBus = &signalBus;
    _analytics = &analytics;
    _dataService = &dataService;
    _utility = &utility;
    _mergeCostSetup = &mergeCostSetup;
}

void Merge::Start() {
    const auto own = GetTransform().LocalScale();
    scale = {own.x, own.y};
    if (merge) merge->OnClick().AddListener([this] { MergeProcess(); });
}

void Merge::SetupMerge(CardPtr cardInfo) {
    // Read before the move below empties the parameter.
    mergeBath = cardInfo && cardInfo->IsBathCard();
    _cardInfo = std::move(cardInfo);
}

void Merge::CheckMerge() {
    const bool leftFilled = leftPlace && !leftPlace->IsFree();
    const bool rightFilled = rightPlace && !rightPlace->IsFree();
    // One filled slot is enough to lock the filters, while the button needs both.
    if (leftFilled || rightFilled) _signalBus->Fire(Signals::UnlockFilterButtonsSignal{false});
    if (!leftFilled || !rightFilled) return;
    // Only the left row carries the action, so the button is set up once; the right row runs with
    // an empty one.
    if (dotsLeft) dotsLeft->ActivateRoutine([this] { SetupMergeButton(); });
    else SetupMergeButton();
    if (dotsRight) dotsRight->ActivateRoutine({});
}

bool Merge::PairReady() {
    if (!leftPlace || !rightPlace || leftPlace->IsFree() || rightPlace->IsFree()) return false;
    const auto& a = leftPlace->GetCardInfo();
    const auto& b = rightPlace->GetCardInfo();
    // `a == b` refuses one record lying in both slots, which would otherwise pass as equal to
    // itself.
    if (!a || !b || a == b || a->IsBathCard() != b->IsBathCard() || !a->Equals(*b)) {
        engine::Log::Warning("[Merge] the two slots do not hold a pair: no merge");
        return false;
    }
    // A card left from an earlier SetupMerge may not be in the slots, so the right one's card
    // replaces it and the price is asked for the pair at hand.
    if (_cardInfo != a && _cardInfo != b) _cardInfo = b;
    mergeBath = _cardInfo->IsBathCard();
    if (a->GetLevel() >= MergeDialog::CARD_MAX_LEVEL) {
        engine::Log::Warning("[Merge] cards of level " + std::to_string(a->GetLevel()) +
                             " are at the highest level: no merge");
        return false;
    }
    try {
        // The price is that of the level to be reached: two cards of level 3 ask for level 4. A
        // level missing from the set-up throws, and the pair then counts as not ready.
        costValue = _mergeCostSetup->GetMergeCostByLevel(_cardInfo->GetLevel() + 1);
    } catch (const std::out_of_range& error) {
        engine::Log::Error(std::string("[Merge] configuration error: ") + error.what() +
                           "; the merge button stays hidden");
        return false;
    }
    return true;
}

void Merge::SetupMergeButton() {
    if (_merging) return;
    if (!PairReady()) return HideButton();
    if (!merge) return;
    merge->Owner().SetActive(true);
    // Reset before the pulse is built from it. A second call in mid-pulse would otherwise multiply
    // a scale already grown, for example 1.1 to 1.21.
    merge->GetTransform().SetLocalScale({1, 1, 1});
    if (scalling) scalling->Kill();
    scalling = nullptr;
    const bool affordable = _utility->GetMoney(CounterType::DEFAULT_MONEY) >= static_cast<float>(costValue);
    if (mergeButtonImage)
        mergeButtonImage->SetSprite(affordable ? activeImageButtonSprite : nonActiveImageButtonSprite);
    if (affordable) {
        scalling = engine::TweenScale(merge->GetTransform(), merge->GetTransform().LocalScale() * 1.1f, 0.2f);
        // Endless, so the handle is kept for killing it here or in HideButton.
        scalling->SetLoops(-1, engine::LoopType::Yoyo);
    }
    merge->SetInteractable(affordable);
    if (mergeButtonCanvasGroup) engine::TweenAlpha(*mergeButtonCanvasGroup, 1, BUTTON_FADE);
    if (cost) cost->SetText(std::to_string(costValue));
    if (mergeImage) mergeImage->SetSprite(activeImageSprite);
}

void Merge::MergeProcess() {
    // Pair and money are tested again, since both may have changed after the button was shown.
    if (_merging || !PairReady()) return;
    if (_utility->GetMoney(CounterType::DEFAULT_MONEY) < static_cast<float>(costValue)) return;
    if (_mergeTotalView && _mergeTotalView->IsShowingMergedCard()) _mergeTotalView->CompleteMerge();
    // Set before the dots start, because without dots CompleteMerge runs inside this call. While
    // it is set, a second click does nothing, DragMerge makes no new copy and ResetMerge leaves
    // the slots alone.
    _merging = true;
    HideButton();
    // HideButton leaves the button active until its fade ends, so input is shut off at once.
    if (merge) merge->SetInteractable(false);
    if (mergeButtonImage) mergeButtonImage->SetSprite(nonActiveImageButtonSprite);
    if (mergeImage) mergeImage->SetSprite(nonActiveImageSprite);
    if (dotsMiddle) dotsMiddle->ActivateRoutine([this] { CompleteMerge(); });
    else CompleteMerge();
}

// A card is looked for in one store only: baths by kind of card, then the battle deck if it is in
// use, else the collection.
bool Merge::IsStored(const ICardInfo& card) {
    if (card.IsBathCard()) {
        auto& baths = _dataService->GetBathCollection()->BathDatas;
        return FindStored(baths, card) != baths.end();
    }
    if (card.IsInUseForBattle()) {
        auto& deck = _dataService->GetBattleCardInfoData()->CardInfos;
        return FindStored(deck, card) != deck.end();
    }
    auto& collection = _dataService->GetCardCollectionData()->Collection;
    return FindStored(collection, card) != collection.end();
}

// The card has to be stored, because erasing at the list's end is undefined. CompleteMerge checks
// both cards with IsStored before the first removal.
void Merge::RemoveStored(const CardPtr& card) {
    if (card->IsBathCard()) {
        auto& baths = _dataService->GetBathCollection()->BathDatas.List();
        baths.erase(FindStored(baths, *card));
    } else if (card->IsInUseForBattle()) {
        auto& deck = _dataService->GetBattleCardInfoData()->CardInfos.List();
        deck.erase(FindStored(deck, *card));
    } else {
        auto& collection = _dataService->GetCardCollectionData()->Collection.List();
        collection.erase(FindStored(collection, *card));
    }
}

void Merge::CompleteMerge() {
    // Cleared first, or the ResetMerge calls below would return without doing anything.
    _merging = false;
    const bool ready = PairReady();
    const CardPtr sources[] = {leftPlace ? leftPlace->GetCardInfo() : nullptr,
                               rightPlace ? rightPlace->GetCardInfo() : nullptr};
    // The order matters: `ready` guarantees that both pointers are set before they are
    // dereferenced.
    const bool stored = ready && IsStored(*sources[0]) && IsStored(*sources[1]);
    const bool affordable = _utility->GetMoney(CounterType::DEFAULT_MONEY) >= static_cast<float>(costValue);
    if (!ready || !stored || !affordable) {
        engine::Log::Warning(std::string("[Merge] the merge is called off before anything is paid: ") +
                             (!ready    ? "the slots changed"
                              : !stored ? "a card is no longer stored"
                                        : "the money is short"));
        return ResetMerge();
    }
    // An owning copy, since the lists and the slots let go of the card below while its kind and
    // level are still needed for the event.
    const CardPtr result = _cardInfo;
    {
        CodeBase::Infrastructure::WriteBatch batch(*_dataService); // stored whole or not at all
        for (const auto& source : sources) RemoveStored(source);
        // The result is numbered while the sources' rows are still stored, so it never takes one
        // of their IDs.
        if (_mergeTotalView) _mergeTotalView->SetupMerge(*result, false);
        if (mergeBath) {
            _dataService->UpdateBathData();
            _dataService->UpdateBathCollection();
        } else {
            // Both lists are written because one source may come from the deck and the other from
            // the collection.
            _dataService->UpdateBattleCardInfoData();
            _dataService->UpdateCardCollectionData();
        }
        // Charged inside the batch, so the price and the change of cards are stored together.
        _utility->AppendMoney(CounterType::DEFAULT_MONEY, -static_cast<float>(costValue));
    }
    // Emptied before the closing ResetMerge, which unlocks the filters only when both slots are
    // free.
    if (leftPlace) leftPlace->ClearMergePlace();
    if (rightPlace) rightPlace->ClearMergePlace();
    using Analytics::AmplitudePlacement;
    _analytics->SendEvent("equipment_merge", Analytics::EventProperties{
                                                 {engine::EnumName(AmplitudePlacement::id), result->GetCardType()},
                                                 {engine::EnumName(AmplitudePlacement::lvl), result->GetLevel() + 1}});
    if (_mergeTotalView) _mergeTotalView->PresentResult();
    _signalBus->Fire<Signals::UpdateItemsInListSignal>();
    ResetMerge();
}

void Merge::HideButton() {
    if (mergeButtonCanvasGroup) {
        // The button goes only when the fade is over; until then it keeps pulsing. Without a
        // canvas group it goes at once.
        engine::TweenAlpha(*mergeButtonCanvasGroup, 0, BUTTON_FADE)->OnComplete([this] {
            if (scalling) scalling->Kill();
            scalling = nullptr;
            if (!merge) return;
            merge->GetTransform().SetLocalScale({scale.x, scale.y, 0});
            merge->Owner().SetActive(false);
        });
    } else if (merge) {
        merge->Owner().SetActive(false);
    }
}

void Merge::ResetMerge() {
    if (_merging) return; // the slots hold their cards until the merge is done
    // A missing slot counts as free. One card still lying in a slot keeps the filters locked.
    if ((!leftPlace || leftPlace->IsFree()) && (!rightPlace || rightPlace->IsFree()))
        _signalBus->Fire(Signals::UnlockFilterButtonsSignal{true});
    // FadeOut is what turns the dots dark; FadeIn then asks for full alpha again, so the rows are
    // ready for the next pair.
    for (auto* dots : {dotsRight, dotsLeft, dotsMiddle})
        if (dots) dots->FadeOut();
    for (auto* dots : {dotsRight, dotsLeft, dotsMiddle})
        if (dots) dots->FadeIn();
    if (mergeImage) mergeImage->SetSprite(nonActiveImageSprite);
    HideButton();
}

} // namespace App::Dialogs::Merge
