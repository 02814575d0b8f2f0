/*
 * Turns pointer events on a list card into one of three things: a card drag, a scroll of the list,
 * or a double tap. OnPointerDown notes the position, OnBeginDrag chooses between drag and scroll,
 * OnDrag follows that choice and OnPointerUp ends it. The choice lives in two flags: _ignoreCard
 * sends movement to the list, and dragBlocked stops a release from moving the card. A far enough
 * drag and a double tap both end in RemoveCardFromDeck, which changes the deck and tells the
 * lists.
 */
#include "garage/deck/DeckCard.h"

#include <string>

#include "core/IDataService.h"
#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/container/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "garage/WeaponSetup.h"
#include "garage/card/Card.h"
#include "garage/deck/DeckUtils.h"
#include "ui/audio/SoundPlayer.h"
#include "ui/lists/RecycleListView.h"

using App::Tutorial::TutorialStepType;

void DeckCard::Construct(CodeBase::Infrastructure::IDataService& dataService, engine::SignalBus& signalBus,
                         Library::Audio::SoundPlayer& soundPlayer,
                         CodeBase::Infrastructure::IGameInfoService& infoService) {
    _dataService = &dataService;
    _signalBus = &signalBus;
    _soundPlayer = &soundPlayer;
    _infoService = &infoService;
}

void DeckCard::Start() {
    AbstractDrag::Start();
    // Remembered because a drag moves the card under another parent and the release has to bring
    // it back here. Outside a RecycleListView there is no content to move, and a scroll then does
    // nothing.
    _cardParent = Owner().Parent();
    auto* list = _cardParent ? _cardParent->GetComponentInParent<Library::Lists::RecycleListView>() : nullptr;
    _contentPos = list ? &list->Owner() : nullptr;
}

void DeckCard::Setup(const App::SetupsScript::WeaponSetup& setup, CardPtr cardInfo, engine::Transform* target,
                     bool isBattleCollection, Action onDragCompleteSuccessfully) {
    _weaponSetup = &setup;
    _isOnBattleCollection = isBattleCollection;
    // List items are reused, so a tap on the card shown before must not pair up with the first tap
    // on this one.
    _lastTimeClick = NO_CLICK;
    _cardInfo = std::move(cardInfo);
    _weaponView = setup.GetWeaponView(static_cast<App::SetupsScript::WeaponType>(_cardInfo->GetCardType()));
    if (!_weaponView) {
        if (back) back->Owner().SetActive(true);
        return;
    }
    _onDragCompleteSuccessfully = std::move(onDragCompleteSuccessfully);
    normalCard->Setup(_cardInfo);
    normalCard->SetDrag(false, target, _onDragCompleteSuccessfully);
    // The inner card has a drag of its own; it is switched off so that this component alone
    // handles the gesture.
    if (auto* inner = normalCard->Owner().GetComponentInChildren<AbstractDrag>(true)) inner->SetEnabled(false);
    if (back) back->Owner().SetActive(false);
}

void DeckCard::ActivateNewCardIcon() { normalCard->ActivateNewCardIcon(); }

void DeckCard::OnPointerDown(engine::PointerEventData& data) {
    AbstractDrag::OnPointerDown(data);
    _soundPlayer->PlaySound("click_card_01", Library::Audio::SoundPlayer::MasterMixerGroup::SFX, 0.3f);
    _startCardPos = GetTransform().Position();
}

void DeckCard::OnBeginDrag(engine::PointerEventData& data) {
    const float angle = MovementAngle(data.delta);
    engine::Log::Info("ANGLE___" + std::to_string(angle));
    // With DRAG_ANGLE at 50, an angle of 30 or 150 is a card drag and 90 is a scroll. The limits
    // 50 and 130 themselves still count as a drag.
    if (angle <= DRAG_ANGLE || angle >= 180 - DRAG_ANGLE) {
        // Noted again before the change of parent, so the distance on release is measured from
        // where the drag began.
        _startCardPos = GetTransform().Position();
        if (parentWhileDragging && parentWhileDragging->Parent())
            Owner().SetParent(parentWhileDragging->Parent(), true);
        dragBlocked = false;
    } else {
        dragBlocked = true;
        SetGroupAboveBlocksRaycasts(false);
        _ignoreCard = true;
    }
}

void DeckCard::OnDrag(engine::PointerEventData& data) {
    if (engine::Input::Get().TouchCount() > 1) {
        // The release is handled first, then the event's targets are cleared so that the same
        // gesture does not go on dragging the card.
        OnPointerUp(data);
        data.pointerDrag.Reset();
        data.pointerPress.Reset();
        return;
    }
    if (_ignoreCard) {
        if (_contentPos) {
            auto& content = _contentPos->GetTransform();
            // A movement of 20 in a frame of 0.02 seconds shifts the content by 20 * 0.02 * 0.25 =
            // 0.1 units.
            const float step = data.delta.y * engine::Time::Get().DeltaTime() * SCROLL_FACTOR;
            content.SetPosition(content.Position() + engine::Vector3{0, step, 0});
        }
        data.delta = {};
        return;
    }
    AbstractDrag::OnDrag(data);
}

void DeckCard::OnPointerUp(engine::PointerEventData&) {
    // These two are restored before the dragBlocked exit, because a scroll leaves through that
    // exit and would otherwise keep the group from catching raycasts.
    SetGroupAboveBlocksRaycasts(true);
    _ignoreCard = false;
    // Measured before the card is put back below; afterwards the distance would be zero.
    const engine::Vector2 moved = (GetTransform().Position() - _startCardPos).XY();
    if (dragBlocked) return;
    if (_cardParent) Owner().SetParent(_cardParent, true);
    GetTransform().SetPosition(_startCardPos);
    // A release at exactly 1.3 units or less only puts the card back in its place.
    if (moved.Magnitude() <= RELEASE_DISTANCE) return;
    if (_dataService->GetTutorialCurrentStep() == TutorialStepType::FIRST_WEAPON_POINTER) {
        _signalBus->Fire<App::Signals::CompleteTutorialSignal>();
        _signalBus->Fire<App::Signals::ShowTutorialSignal>();
    }
    RemoveCardFromDeck();
}

void DeckCard::OnPointerClick(engine::PointerEventData& data) {
    // Keeps a later plain press and release from being treated as a drag; OnBeginDrag lifts the
    // block when a card drag starts.
    dragBlocked = true;
    // Taps at 10.0 and 10.5 seconds are 0.5 apart and move the card. After NO_CLICK the difference
    // is huge, so a first tap never counts as the second.
    if (data.clickTime - _lastTimeClick < DOUBLE_TAP) RemoveCardFromDeck();
    _lastTimeClick = data.clickTime;
}

void DeckCard::RemoveCardFromDeck() {
    if (!_cardInfo) return;
    DeckUtils deck(*_dataService);
    if (_isOnBattleCollection) {
        deck.MoveToCollection(*_cardInfo);
    } else if (deck.MoveToDeck(*_cardInfo) && _onDragCompleteSuccessfully) {
        _onDragCompleteSuccessfully();
    }
    _signalBus->Fire<App::Signals::UpdateItemsInListSignal>();
    _lastTimeClick = NO_CLICK;
}
