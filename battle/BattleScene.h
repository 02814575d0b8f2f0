#pragma once
#include <string>
#include <vector>

#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "foundation/states/GameStateMachine.h"
#include "services/ads/AdsHelper.h"
#include "services/analytics/IAnalytics.h"
#include "ui/audio/MusicPlayer.h"
#include "ui/audio/SoundPlayer.h"
#include "ui/dialogs/DialogsContainer.h"

namespace engine {
class Button;
class GameObject;
class Image;
} // namespace engine

namespace App::Battle {

class ICardsHandler;

// The battle scene's root: when the scene starts it picks one of two arenas (boss arenas in a boss
// fight), starts the fight music and ambience, plays the creatures' intro laughs, shows the
// enemy-freeze blocker while that booster is in force, and offers a rewarded video that reveals the
// enemy's cards (not during the battle tutorial). Its back button leaves at once while the first
// fight has not begun (no counter, no end-of-battle signal), asks for confirmation afterwards (the
// leave dialog), and once the battle has ended only leaves for "Main".
class BattleScene : public engine::Component, public engine::Injectable<BattleScene> {
public:
    // Set in the editor: arena templates, the two buttons, the offer's text, the blocker, the laughs.
    std::string _firstNonBossArena, _secondNonBossArena, _firstBossArena, _secondBossArena;
    engine::Ref<engine::Button> Back;
    engine::Ref<engine::Button> Ads;
    engine::Ref<engine::GameObject> AdsText;
    engine::Ref<engine::GameObject> enemyBlocker;
    std::vector<std::string> laughSFX;

    void Construct(Library::Dialogs::DialogsContainer* dialogsContainer, Library::Audio::MusicPlayer* musicPlayer,
                   engine::SignalBus& signalBus, CodeBase::Infrastructure::GameStateMachine* gameStateMachine,
                   CodeBase::Infrastructure::IGameInfoService& gameInfoService, Analytics::IAnalytics* analytics,
                   CodeBase::Infrastructure::IDataService& dataService, Ads::AdsHelper* adsHelper,
                   Library::Audio::SoundPlayer* soundPlayer);

    // The back button.
    void ReturnToMainLocation();
    // The video offer's button.
    void PlayAds();
    // The arena made when the scene started.
    engine::GameObject* Location() const { return _location.Get(); }

protected:
    void Start() override;
    void OnDisable() override;

private:
    static engine::Routine PlayVorrIntroSound(engine::Ref<BattleScene> self);
    void ActivateFreezeBooster(bool isUsed);
    void CreateLocation(const std::string& templateName);
    void PlayLaugh(float volume);

    Library::Dialogs::DialogsContainer* _dialogsContainer = nullptr;
    Library::Audio::MusicPlayer* _musicPlayer = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::GameStateMachine* _gameStateMachine = nullptr;
    CodeBase::Infrastructure::IGameInfoService* _gameInfoService = nullptr;
    Analytics::IAnalytics* _analytics = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    Ads::AdsHelper* _adsHelper = nullptr;
    engine::Ref<Library::Audio::SoundPlayer> _soundPlayer;
    ICardsHandler* _enemyCardHandler = nullptr;
    engine::Ref<engine::GameObject> _location;
    engine::SignalSubscription _boosters;
    engine::SignalSubscription _battleEnd;
    bool _battleEnded = false;
};

} // namespace App::Battle
