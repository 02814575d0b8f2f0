/*
 * Runs what surrounds the fight: the arena, the music and laughs, the back button, the ad that
 * reveals the enemy's cards, and the freeze blocker. Construct has to supply the services before
 * Start, which subscribes to the signals and hooks up the buttons. The battle-end signal sets a
 * flag that later decides what the back button does. Work that finishes later, such as the laughs
 * and the ad callback, holds a Ref to the scene and checks it before going on.
 */
#include "battle/BattleScene.h"

#include "battle/BattleViewController.h"
#include "battle/ICardsHandler.h"
#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/assets/Templates.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/states/LoadLevelState.h"
#include "services/ads/AdsHelper.h"
#include "services/analytics/AmplitudeEvent.h"
#include "services/analytics/IAnalytics.h"
#include "ui/audio/MusicPlayer.h"
#include "ui/audio/SoundPlayer.h"

namespace App::Battle {

using Library::Audio::MusicPlayer;
using Library::Audio::SoundPlayer;

// Services passed by reference are required and used unchecked; those passed as pointers may be
// null and are tested before each use.
void BattleScene::Construct(Library::Dialogs::DialogsContainer* dialogsContainer, MusicPlayer* musicPlayer,
                            engine::SignalBus& signalBus, CodeBase::Infrastructure::GameStateMachine* gameStateMachine,
                            CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                            Analytics::IAnalytics* analytics, CodeBase::Infrastructure::IDataService& dataService,
                            Ads::AdsHelper* adsHelper, SoundPlayer* soundPlayer) {
    _dialogsContainer = dialogsContainer;
    _musicPlayer = musicPlayer;
    _signalBus = &signalBus;
    _gameStateMachine = gameStateMachine;
    _gameInfoService = &gameInfoService;
    _analytics = analytics;
    _dataService = &dataService;
    _adsHelper = adsHelper;
    _soundPlayer = soundPlayer;
}

void BattleScene::Start() {
    _battleEnd = _signalBus->Subscribe<Achievements::BattleEndSignal>([this] { _battleEnded = true; });
    _boosters =
        _signalBus->Subscribe<Signals::ActivateBoosterSignal>([this](const Signals::ActivateBoosterSignal& signal) {
            // Other booster types are ignored here.
            if (signal.BoosterType == Boosters::BoosterType::FREEZE) ActivateFreezeBooster(signal.IsUsed);
        });
    // One draw serves both kinds of battle. A draw of 0.7 picks the first arena of the pair; 0.5
    // or less picks the second.
    const float r = engine::Random::Range(0.0f, 1.0f);
    if (_gameInfoService->IsBossFight()) CreateLocation(r > 0.5f ? _firstBossArena : _secondBossArena);
    else CreateLocation(r > 0.5f ? _firstNonBossArena : _secondNonBossArena);
    // Looked up once and kept for the ad callback, which allows for it being null.
    _enemyCardHandler = FindCardsHandler("EnemyCardHandler");
    // Until the step that ends the battle tutorial is complete, the ad button and its text stay
    // hidden.
    if (!_dataService->GetTutorialStepComplete(Tutorial::TutorialStepType::BATTLE_TUTORIAL_END)) {
        if (auto* ads = Ads.Get()) ads->Owner().SetActive(false);
        if (auto* text = AdsText.Get()) text->SetActive(false);
    }
    if (auto* back = Back.Get()) back->OnClick().AddListener([this] { ReturnToMainLocation(); });
    if (auto* ads = Ads.Get()) ads->OnClick().AddListener([this] { PlayAds(); });
    if (_musicPlayer) {
        _musicPlayer->PlayMusic("music_fight_loop_01", MusicPlayer::MasterMixerGroup::MUSIC,
                                MusicPlayer::Channel::Music, 0.45f);
        _musicPlayer->PlayMusic("amb_fight_loop_01", MusicPlayer::MasterMixerGroup::SFXCONST,
                                MusicPlayer::Channel::Ambient, 0.1f);
    }
    StartRoutine(PlayVorrIntroSound(this));
}

// The bus is tested because the scene can be disabled before Construct has run. Clearing the
// handles afterwards means that a second disable does not pass the old ones again.
void BattleScene::OnDisable() {
    if (_signalBus) {
        _signalBus->Unsubscribe(_boosters);
        _signalBus->Unsubscribe(_battleEnd);
    }
    _boosters = {};
    _battleEnd = {};
}

// Takes a Ref instead of using this, since the scene may be destroyed during a wait; the check
// must be repeated after every co_await. The laughs come about 1 s and 2 s after the start, the
// second slightly louder.
engine::Routine BattleScene::PlayVorrIntroSound(engine::Ref<BattleScene> self) {
    co_await engine::WaitForSeconds(1);
    if (!self) co_return;
    self->PlayLaugh(0.7f);
    co_await engine::WaitForSeconds(1);
    if (!self) co_return;
    self->PlayLaugh(0.8f);
}

void BattleScene::PlayLaugh(float volume) {
    if (laughSFX.empty() || !_soundPlayer) return;
    // Relies on the integer Range leaving out its upper bound: with three clips the index must be
    // 0, 1 or 2. An empty list has no valid index, hence the early return above.
    const auto& clip = laughSFX[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(laughSFX.size())))];
    _soundPlayer->PlaySound(clip, SoundPlayer::MasterMixerGroup::SFX, volume);
}

