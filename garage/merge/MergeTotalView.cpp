/*
 * Makes the card a merge yields, stores it, and plays its way onto the screen and back into the
 * list. SetupMerge saves the result and remembers it in _lastResult, and PresentResult later
 * builds a widget from that record. Animation flies the view in and sets isAnimFinish, which is
 * what lets EndMerge accept a tap. EndMerge then runs the return flight, and CompleteMerge
 * destroys the widget and readies the view for another round.
 */
#include "garage/merge/MergeTotalView.h"

#include "core/BathData.h"
#include "core/CardInfo.h"
#include "core/Signals.h"
#include "core/WeaponData.h"
#include "core/utils/ReflectionUtils.h"
#include "engine/GameObject.h"
#include "engine/container/DiContainer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/card/Card.h"
#include "garage/merge/DragMerge.h"
#include "garage/merge/Merge.h"
#include "garage/merge/MergeDialog.h"

namespace App::Dialogs::Merge {

// The four objects are kept as plain pointers and used without checks, so they must be set before
// SetupMerge or SetupView runs and must outlive the view.
void MergeTotalView::Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService,
                               CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                               engine::DiContainer& container) {
    _signalBus = &signalBus;
    _service = &dataService;
    _gameInfoService = &gameInfoService;
    _container = &container;
}

void MergeTotalView::Start() {
    rect = GetComponent<engine::RectTransform>();
    if (panelButton) panelButton->OnClick().AddListener([this] { EndMerge(); });
}

void MergeTotalView::SetupMerge(const ICardInfo& card, bool) {
    // The result is one level above the source: a level 3 card gives level 4.
    const int level = card.GetLevel() + 1;
    if (card.IsBathCard()) {
        DAO::BathData bath(card);
        bath.Level = level;
        _signalBus->Fire(
            Achievements::TakeCardSignal{level, true, SetupsScript::WeaponType::NONE, bath.VorrelBathType});
        auto entry = std::make_shared<DAO::BathInCollectionData>(static_cast<const ICardInfo&>(bath));
        _service->GetBathCollection()->BathDatas.push_back(entry);
        _service->UpdateBathCollection();
        // _lastResult shares the stored record rather than copying it, so the view shows the very
        // entry that was saved.
        _lastResult = entry;
        _gameInfoService->SetNewBathsCardInfo(*_signalBus, {entry});
        return;
    }
    const auto weapon = static_cast<SetupsScript::WeaponType>(card.GetCardType());
    const auto* row = Library::Utils::ReflectionUtils::GetAttribute<SetupsScript::WeaponData>(weapon);
    auto result = std::make_shared<Cards::CardInfo>();
    result->WeaponType = weapon;
    // A weapon type with no WeaponData attribute still gives a card, with the action type NONE.
    result->type = row ? row->ActionType() : SetupsScript::WeaponActionType::NONE;
    result->Level = level;
    result->ID = 0; // numbered when the collection is written: never a source's ID
    _signalBus->Fire(Achievements::TakeCardSignal{level, true, weapon, SetupsScript::BathType::NONE});
    _service->GetCardCollectionData()->Collection.push_back(result);
    _service->UpdateCardCollectionData();
    _lastResult = result;
    _gameInfoService->SetNewCardsInfo(*_signalBus, {result});
}

void MergeTotalView::PresentResult() {
    // Nothing shows before the first SetupMerge. The record is not cleared after showing, so
    // another call would present the same card again.
    if (_lastResult) SetupView(_lastResult);
}

void MergeTotalView::SetupView(const CardPtr& card) {
    auto* object = _container->Instantiate(_cardViewBasic, &Owner());
    object->SetActive(true);
    mergedCard = object->GetComponent<Card>();
    if (!mergedCard) throw std::logic_error("the merge result template '" + _cardViewBasic + "' carries no Card");
    auto* group = object->GetComponent<engine::CanvasGroup>();
    // The card starts unseen; the end of the fly-in fades it to full.
    if (group) group->SetAlpha(0);
    if (auto* cardRect = object->GetComponent<engine::RectTransform>()) cardRect->SetAnchoredPosition(CARD_START);
    // The template can carry drag handling, which must be off while the card is only on show.
    if (auto* drag = object->GetComponent<DragMerge>()) drag->SetEnabled(false);
    mergedCard->Setup(card);
    if (group) Animation(*group);
}

