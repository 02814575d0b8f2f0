#pragma once
#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "core/Signals.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "garage/panels/AbstractPanelController.h"
#include "garage/panels/IChestTutorialScreen.h"
#include "services/analytics/IAnalytics.h"
#include "ui/audio/MusicPlayer.h"
#include "ui/dialogs/DialogsContainer.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace App::Controllers {

// The garage screen itself: its music, the merge, weapon and bath buttons with their new-card marks,
// and the tutorial's garage steps (where a returning player resumes, and where the tutorial's hand
// points).
class GarageController : public Library::CanvasNamespace::AbstractPanelController,
                         public engine::Injectable<GarageController> {
public:
    static constexpr const char* MUSIC = "music_menu_loop_01";
    static constexpr const char* AMBIENCE = "amb_menu_loop_01";
    static constexpr const char* VOLUME_PREF = "music_volume";

    // Editor fields.
    engine::GameObject* bathNewIcon = nullptr;
    engine::GameObject* weaponsNewIcon = nullptr;
    engine::Button* mergeButton = nullptr;
    engine::Button* bathCollectionButton = nullptr;
    engine::Button* weaponCollectionButton = nullptr;
    engine::GameObject* fightButton = nullptr;
    engine::GameObject* takeChestTutorTarget = nullptr;
    engine::GameObject* weaponsCollectionForTutorial = nullptr;
    engine::GameObject* bathCollectionForTutorial = nullptr;
    engine::GameObject* mergeForTutorial = nullptr;
    engine::GameObject* bossFightButton = nullptr;

    void Construct(Library::Dialogs::DialogsContainer& dialogsContainer, Library::Audio::MusicPlayer& musicPlayer,
                   engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService,
                   App::Analytics::IAnalytics& analytics, CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                   App::Garage::IChestTutorialScreen* chestTutorialScreen);

    void ShowMergeDialog();
    void ShowWeaponCollectionDialog();
    void ShowBathCollectionDialog();
    void NewCards();
    void ShowChestTutor();
    void SendTargetToTutorial();
    // Where a player coming into the garage picks the tutorial up; the first rule that applies.
    void TutorialResume();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void PointAt(engine::GameObject* target);
    // Whether the player has got further than the tutorial's chest (later steps done, or battles won
    // beyond the tutorial's): the emptying of the collections before the first chest is not for them.
    bool HasProgressBeyondFirstChest();
    void EmptyCollectionsBeforeFirstChest();
    void ReturnDeckForTheWeaponsStep();

    Library::Dialogs::DialogsContainer* _dialogsContainer = nullptr;
    Library::Audio::MusicPlayer* _musicPlayer = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    App::Analytics::IAnalytics* _analytics = nullptr;
    CodeBase::Infrastructure::IGameInfoService* _gameInfoService = nullptr;
    App::Garage::IChestTutorialScreen* _chestTutorialScreen = nullptr;
};

} // namespace App::Controllers
