/*
 * Drags a copy of a card into one of two merge slots while the card itself stays in its list.
 * Setup has to supply the card and slots first. CloneCard makes the copy, and from then on a
 * non-null `clone` marks the gesture as under way for OnDrag and OnPointerUp. The release either
 * hands the copy to a slot or destroys it.
 */
#include "garage/merge/DragMerge.h"

#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/container/DiContainer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "garage/card/Card.h"
#include "garage/merge/Merge.h"
#include "garage/merge/MergePlace.h"

namespace App::Dialogs::Merge {

void DragMerge::Construct(engine::SignalBus& signalBus, Library::Audio::SoundPlayer& soundPlayer,
                          engine::DiContainer& container) {
    _signalBus = &signalBus;
    _soundPlayer = &soundPlayer;
    _container = &container;
}

void DragMerge::Setup(CardPtr cardInfo, MergePlace* left, MergePlace* right) {
    _cardInfo = std::move(cardInfo);
    isBathMerge = _cardInfo && _cardInfo->IsBathCard();
    targetLeft = left;
    targetRight = right;
}

void DragMerge::OnPointerDown(engine::PointerEventData& data) {
    if (engine::Input::Get().TouchCount() > 1) return;
    AbstractDrag::OnPointerDown(data);
    _soundPlayer->PlaySound("click_card_01", Library::Audio::SoundPlayer::MasterMixerGroup::SFX, 0.3f);
    _signalBus->Fire(Signals::FadeTutorPointerSignal{0});
}

void DragMerge::OnBeginDrag(engine::PointerEventData&) {
    if (engine::Input::Get().TouchCount() > 1 || dragBlocked || !_cardInfo) return;
    // A merge under way keeps its slots: no new card goes in until it is done.
    if (targetLeft && targetLeft->_merge && targetLeft->_merge->IsMerging()) return;
    CloneCard();
}

void DragMerge::OnDrag(engine::PointerEventData&) {
    if (clone) clone->GetTransform().SetPosition(GetMouseWorldPos() + mOffset);
}

void DragMerge::OnPointerUp(engine::PointerEventData&) {
    if (clone) {
        // An accepted drop returns early, so the closing pointer signal is not sent;
        // WeaponCardPutted sends the tutorial signals instead.
        if (TargetPlace(targetLeft)) return WeaponCardPutted(*targetLeft);
        if (TargetPlace(targetRight)) return WeaponCardPutted(*targetRight);
        ResetCard();
        ResetPlaces();
    }
    _signalBus->Fire(Signals::FadeTutorPointerSignal{1});
}

bool DragMerge::TargetPlace(const MergePlace* place) const {
    if (!place || !place->IsFree()) return false;
    // Depth is left out. An offset of (0.6, 0.7) is about 0.92 away and accepted, (0.8, 0.7) is
    // about 1.06 and refused. The caller has to make sure that the copy exists.
    const auto distance = (clone->GetTransform().Position() - place->GetTransform().Position()).XY();
    return distance.Magnitude() < DROP_DISTANCE;
}

void DragMerge::CloneCard() {
    if (clone || !parentWhileDragging) return;
    clone = _container->Instantiate(cloneTemplate, parentWhileDragging);
    clone->GetTransform().SetPosition(GetTransform().Position());
    if (auto* group = GetComponent<engine::CanvasGroup>()) engine::TweenAlpha(*group, DIMMED, 0.1f);
    // A copy that has its own DragMerge must not answer the pointer as a second draggable card.
    if (auto* copyDrag = clone->GetComponent<DragMerge>()) copyDrag->SetEnabled(false);
    if (auto* copy = clone->GetComponent<Card>()) copy->Setup(_cardInfo);
}

void DragMerge::WeaponCardPutted(MergePlace& place) {
    auto* copy = clone->GetComponent<Card>();
    auto& transform = clone->GetTransform();
    // Cleared before the slot takes the copy, so a later ResetCard does not destroy a card lying
    // in a slot. The card in the list stays dimmed here.
    clone = nullptr;
    place.Setup(*copy, _cardInfo);
    engine::TweenPosition(transform, place.GetTransform().Position(), 0.2f);
    engine::TweenScale(transform, 0.8f, 0.3f);
    _signalBus->Fire<Signals::CompleteTutorialSignal>();
    _signalBus->Fire(Signals::TutorialSendTargetSignal{false});
}

void DragMerge::ResetCard() {
    if (auto* group = GetComponent<engine::CanvasGroup>()) engine::TweenAlpha(*group, 1, 0.2f);
    if (clone) engine::GameObject::Destroy(clone);
    clone = nullptr;
}

void DragMerge::ResetPlaces() {
    for (auto* place : {targetLeft, targetRight})
        if (place && place->Owner().Children().empty()) place->SetFree();
}

} // namespace App::Dialogs::Merge