void MergeTotalView::Animation(engine::CanvasGroup& group) {
    // SetupMerge has already recorded the new card by now, so listeners that refresh their "new"
    // marks will find it.
    _signalBus->Fire<Signals::NewCardsSignal>();
    _canvasGroup = &group;
    isAnimFinish = false;
    group.SetInteractable(false);
    if (panel) panel->SetActive(true);
    if (!rect) rect = GetComponent<engine::RectTransform>();
    // Scale and position are saved before the tweens change them; EndMerge uses both to bring the
    // view back.
    _startScale = GetTransform().LocalScale();
    if (rect) _startPos = rect->AnchoredPosition();
    auto finish = [this] {
        _signalBus->Fire(Signals::AddItemInListSignal{true});
        isAnimFinish = true;
        // The group is reached through a Ref because its object may be gone when the fly-in ends;
        // the signal and the flag still go through.
        if (auto* group = _canvasGroup.Get()) {
            group->SetInteractable(true);
            engine::TweenAlpha(*group, 1, 0.2f);
        }
        if (bottomText) bottomText->SetActive(false);
    };
    // With no rect there is nothing to move, so the end steps run at once and the view does not
    // wait for a tween that would never complete.
    if (!rect) return finish();
    // The engine turns about z only: the spin is the 720 degrees of that axis.
    engine::TweenLocalRotation(GetTransform(), 720, FLY_IN);
    // Turn, growth and flight all last FLY_IN, 0.6 s, so the two full turns end as the view
    // arrives.
    engine::TweenScale(GetTransform(), 2, FLY_IN);
    if (back) engine::TweenScale(back->GetTransform(), GetTransform().LocalScale(), 0.15f);
    engine::TweenAnchoredPosition(*rect, SHOWN_POSITION, FLY_IN)->OnComplete(finish);
}

void MergeTotalView::EndMerge() {
    // The panel button and the view's own click both lead here, so a second call for the same tap
    // must find the flag already down.
    if (!mergedCard || !isAnimFinish) return;
    isAnimFinish = false; // one tap dismisses
    // The card leaves this view first, since the view shrinks and moves back on its own while the
    // card flies to the list.
    mergedCard->Owner().SetParent(Owner().Parent(), true);
    if (middleText) engine::TweenAlpha(*middleText, 0, 0.2f);
    if (middleMergedText) engine::TweenAlpha(*middleMergedText, 1, 0.2f);
    engine::TweenScale(GetTransform(), _startScale, 0.2f)->OnComplete([this] {
        if (panel) panel->SetActive(false);
    });
    if (effectNormal) effectNormal->SetActive(false);
    if (resultViews && rect) {
        // The frames fade out, the view jumps back while they are unseen, and they fade in again:
        // 0.1 s each, 0.3 s in all.
        auto frames = engine::MakeSequence();
        frames->Append(engine::TweenAlpha(*resultViews, 0, 0.1f));
        frames->Append(engine::TweenAnchoredPosition(*rect, _startPos, 0.1f));
        frames->Append(engine::TweenAlpha(*resultViews, 1, 0.1f));
        frames->SetTarget(*this);
    }
    // The return flight outlasts the tweens above, so CompleteMerge runs when they have finished.
    MergedCardAnimation()->OnComplete([this] { CompleteMerge(); });
}

// The card shrinks to 0.8 of its size until 0.2 s, swells to 1.3 until 0.3 s, and flies to the
// list from 0.2 to 0.5 s while shrinking to nothing between 0.27 and 0.57 s. The list's last
// element is hidden at 0.2 s and fades in from 0.57 to 0.64 s, as if the card had turned into it.
// With no such element the sequence ends at 0.57 s.
engine::SequencePtr MergeTotalView::MergedCardAnimation() {
    auto& card = mergedCard->GetTransform();
    auto* last = mergeDialog ? mergeDialog->LastElement() : nullptr;
    auto* lastGroup = last ? last->GetComponent<engine::CanvasGroup>() : nullptr;
    auto sequence = engine::MakeSequence();
    sequence->Insert(0, engine::TweenScale(card, card.LocalScale() * 0.8f, 0.2f));
    sequence->Insert(0.2f, engine::TweenScale(card, 1.3f, 0.1f));
    if (lastGroup) sequence->InsertCallback(0.2f, [lastGroup] { lastGroup->SetAlpha(0); });
    sequence->Insert(0.2f, engine::TweenPosition(card, LIST_POSITION, 0.3f));
    sequence->Insert(0.27f, engine::TweenScale(card, engine::Vector3{0, 0, 0}, 0.3f));
    if (lastGroup) sequence->Insert(0.57f, engine::TweenAlpha(*lastGroup, 1, 0.07f));
    sequence->SetTarget(mergedCard->Owner());
    return sequence;
}

void MergeTotalView::CompleteMerge() {
    if (_merge) _merge->ResetMerge();
    if (bottomText) bottomText->SetActive(true);
    if (middleText) engine::TweenAlpha(*middleText, 1, 0.2f);
    if (middleMergedText) engine::TweenAlpha(*middleMergedText, 0, 0.2f);
    if (back) engine::TweenScale(back->GetTransform(), 1, 0.3f);
    if (mergedCard) engine::GameObject::Destroy(&mergedCard->Owner());
    // A null card makes IsShowingMergedCard false and turns further taps away until the next
    // SetupView.
    mergedCard = nullptr;
    isAnimFinish = false;
}

} // namespace App::Dialogs::Merge
