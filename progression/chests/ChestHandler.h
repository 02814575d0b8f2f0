#pragma once
#include "core/ChestSetup.h"
#include "core/ChestTypes.h"
#include "core/IDataService.h"
#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/PointerEvents.h"
#include "progression/chests/ChestTimes.h"
#include "services/ads/AdsHelper.h"
#include "services/analytics/IAnalytics.h"
#include "ui/audio/SoundPlayer.h"
#include "ui/dialogs/DialogsContainer.h"
#include "ui/timers/CountdownTimer.h"

namespace engine {
class BoxCollider2D;
class ParticleSystem;
} // namespace engine

namespace App::Chests {

class ChestsDialog;

// One chest standing on the main scene: the chest placed in a slot (one object per kind under each
// slot) or the free daily chest (slot NONE). It owns the chest's unlock timer and stored state
// (ChestTimes: per kind and slot, on the UTC clock, so the chest keeps counting while the game is
// closed), its looks (the drop-in, the countdown, the wobble of a ready chest) and the tap that
// leads to the chest dialog.
//
// Stored state: NONE -> (placed, or first use of the daily chest) WAIT -> (the countdown ends, or
// the ready time has passed when the scene loads) READY -> (opened) OPENED, at once WAIT with a new
// ready time. A WAIT whose ready time is missing or unreadable starts a fresh wait rather than
// waiting for ever; a state outside 0..4 leaves the chest untouched.
class ChestHandler : public engine::Component,
                     public engine::Injectable<ChestHandler>,
                     public engine::IPointerClickHandler {
public:
    static constexpr const char* CLICK_SOUND = "click_01";
    static constexpr float CLICK_VOLUME = 0.8f;
    static constexpr const char* FALL_SOUND = "SFX_ChestFall";
    static constexpr float FALL_VOLUME = 0.5f;
    static constexpr float FALL_HEIGHT = 20;
    static constexpr float FALL_TIME = 0.5f;

    // Editor fields: the label shown while the chest can be opened, the countdown, the kind, the
    // landing dust.
    engine::Ref<engine::GameObject> open;
    engine::Ref<Library::Timers::CountdownTimer> timer;
    ::App::Chests::ChestType _type = ::App::Chests::ChestType::NONE;
    engine::Ref<engine::ParticleSystem> _dustEffect;

    // The ads helper is optional: without it the daily chest's tap only plays its sound.
    void Construct(const ChestSetup& chestSetup, Library::Dialogs::DialogsContainer& dialogsContainer,
                   Library::Audio::SoundPlayer& soundPlayer, CodeBase::Infrastructure::IDataService& dataService,
                   Analytics::IAnalytics& analytics, Ads::AdsHelper* adsHelper);

    ::App::Chests::ChestType ChestType() const { return _type; }
    // The slot the chest stands in (NONE: the daily chest), read from where it stands: a slot's hidden
    // chest is asked before it was ever awake (the tutorial opens one before any chest lands there).
    ::App::Chests::ChestSlot ChestSlot() const;
    bool IsDaily() const { return ChestSlot() == ::App::Chests::ChestSlot::NONE; }
    bool CanOpen() const { return canOpen; }
    bool IsClicked() const { return isClicked; }
    bool IsFalling() const { return _chestFall; }
    ChestTimes Times() const;

    // The drop-in from above, then a full unlock time from the landing.
    void SetChestOnLocation();
    void SetupChest() { SetChestOnLocation(); }
    // Acts on the stored state: WAIT counts down, READY shows the ready look, NONE / OPENED /
    // WAIT_ON_LOCATION store a new ready time and WAIT and count down.
    void SetupTimer();
    void StartTimer();
    // The ready look (label, wobble) or the waiting look (countdown); stores READY or WAIT.
    void ChangeState(bool canOpen);
    // After the chest was opened: a new wait of the kind's unlock time.
    void SetOpened();
    void ResetTimer();
    int GetReadyChestTime() const;
    // Opens the chest dialog for this chest, unless one is open already.
    ChestsDialog* ShowChestDialog();
    engine::GameObject* ShowChestsContainer();
    // The bounce, then the chest dialog; ignored while a bounce plays.
    void Jump();

    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Awake() override;
    // Restores the stored state: a chest activated later does it when it is first enabled.
    void Start() override;

private:
    void BuildWobble();

    const ChestSetup* _chestSetup = nullptr;
    Library::Dialogs::DialogsContainer* _dialogsContainer = nullptr;
    Library::Audio::SoundPlayer* _soundPlayer = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    Analytics::IAnalytics* _analytics = nullptr;
    Ads::AdsHelper* _adsHelper = nullptr;
    bool canOpen = false;
    bool isClicked = false;
    bool _chestFall = false;
    engine::SequencePtr sequence;
    engine::Ref<engine::BoxCollider2D> clickCollider;
    engine::Ref<ChestsDialog> _openDialog;
};

} // namespace App::Chests
