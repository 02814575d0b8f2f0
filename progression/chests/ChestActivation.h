#pragma once
#include "core/ChestTypes.h"
#include "core/IDataService.h"
#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/PointerEvents.h"
#include "services/analytics/IAnalytics.h"
#include "ui/audio/SoundPlayer.h"
#include "ui/dialogs/DialogsContainer.h"

namespace engine {
class SpriteRenderer;
}

namespace App::Chests {

// The placeholder of an empty chest slot. It blinks while chests wait to be placed; a tap
// remembers its slot ("clicked_slot", where the next chest goes) and opens the stored-chests
// dialog. Being shown also remembers its slot, so the key holds the slot of the placeholder shown
// or tapped last.
class ChestActivation : public engine::Component,
                        public engine::Injectable<ChestActivation>,
                        public engine::IPointerClickHandler {
public:
    static constexpr const char* CLICKED_SLOT = "clicked_slot";
    static constexpr float BLINK_ALPHA = 0.5f;
    static constexpr float BLINK_HALF = 0.35f;
    static constexpr float BLINK_END = 0.2f;

    // Editor field.
    engine::Ref<engine::SpriteRenderer> _renderer;
    // Set by the slot's controller: true while the slot holds no chest.
    bool IsSlotEmpty = false;

    void Construct(Library::Dialogs::DialogsContainer& dialogsContainer, Library::Audio::SoundPlayer& soundPlayer,
                   engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService,
                   Analytics::IAnalytics& analytics);

    ChestSlot Slot() const { return _slot; }
    bool IsBlinking() const { return sequence && sequence->IsActive(); }
    bool IsClicked() const { return isClicked; }

    // Starts the blink while chests are stored; stops it (alpha back to 1) when none are.
    void HasChestAnimation();
    engine::GameObject* ShowChestsContainer();
    void OpenChestContainerForTutor();
    void Jump();
    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Tap();

    Library::Dialogs::DialogsContainer* _dialogsContainer = nullptr;
    Library::Audio::SoundPlayer* _soundPlayer = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    Analytics::IAnalytics* _analytics = nullptr;
    ChestSlot _slot = ChestSlot::NONE;
    engine::SequencePtr sequence;
    bool isClicked = false;
};

} // namespace App::Chests
