/*
 * Runs the placeholder of an empty chest slot: its blink, its tap and its part in the tutorial.
 * Awake takes the slot from the parent location, and enabling or starting subscribes to the
 * signals that refresh the blink or open the dialog. Pointer taps and the tutorial signal both end
 * in Tap, so they behave alike.
 */
#include "progression/chests/ChestActivation.h"

#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweener.h"
#include "progression/chests/ChestBounce.h"
#include "progression/chests/ChestLocationController.h"
#include "progression/chests/ChestSlotsController.h"
#include "progression/chests/ChestsContainerDialog.h"
#include "ui/audio/SoundPlayer.h"
#include "ui/dialogs/DialogsContainer.h"

namespace App::Chests {
namespace {

// The tween reads and writes alpha through a Ref checked on each call, and is linked to the
// renderer's object, so it doesn't touch a sprite that has been destroyed.
engine::TweenPtr FadeSprite(engine::SpriteRenderer& renderer, float alpha, float duration) {
    engine::Ref<engine::SpriteRenderer> target(&renderer);
    auto tween = engine::TweenValue<float>([target] { return target ? target->color.a : 1.0f; },
                                           [target](float a) {
                                               if (target) target->color.a = a;
                                           },
                                           alpha, duration);
    tween->SetLink(&renderer.Owner());
    return tween;
}

} // namespace

void ChestActivation::Construct(Library::Dialogs::DialogsContainer& dialogsContainer,
                                Library::Audio::SoundPlayer& soundPlayer, engine::SignalBus& signalBus,
                                CodeBase::Infrastructure::IDataService& dataService, Analytics::IAnalytics& analytics) {
    _dialogsContainer = &dialogsContainer;
    _soundPlayer = &soundPlayer;
    _signalBus = &signalBus;
    _dataService = &dataService;
    _analytics = &analytics;
}

// Without a ChestLocationController above it, the slot stays NONE.
void ChestActivation::Awake() {
    if (auto* location = Owner().GetComponentInParent<ChestLocationController>()) _slot = location->ChestSlot();
}

void ChestActivation::OnEnable() {
    if (!_dataService) return; // enabled before the scene was injected: Start does it
    _dataService->SetLong(CLICKED_SLOT, static_cast<int64_t>(_slot));
    HasChestAnimation();
    Subscribe();
}

void ChestActivation::Start() {
    if (!_dataService) return; // a scene that was never injected
    HasChestAnimation();
    Subscribe();
}

void ChestActivation::OnDisable() {
    // The bus is null if the object is disabled before injection.
    if (!_signalBus) return;
    _signalBus->Unsubscribe<Signals::HasChestSignal>(*this);
    _signalBus->Unsubscribe<Signals::OpenChestsForTutor>(*this);
}

// OnEnable and Start can both get here during one activation, so earlier subscriptions are removed
// first; otherwise one signal would be handled twice.
void ChestActivation::Subscribe() {
    OnDisable(); // once per enabling
    _signalBus->Subscribe<Signals::HasChestSignal>(*this, [this] { HasChestAnimation(); });
    _signalBus->Subscribe<Signals::OpenChestsForTutor>(*this, [this] { OpenChestContainerForTutor(); });
}

// May be called repeatedly: it acts only when the stored chests and the blink disagree, so a
// second call neither stacks another sequence nor restarts the running one.
void ChestActivation::HasChestAnimation() {
    const bool stored = ChestSlotsController::HasStoredChests(*_dataService);
    if (stored && !IsBlinking() && _renderer) {
        sequence = engine::MakeSequence();
        // One cycle fades to 0.5 and back to 1, 0.35 seconds each way. It ends at the alpha a
        // restart begins from, so the endless loop shows no jump.
        sequence->Append(FadeSprite(*_renderer, BLINK_ALPHA, BLINK_HALF)).Append(FadeSprite(*_renderer, 1, BLINK_HALF));
        sequence->SetLoops(-1, engine::LoopType::Restart);
        sequence->SetLink(&Owner());
    } else if (!stored && IsBlinking()) {
        // The blink can stop at any alpha, so the sequence is killed first and a separate 0.2
        // second fade then brings the sprite back to 1 without the two competing.
        sequence->Kill();
        sequence.reset();
        FadeSprite(*_renderer, 1, BLINK_END);
    }
}

engine::GameObject* ChestActivation::ShowChestsContainer() {
    return ChestsContainerDialog::ShowFromShade(*_dialogsContainer, *_analytics);
}

void ChestActivation::OpenChestContainerForTutor() {
    // Every enabled placeholder hears this signal; the slot check lets only the first slot's
    // answer, and the step check ignores it at other points of the tutorial.
    if (_slot != ChestSlot::SLOT_1) return;
    if (_dataService->GetTutorialCurrentStep() != Tutorial::TutorialStepType::OPEN_CHEST_POINTER_HELP) return;
    Tap();
}

// The flag keeps a second bounce from starting until the first one's callback clears it. It limits
// the bounce alone: a tap during it still opens the dialog.
void ChestActivation::Jump() {
    if (isClicked) return;
    isClicked = true;
    ChestBounce::Play(GetTransform(), [this] { isClicked = false; });
}

void ChestActivation::OnPointerClick(engine::PointerEventData&) { Tap(); }

void ChestActivation::Tap() {
    _soundPlayer->PlaySound("click_01", Library::Audio::SoundPlayer::MasterMixerGroup::SFX, 0.8f);
    // Stored before the dialog is shown, so that code run by the dialog already finds this slot
    // under the key.
    _dataService->SetLong(CLICKED_SLOT, static_cast<int64_t>(_slot));
    ShowChestsContainer();
    Jump();
}

} // namespace App::Chests
