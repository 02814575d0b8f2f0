/*
 * Turns pointer gestures on a bath card into either a scroll of the list or a drag that can equip
 * the bath. OnBeginDrag picks one for the gesture: it makes `clone`, which OnDrag then moves, or
 * sets `_ignoreCard`, which makes OnDrag scroll. OnPointerUp ends both and passes a copy dropped
 * near `target` to Equip, which swaps the records in the data service and then fires signals.
 * Setup must supply the card before a drag begins; a card set up as a clone ignores gestures apart
 * from the click sound.
 */
#include "garage/bath/DragBathCard.h"

#include <algorithm>

#include "core/BathData.h"
#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/container/DiContainer.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "garage/card/Card.h"
#include "ui/lists/RecycleListView.h"

namespace App::Dialogs::BathCollection {

void DragBathCard::Construct(engine::SignalBus& signalBus, Library::Audio::SoundPlayer& soundPlayer,
                             CodeBase::Infrastructure::IDataService& dataService, engine::DiContainer& container) {
    _signalBus = &signalBus;
    _soundPlayer = &soundPlayer;
    _dataService = &dataService;
    _container = &container;
}

void DragBathCard::Start() {
    AbstractDrag::Start();
    if (auto* list = Owner().GetComponentInParent<Library::Lists::RecycleListView>())
        contentPos = &list->GetTransform();
}

// The parameter `clone` hides the member of the same name, so a copy being dragged is left as it
// is.
void DragBathCard::Setup(CardPtr data, bool clone, engine::Transform* dropTarget) {
    _charactaristicsUtils = {};
    target = dropTarget;
    _bathData = std::move(data);
    isClone = clone;
}

void DragBathCard::OnPointerDown(engine::PointerEventData& data) {
    _soundPlayer->PlaySound("click_card_01", Library::Audio::SoundPlayer::MasterMixerGroup::SFX, 0.3f);
    if (isClone) return;
    AbstractDrag::OnPointerDown(data);
}

void DragBathCard::OnBeginDrag(engine::PointerEventData& data) {
    if (isClone) return;
    // A start at 40 degrees makes a copy and one at 90 scrolls; a blocked card scrolls at either
    // angle.
    if (!dragBlocked && DragAngle(MovementAngle(data.delta))) {
        CloneCard();
    } else {
        SetGroupAboveBlocksRaycasts(false);
        _ignoreCard = true;
    }
    _signalBus->Fire(Signals::FadeTutorPointerSignal{0});
}

void DragBathCard::OnDrag(engine::PointerEventData& data) {
    if (isClone) return;
    // The release clears `_ignoreCard` and, unless the drag is blocked, `clone`, so neither branch
    // below runs.
    if (engine::Input::Get().TouchCount() > 1) OnPointerUp(data);
    if (_ignoreCard) {
        if (contentPos)
            contentPos->SetPosition(
                contentPos->Position() +
                engine::Vector3{0, data.delta.y * engine::Time::Get().DeltaTime() * SCROLL_SPEED, 0});
        data.delta = {0, 0};
    } else if (!dragBlocked && clone) {
        clone->GetTransform().SetPosition(GetMouseWorldPos() + mOffset);
    }
}

void DragBathCard::OnPointerUp(engine::PointerEventData&) {
    if (isClone) return;
    SetGroupAboveBlocksRaycasts(true);
    _ignoreCard = false;
    if (dragBlocked) return;
    if (clone && target) {
        // Depth is left out. An offset of (1, 2) is about 2.24 and equips; (2, 3) is about 3.61
        // and sends the card back.
        const auto distance = (clone->GetTransform().Position() - target->Position()).XY();
        if (distance.Magnitude() < DROP_DISTANCE) Equip();
        else ResetCard();
    } else if (clone) {
        ResetCard();
    }
    _signalBus->Fire(Signals::FadeTutorPointerSignal{1});
}

void DragBathCard::CloneCard() {
    if (clone || !parentWhileDragging) return;
    clone = _container->Instantiate(cloneTemplate, parentWhileDragging);
    clone->GetTransform().SetPosition(GetTransform().Position());
    if (auto* group = GetComponent<engine::CanvasGroup>()) engine::TweenAlpha(*group, DIMMED, 0.2f);
    if (auto* rect = clone->GetComponent<engine::RectTransform>()) rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The copy comes from the card's own template, so its drag is switched off to keep it from
    // handling gestures itself.
    if (auto* copyDrag = clone->GetComponent<DragBathCard>()) copyDrag->SetEnabled(false);
    if (auto* copy = clone->GetComponent<Card>()) copy->Setup(_bathData);
}

void DragBathCard::ResetCard() {
    if (auto* group = GetComponent<engine::CanvasGroup>()) engine::TweenAlpha(*group, 1, 0.2f);
    if (clone) engine::GameObject::Destroy(clone);
    clone = nullptr;
}

void DragBathCard::Equip() {
    engine::GameObject::Destroy(clone);
    clone = nullptr;
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
    auto equipped = _dataService->GetBathData();
    auto& baths = _dataService->GetBathCollection()->BathDatas;
    // The collection may hold a different object for this bath than the card does, so an equal ID
    // plus Equals also counts as a match.
    auto dragged = std::find_if(baths.begin(), baths.end(), [this](const auto& bath) {
        return bath.get() == _bathData.get() || (bath->GetId() == _bathData->GetId() && bath->Equals(*_bathData));
    });
    if (dragged == baths.end()) {
        engine::Log::Warning("[Garage] the dragged bath is no longer in the collection: nothing is equipped");
        return;
    }
    // Copied before SetData overwrites the equipped record, as the old bath must go back into the
    // collection.
    const DAO::BathData old(*equipped); // kind and level; ID 0
    const auto type = static_cast<SetupsScript::BathType>(_bathData->GetCardType());
    const int level = _bathData->GetLevel();
    {
        CodeBase::Infrastructure::WriteBatch batch(*_dataService); // the swap is stored whole
        equipped->SetData(DAO::BathData(*_bathData));
        // Erased before the append, which could invalidate `dragged`. With level 5 equipped and
        // level 3 dragged, the equipped record becomes level 3 and the collection, its size
        // unchanged, gets a level 5 entry.
        baths.List().erase(dragged);
        baths.push_back(std::make_shared<DAO::BathInCollectionData>(static_cast<const ICardInfo&>(old)));
        _dataService->UpdateBathCollection();
        _dataService->UpdateBathData();
    }
    // Fired after the batch has closed, so listeners such as BathPreview::RecreateBath read the
    // swapped data.
    _signalBus->Fire(Signals::RecreateCharacterOnMainSceneSignal{true});
    _signalBus->Fire<Signals::UpdateItemsInListSignal>();
    _signalBus->Fire(Signals::UpdateBathSignal{_charactaristicsUtils.GetBathHPValueByLevel(level, type, true), level});
}

} // namespace App::Dialogs::BathCollection
