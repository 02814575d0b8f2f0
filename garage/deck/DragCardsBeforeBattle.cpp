/*
 * Turns a pointer gesture on a card into a move to the deck. Setup hands in the card and the
 * target, OnBeginDrag decides by direction whether to make a copy, OnDrag moves that copy, and
 * OnPointerUp either drops it through DeckUtils or puts the card back with ResetCard. A non-null
 * clone marks a running drag, so ResetCard clears it. Construct must run before Setup, which
 * builds DeckUtils from the injected service.
 */
#include "garage/deck/DragCardsBeforeBattle.h"

#include "core/IDataService.h"
#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/container/SignalBus.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/audio/SoundPlayer.h"

void DragCardsBeforeBattle::Construct(engine::SignalBus& signalBus, Library::Audio::SoundPlayer& soundPlayer,
                                      CodeBase::Infrastructure::IDataService& dataService) {
    _signalBus = &signalBus;
    _soundPlayer = &soundPlayer;
    _dataService = &dataService;
}

void DragCardsBeforeBattle::Setup(CardPtr info, engine::Transform* dropTarget, Action onDragCompleteSuccessfully) {
    _cardInfo = std::move(info);
    target = dropTarget;
    _onDragCompleteSuccessfully = std::move(onDragCompleteSuccessfully);
    // DeckUtils holds a reference and cannot be assigned, so emplace builds a new one at every
    // set-up.
    _deckUtils.emplace(*_dataService);
    SetEnabled(true);
}

void DragCardsBeforeBattle::OnPointerDown(engine::PointerEventData& data) {
    // Without a card the component switches itself off until Setup enables it again.
    if (!_cardInfo) {
        SetEnabled(false);
        return;
    }
    AbstractDrag::OnPointerDown(data);
    _soundPlayer->PlaySound("click_card_01", Library::Audio::SoundPlayer::MasterMixerGroup::SFX, 0.3f);
}

void DragCardsBeforeBattle::OnBeginDrag(engine::PointerEventData& data) {
    const float angle = MovementAngle(data.delta);
    // A movement at 90 degrees makes the copy; one at 10, or at exactly 15, makes none and turns
    // raycast blocking off until OnPointerUp.
    if (angle > MIN_ANGLE && angle < MAX_ANGLE && !dragBlocked) {
        CloneCard();
    } else {
        SetGroupAboveBlocksRaycasts(false);
        _ignoreCard = true;
    }
    _signalBus->Fire(App::Signals::FadeTutorPointerSignal{0});
}

void DragCardsBeforeBattle::OnDrag(engine::PointerEventData&) {
    if (clone) clone->GetTransform().SetPosition(GetMouseWorldPos() + mOffset);
}

void DragCardsBeforeBattle::OnPointerUp(engine::PointerEventData&) {
    SetGroupAboveBlocksRaycasts(true);
    _ignoreCard = false;
    if (dragBlocked || !_deckUtils || _deckUtils->IsFull()) return ResetCard();
    if (!clone) return;
    // Depth is left out of the distance: an offset of (2, 2) is about 2.83 and drops, while (0, 3)
    // is exactly 3 and does not.
    if (!target || (clone->GetTransform().Position() - target->Position()).XY().Magnitude() >= DROP_DISTANCE)
        return ResetCard();
    const bool moved = _deckUtils->MoveToDeck(*_cardInfo);
    // The copy goes whether or not the move worked, and before the callback and the signal make
    // the lists regroup.
    ResetCard();
    if (!moved) return;
    if (_onDragCompleteSuccessfully) _onDragCompleteSuccessfully();
    _signalBus->Fire<App::Signals::UpdateItemsInListSignal>();
}

void DragCardsBeforeBattle::CloneCard() {
    spawnParent = parentWhileDragging;
    // Stops early at the topmost object when there are fewer levels above.
    for (int i = 0; i < SPAWN_LEVELS && spawnParent && spawnParent->Parent(); ++i) spawnParent = spawnParent->Parent();
    if (!spawnParent) spawnParent = Owner().Parent();
    // The copy shows the card's picture at the card's place and size.
    clone = engine::RectTransform::Create(Owner().Name() + "(Clone)", spawnParent);
    auto* image = GetComponent<engine::Image>();
    if (auto* own = GetComponent<engine::RectTransform>())
        clone->GetComponent<engine::RectTransform>()->SetSizeDelta(own->Size());
    auto* copy = clone->AddComponent<engine::Image>();
    if (image) {
        copy->SetSprite(image->Sprite());
        copy->SetColor(image->GetColor());
    }
    copy->SetRaycastTarget(false);
    auto& transform = clone->GetTransform();
    transform.SetPosition(GetTransform().Position());
    const engine::Vector3 own = GetTransform().LossyScale();
    const engine::Vector3 parent = spawnParent->GetTransform().LossyScale();
    auto ratio = [](float a, float b) { return b != 0 ? a / b : a; };
    // Dividing by the new parent's scale keeps the card's world size: 1.2 under a parent of 2
    // gives 0.6, and the minus on x mirrors it.
    transform.SetLocalScale({-ratio(own.x, parent.x), ratio(own.y, parent.y), ratio(own.z, parent.z)});
    if (image) engine::TweenAlpha(*image, DIMMED, FADE);
}

void DragCardsBeforeBattle::ResetCard() {
    if (auto* image = GetComponent<engine::Image>()) engine::TweenAlpha(*image, 1, FADE);
    if (clone) engine::GameObject::Destroy(clone);
    clone = nullptr;
}
