/*
 * Drives a chest on the scene from its stored state. Start and the end of the drop-in lead into
 * SetupTimer, which either shows the ready look or goes on to StartTimer; the countdown's end then
 * calls ChangeState, where look, stored state and the canOpen flag are switched together. A tap
 * goes through Jump to the dialog, after a video for the daily chest. Times are looked up by kind
 * and slot on each use, so the chest's place in the hierarchy decides which stored values it works
 * on.
 */
#include "progression/chests/ChestHandler.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "progression/chests/ChestBounce.h"
#include "progression/chests/ChestLocationController.h"
#include "progression/chests/ChestsContainerDialog.h"
#include "progression/chests/ChestsDialog.h"
#include "services/ads/AdsHelper.h"
#include "ui/audio/SoundPlayer.h"
#include "ui/dialogs/DialogsContainer.h"
#include "ui/timers/CountdownTimer.h"

namespace App::Chests {
namespace {

using MixerGroup = Library::Audio::SoundPlayer::MasterMixerGroup;

constexpr float WOBBLE_UP = 0.2f;
constexpr float WOBBLE_FIRST = 0.25f;
constexpr float WOBBLE_SECOND = 0.2f;
constexpr float WOBBLE_SQUASH = 0.1f;
constexpr float WOBBLE_REST_MIN = 1;
constexpr float WOBBLE_REST_MAX = 1.5f;
constexpr float LANDING_TIME = 0.2f;

// Tests the raw number before it is cast to ChestState, relying on NONE and WAIT_ON_LOCATION being
// the lowest and highest values.
bool IsKnownState(int64_t state) {
    return state >= static_cast<int64_t>(ChestState::NONE) &&
           state <= static_cast<int64_t>(ChestState::WAIT_ON_LOCATION);
}

} // namespace

void ChestHandler::Construct(const ChestSetup& chestSetup, Library::Dialogs::DialogsContainer& dialogsContainer,
                             Library::Audio::SoundPlayer& soundPlayer,
                             CodeBase::Infrastructure::IDataService& dataService, Analytics::IAnalytics& analytics,
                             Ads::AdsHelper* adsHelper) {
    _chestSetup = &chestSetup;
    _dialogsContainer = &dialogsContainer;
    _soundPlayer = &soundPlayer;
    _dataService = &dataService;
    _analytics = &analytics;
    _adsHelper = adsHelper;
}

ChestTimes ChestHandler::Times() const { return ChestTimes(*_dataService, _type, ChestSlot()); }

::App::Chests::ChestSlot ChestHandler::ChestSlot() const {
    auto* location = Owner().GetComponentInParent<ChestLocationController>();
    return location ? location->ChestSlot() : ::App::Chests::ChestSlot::NONE;
}

void ChestHandler::Awake() { clickCollider = Owner().GetComponent<engine::BoxCollider2D>(); }

void ChestHandler::Start() {
    if (!_dataService) return; // a scene that was never injected
    if (!IsDaily()) {
        // A falling chest is left alone, since its landing callback stores the new wait and starts
        // the timer; doing it here would begin a countdown in mid-air.
        if (!_chestFall) SetupTimer();
        return;
    }
    const int64_t state = Times().State();
    // The daily chest becomes tappable straight away, without a stored write: NONE stays NONE
    // until a video has been watched.
    if (state == static_cast<int64_t>(ChestState::NONE) || state == static_cast<int64_t>(ChestState::READY)) {
        _chestFall = false;
        canOpen = true;
        if (open) open->SetActive(true);
    } else if (state == static_cast<int64_t>(ChestState::WAIT)) {
        _chestFall = false;
        SetupTimer();
    }
}

void ChestHandler::SetupTimer() {
    const ChestTimes times = Times();
    const int64_t state = times.State();
    if (!IsKnownState(state)) return;
    switch (static_cast<ChestState>(state)) {
    case ChestState::WAIT: StartTimer(); return;
    case ChestState::READY: ChangeState(true); return;
    default:
        // The ready time must be stored before StartTimer, which reads it back. A kind without
        // settings gets 0 minutes.
        times.SetReadyIn(GetReadyChestTime());
        times.SetState(ChestState::WAIT);
        StartTimer();
    }
}

void ChestHandler::StartTimer() {
    const ChestTimes times = Times();
    std::optional<int64_t> ready = times.ReadyTime();
    if (!ready) {
        engine::Log::Warning("[ChestHandler] " + ChestTimes::TimerKey(_type, ChestSlot()) +
                             " holds no ready time; the chest's wait starts again");
        times.SetReadyIn(GetReadyChestTime());
        ready = times.ReadyTime();
    }
    // Covers a wait that ran out while the game was closed: the chest turns ready without a
    // countdown.
    if (*ready <= ChestTimes::UtcNowTicks()) {
        ChangeState(true);
        return;
    }
    ChangeState(false);
    // Must follow ChangeState, which switches the daily chest's collider back on. That call also
    // activates the timer object before its countdown begins.
    if (IsDaily() && clickCollider) clickCollider->SetEnabled(false);
    ChestTimes::CountDownTo(timer.Get(), *ready, [this] { ChangeState(true); });
}

// One round is a stretch upwards of 0.25 s, a squash of 0.2 s and a rest. The rest is a scale
// tween back to the chest's own scale, which also clears any remainder of the punches. Its length
// is drawn once per chest, so a round lasts between 1.45 and 1.95 s and stays the same on each
// repeat, while chests side by side drift out of step.
void ChestHandler::BuildWobble() {
    auto& transform = GetTransform();
    const engine::Vector3 ownScale = transform.LocalScale();
    sequence = engine::MakeSequence();
    sequence->Append(engine::TweenPunchPosition(transform, {0, WOBBLE_UP, 0}, WOBBLE_FIRST, 1, 0))
        .Join(engine::TweenPunchScale(transform, {-WOBBLE_SQUASH, WOBBLE_SQUASH, 0}, WOBBLE_FIRST, 1, 0))
        .Append(engine::TweenPunchScale(transform, {WOBBLE_SQUASH, -WOBBLE_SQUASH, 0}, WOBBLE_SECOND, 1, 0))
        .Join(engine::TweenPunchPosition(transform, {0, -WOBBLE_SQUASH, 0}, WOBBLE_SECOND, 1, 0))
        .Append(engine::TweenScale(transform, ownScale, engine::Random::Range(WOBBLE_REST_MIN, WOBBLE_REST_MAX)));
    sequence->SetLoops(-1, engine::LoopType::Restart);
    sequence->SetLink(&Owner());
    sequence->Pause();
}

void ChestHandler::ChangeState(bool canOpenNow) {
    // Built on first use, so the scale the chest has at that moment becomes its resting scale.
    if (!sequence) BuildWobble();
    if (open) open->SetActive(canOpenNow);
    if (timer) timer->Owner().SetActive(!canOpenNow);
    if (IsDaily() && clickCollider) clickCollider->SetEnabled(true);
    if (canOpenNow) sequence->Play();
    else sequence->Pause();
    Times().SetState(canOpenNow ? ChestState::READY : ChestState::WAIT);
    canOpen = canOpenNow;
}

void ChestHandler::SetOpened() {
    // Storing OPENED first is what makes SetupTimer write a new ready time; with READY still
    // stored it would only show the ready look again.
    Times().SetState(ChestState::OPENED);
    SetupTimer();
    ChangeState(false);
}

void ChestHandler::ResetTimer() {
    if (!timer) return;
    timer->ResetText();
    timer->ResetTimeLeft();
    timer->StopCountdown();
}

int ChestHandler::GetReadyChestTime() const {
    const auto* characteristic = _chestSetup->GetChestCharacteristic(_type);
    return characteristic ? characteristic->readyTimeMinutes : 0;
}

void ChestHandler::SetChestOnLocation() {
    // Set before anything moves, so that a Start running during the fall does not begin a timer.
    _chestFall = true;
    auto& transform = GetTransform();
    // The resting place has to be read before the chest is lifted to FALL_HEIGHT, as the fall
    // tween ends there.
    const engine::Vector3 landing = transform.Position();
    transform.SetPosition({landing.x, FALL_HEIGHT, 0});
    auto fall = engine::MakeSequence();
    auto move = engine::TweenPosition(transform, landing, FALL_TIME);
    // Sound and dust belong to the move, not the whole sequence: they come at 0.5 s, on impact,
    // while the wait begins after the squash, at 0.7 s.
    move->OnComplete([this] {
        _soundPlayer->PlaySound(FALL_SOUND, MixerGroup::SFX, FALL_VOLUME);
        if (_dustEffect) _dustEffect->Play();
    });
    fall->Append(move)
        .Append(engine::TweenPunchScale(transform, {WOBBLE_SQUASH, -WOBBLE_SQUASH, 0}, LANDING_TIME, 1, 0))
        .Join(engine::TweenPunchPosition(transform, {0, -WOBBLE_SQUASH, 0}, LANDING_TIME, 1, 0));
    fall->SetEase(engine::Ease::Linear);
    fall->OnComplete([this] {
        if (auto* sprite = Owner().GetComponent<engine::SpriteRenderer>()) sprite->color = engine::Color{};
        // A full wait from the landing, whatever the kind's keys held in this slot before.
        const ChestTimes times = Times();
        times.SetReadyIn(GetReadyChestTime());
        times.SetState(ChestState::WAIT);
        SetupTimer();
        _chestFall = false;
    });
}

ChestsDialog* ChestHandler::ShowChestDialog() {
    if (_openDialog) return nullptr;
    _analytics->SendEvent("ui_chest-timer_show");
    auto* dialog = _dialogsContainer->ShowChestDialog<ChestsDialog>();
    _openDialog = dialog;
    // The daily chest counts as openable whatever canOpen says: after the video SetupTimer may
    // already have put it back to WAIT by the time the bounce ends and this dialog appears.
    dialog->Setup(IsDaily() || canOpen, *this, false);
    return dialog;
}

engine::GameObject* ChestHandler::ShowChestsContainer() {
    return ChestsContainerDialog::ShowFromShade(*_dialogsContainer, *_analytics);
}

// The bounce takes its start position from the transform, so a second one begun halfway would
// settle too low. The flag drops only after the dialog call, when _openDialog has taken over as
// the guard.
void ChestHandler::Jump() {
    if (isClicked) return;
    isClicked = true;
    ChestBounce::Play(GetTransform(), [this] {
        ShowChestDialog();
        isClicked = false;
    });
}

void ChestHandler::OnPointerClick(engine::PointerEventData&) {
    _soundPlayer->PlaySound(CLICK_SOUND, MixerGroup::SFX, CLICK_VOLUME);
    if (!IsDaily()) {
        // The first row of this kind decides: onLocation leads to the chest's own dialog,
        // otherwise the container opens, as it does for a kind with no row.
        for (const auto& row : _dataService->GetChestCollectionData()->ChestCollection)
            if (row->type == _type) {
                if (row->onLocation) Jump();
                else ShowChestsContainer();
                return;
            }
        ShowChestsContainer();
        return;
    }
    if (!canOpen || !_adsHelper || _openDialog || isClicked) return;
    _adsHelper->PlayVideo(
        [self = engine::Ref<ChestHandler>(this)] {
            if (!self) return;
            self->_dataService->SetLastInterTicks();
            self->Jump();
            // Runs while the bounce is still playing. From NONE it stores a new ready time and
            // starts the wait; from READY it keeps the ready look.
            self->SetupTimer();
        },
        Analytics::AmplitudePlacementProperty::free_chest);
}

} // namespace App::Chests
