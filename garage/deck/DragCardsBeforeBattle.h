#pragma once
#include <memory>
#include <optional>

#include "core/IDataService.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "garage/deck/DeckUtils.h"
#include "garage/drag/AbstractDrag.h"
#include "ui/audio/SoundPlayer.h"

// The drag of a card onto the deck: an upward or downward movement (strictly between 15 and 165
// degrees from the horizontal) makes a mirrored copy of the card that follows the finger, while the
// card itself stays and dims; the copy dropped within DROP_DISTANCE of the deck target moves the card
// into the deck, unless the deck is full.
class DragCardsBeforeBattle : public App::Dialogs::Merge::AbstractDrag,
                              public engine::Injectable<DragCardsBeforeBattle> {
public:
    static constexpr float MIN_ANGLE = 15;
    static constexpr float MAX_ANGLE = 165;
    static constexpr float DROP_DISTANCE = 3; // world units
    static constexpr float FADE = 0.2f;
    static constexpr float DIMMED = 0.5f;
    // How many levels above the lift object the copy is made.
    static constexpr int SPAWN_LEVELS = 4;

    // Editor field: the deck target.
    engine::Transform* target = nullptr;

    void Construct(engine::SignalBus& signalBus, Library::Audio::SoundPlayer& soundPlayer,
                   CodeBase::Infrastructure::IDataService& dataService);

    // The drop set-up: enables the drag.
    void Setup(CardPtr info, engine::Transform* target, Action onDragCompleteSuccessfully) override;
    using AbstractDrag::Setup;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    engine::GameObject* Clone() const { return clone; }

protected:
    // The copy under `spawnParent`, mirrored; the card dims.
    void CloneCard();
    // The card lights up again and the copy goes.
    void ResetCard() override;

private:
    engine::GameObject* clone = nullptr;
    engine::GameObject* spawnParent = nullptr;
    CardPtr _cardInfo;
    bool _ignoreCard = false;
    std::optional<DeckUtils> _deckUtils;
    Action _onDragCompleteSuccessfully;
    engine::SignalBus* _signalBus = nullptr;
    Library::Audio::SoundPlayer* _soundPlayer = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
};