// The flag is inverted: a signal with IsUsed true hides the blocker, one with false shows it.
void BattleScene::ActivateFreezeBooster(bool isUsed) {
    if (auto* blocker = enemyBlocker.Get()) blocker->SetActive(!isUsed);
}

// An empty or unregistered name leaves the scene without a location instead of failing.
void BattleScene::CreateLocation(const std::string& templateName) {
    if (templateName.empty() || !engine::Templates::Get().IsRegistered(templateName)) return;
    _location = engine::Templates::Get().Instantiate(templateName);
}

// Back has three outcomes: after the end it just leaves, during a fight it asks first, and before
// any fight it leaves at once and reports that. The order of the tests matters, because a finished
// battle may also have a round index above 1.
void BattleScene::ReturnToMainLocation() {
    // A reference to the view controller's own counter, so assigning to it resets the shared value
    // for the next battle.
    auto& roundIndex = BattleViewController::roundIndex();
    if (_battleEnded) {
        // The result is on screen and reported: back only leaves.
        roundIndex = 1;
        if (_gameStateMachine)
            _gameStateMachine->Enter<CodeBase::Infrastructure::States::LoadLevelState, std::string>("Main");
        return;
    }
    if (roundIndex > 1) {
        // A fight has begun: leaving is a give-up, which the leave dialog confirms (and reports).
        if (_dialogsContainer) _dialogsContainer->ShowExitBattleDialog();
        // The round index is left alone here, since the player may still stay in the battle.
        return;
    }
    roundIndex = 1;
    // Fired before the level change is requested, so subscribers can let go of the fight first.
    _signalBus->Fire(Signals::ClearSubscribersAfterFightSignal{});
    if (_gameStateMachine)
        _gameStateMachine->Enter<CodeBase::Infrastructure::States::LoadLevelState, std::string>("Main");
    if (_analytics) {
        _analytics->SendEvent(Analytics::AmplitudeEvent::game_end, {{"result", "leave"}});
        // Leaving a boss battle sends both events, the general one and the boss one.
        if (_gameInfoService->IsBossFight())
            _analytics->SendEvent(Analytics::AmplitudeEvent::game_boss_end, {{"result", "leave"}});
    }
}

// The reward is given only inside the callback, so without an ads helper a click does nothing.
void BattleScene::PlayAds() {
    if (!_adsHelper) return;
    _adsHelper->PlayVideo(
        [self = engine::Ref<BattleScene>(this)] {
            // The video can outlast the scene, in which case nothing is left to update.
            if (!self) return;
            self->_dataService->SetLastInterTicks();
            self->_gameInfoService->IsEnemyCardsOpenByAds(true);
            if (self->_enemyCardHandler) self->_enemyCardHandler->InvokeShowCardsByAds();
            if (auto* ads = self->Ads.Get()) {
                // Disabled at once, so the button cannot be clicked again while it fades.
                ads->SetInteractable(false);
                if (auto* image = ads->GetComponent<engine::Image>()) {
                    // The button's object is switched off only when the fade completes, as doing
                    // it earlier would hide the fade. The handler has its own Ref because the
                    // button may be destroyed before then.
                    engine::TweenAlpha(*image, 0, 1)->OnComplete([button = engine::Ref<engine::Button>(ads)] {
                        if (button) button->Owner().SetActive(false);
                    });
                } else {
                    // With no image to fade, the button is hidden straight away.
                    ads->Owner().SetActive(false);
                }
            }
            if (auto* text = self->AdsText.Get()) text->SetActive(false);
        },
        Analytics::AmplitudePlacementProperty::show_enemy_cards);
}

} // namespace App::Battle
