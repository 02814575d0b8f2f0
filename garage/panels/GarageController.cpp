/*
 * Runs the garage screen: sound, the dialog buttons, the "new" icons and the tutorial's return
 * after a restart or a battle. Start subscribes to the signals, then TutorialResume works out from
 * the saved steps where the player stands and either shows a tutorial step or points at a button.
 * Later requests for a target come by signal and are answered by SendTargetToTutorial from the
 * current step. The progress lives in the data service, so nothing about the tutorial is kept
 * here.
 */
#include "garage/panels/GarageController.h"

#include <algorithm>

#include "engine/AudioListener.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "garage/bath/BathCollectionDialog.h"
#include "garage/deck/DeckUtils.h"
#include "garage/deck/WeaponCollectionDialog.h"

namespace App::Controllers {

using Tutorial::Extension;
using Tutorial::TutorialStepType;

namespace {
// A tutorial battle is won before the first chest; more wins are a player's own progress.
constexpr int64_t TUTORIAL_WINS = 1;
} // namespace

// chestTutorialScreen is the one dependency that may be null; the others are used without checks.
void GarageController::Construct(Library::Dialogs::DialogsContainer& dialogsContainer,
                                 Library::Audio::MusicPlayer& musicPlayer, engine::SignalBus& signalBus,
                                 CodeBase::Infrastructure::IDataService& dataService,
                                 App::Analytics::IAnalytics& analytics,
                                 CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                                 App::Garage::IChestTutorialScreen* chestTutorialScreen) {
    _dialogsContainer = &dialogsContainer;
    _musicPlayer = &musicPlayer;
    _signalBus = &signalBus;
    _dataService = &dataService;
    _analytics = &analytics;
    _gameInfoService = &gameInfoService;
    _chestTutorialScreen = chestTutorialScreen;
}

void GarageController::Start() {
    // Subscribing comes before TutorialResume, which may fire ChestTutorialSignal and relies on
    // this controller to hear it.
    _signalBus->Subscribe<Signals::ChestTutorialSignal>(*this, [this] { ShowChestTutor(); });
    _signalBus->Subscribe<Signals::TutorialSendTargetSignal>(*this, [this] { SendTargetToTutorial(); });
    _signalBus->Subscribe<Signals::NewCardsSignal>(*this, [this] { NewCards(); });
    // Full volume is used only when nothing was saved, so a stored 0 stays silent.
    engine::AudioListener::SetVolume(
        engine::PlayerPrefs::HasKey(VOLUME_PREF) ? engine::PlayerPrefs::GetFloat(VOLUME_PREF) : 1);
    using Group = Library::Audio::MusicPlayer::MasterMixerGroup;
    using Channel = Library::Audio::MusicPlayer::Channel;
    _musicPlayer->PlayMusic(MUSIC, Group::MUSIC, Channel::Music, 0.45f);
    _musicPlayer->PlayMusic(AMBIENCE, Group::SFXCONST, Channel::Ambient, 0.1f);
    TutorialResume();
    NewCards();
    SetupButton(mergeButton, [this] { ShowMergeDialog(); });
    SetupButton(weaponCollectionButton, [this] { ShowWeaponCollectionDialog(); });
    SetupButton(bathCollectionButton, [this] { ShowBathCollectionDialog(); });
}

// Each subscription made in Start needs its match here, or the bus would keep calling a disabled
// controller.
void GarageController::OnDisable() {
    if (!_signalBus) return;
    _signalBus->Unsubscribe<Signals::ChestTutorialSignal>(*this);
    _signalBus->Unsubscribe<Signals::TutorialSendTargetSignal>(*this);
    _signalBus->Unsubscribe<Signals::NewCardsSignal>(*this);
}

void GarageController::ShowMergeDialog() {
    _analytics->SendEvent("ui_merge_show");
    _dialogsContainer->ShowMergeDialog();
}

void GarageController::ShowWeaponCollectionDialog() {
    _dialogsContainer->ShowWeaponCollectionDialog<Dialogs::CardCollections::WeaponCollectionDialog>();
}

void GarageController::ShowBathCollectionDialog() {
    _dialogsContainer->ShowBathCollectionDialog<Dialogs::BathCollection::BathCollectionDialog>();
}

// Runs at start and on each NewCardsSignal. The icons follow the lists both ways, so one also goes
// off once its list is empty.
void GarageController::NewCards() {
    if (bathNewIcon) bathNewIcon->SetActive(!_gameInfoService->GetNewBathsCardInfo().empty());
    if (weaponsNewIcon) weaponsNewIcon->SetActive(!_gameInfoService->GetNewCardsInfo().empty());
}

void GarageController::ShowChestTutor() {
    if (_chestTutorialScreen) _chestTutorialScreen->ShowChestTutorial();
}

// The signal carries the target alone; its other fields stay neutral.
void GarageController::PointAt(engine::GameObject* target) {
    _signalBus->Fire(Signals::TutorialPointerSignal{target, nullptr, false, SetupsScript::WeaponType::NONE});
}

// Steps with no button in the garage fall to the default and send nothing.
void GarageController::SendTargetToTutorial() {
    switch (_dataService->GetTutorialCurrentStep()) {
    case TutorialStepType::MOVE_TO_GARAGE: return PointAt(weaponsCollectionForTutorial);
    case TutorialStepType::MOVE_TO_BATH_COLLECTION_DIALOG:
        _analytics->SendEvent("tutor_bath_button_start");
        return PointAt(bathCollectionForTutorial);
    case TutorialStepType::RANDOM_BATTLE_POINTER_HELP:
        // The fight button is unlocked before the pointer asks the player to press it.
        _dataService->SetExtensionUnlock(Extension::FIGHT, true);
        _signalBus->Fire<Signals::TutorialButtonSignal>();
        return PointAt(fightButton);
    case TutorialStepType::TAKE_CHEST_POINTER_HELP: return PointAt(takeChestTutorTarget);
    case TutorialStepType::MERGE_OPEN_DIALOG:
        _signalBus->Fire<Signals::TutorialButtonSignal>();
        return PointAt(mergeForTutorial);
    case TutorialStepType::BOSS_POINTER: return PointAt(bossFightButton);
    default: return;
    }
}

// Guards the stored collections against being emptied for a player who is already further on.
bool GarageController::HasProgressBeyondFirstChest() {
    const auto vorrel = _dataService->GetVorrelData();
    // One win may be the tutorial battle itself, so 1 does not count as progress and 2 does. With
    // no such data only the steps below decide.
    if (vorrel && vorrel->BattlesCountWin > TUTORIAL_WINS) return true;
    // This compares enum values, so it depends on TutorialStepType being declared in the order of
    // play.
    for (auto step : engine::EnumValues<TutorialStepType>())
        if (step > TutorialStepType::OPEN_CHEST && _dataService->GetTutorialStepComplete(step)) return true;
    return false;
}

void GarageController::EmptyCollectionsBeforeFirstChest() {
    // These are references into the service's own data, so clearing them changes what the Update
    // calls below write.
    auto& baths = _dataService->GetBathCollection()->BathDatas;
    auto& cards = _dataService->GetCardCollectionData()->Collection;
    // The sizes are logged before the clearing, while they still tell what was there.
    engine::Log::Info("[Garage] tutorial: emptying " + std::to_string(cards.size()) + " weapon cards and " +
                      std::to_string(baths.size()) + " baths before the first chest");
    baths.clear();
    _dataService->UpdateBathCollection();
    cards.clear();
    _dataService->UpdateCardCollectionData();
}

// Cards move from the deck to the collection, so both stores are written. TutorialResume calls
// this each time it finds the weapons step still open.
void GarageController::ReturnDeckForTheWeaponsStep() {
    _dataService->SetExtensionUnlock(Extension::AUTO_BUILD_BUTTON, false);
    DeckUtils(*_dataService).ReturnDeckToCollection();
    _dataService->UpdateCardCollectionData();
    _dataService->UpdateBattleCardInfoData();
}

// The checks run from the earliest open stage to the latest, and the first that applies returns,
// so their order decides what the player sees. The step is read once at the top; that holds
// because each branch that sets a new step returns straight after.
void GarageController::TutorialResume() {
    const auto step = _dataService->GetTutorialCurrentStep();
    // False only while BATTLE_TUTORIAL_END is the current step. The four guarded checks below are
    // then passed over, and the switch handles that step.
    const bool tutorialBattleDone = step != TutorialStepType::BATTLE_TUTORIAL_END;
    auto done = [this](TutorialStepType s) { return _dataService->GetTutorialStepComplete(s); };
    auto setStep = [this](TutorialStepType s) { _signalBus->Fire(Signals::SetTutorialStepSignal{s}); };
    auto show = [this] { _signalBus->Fire<Signals::ShowTutorialSignal>(); };

    const auto chests = _dataService->GetChestCollectionData();
    // An entry whose chestAmount is 0 does not count as a waiting chest.
    const bool chestWaiting = chests && chests->ChestCollection.HasList() &&
                              std::any_of(chests->ChestCollection.begin(), chests->ChestCollection.end(),
                                          [](const auto& chest) { return chest->chestAmount > 0; });
    // This check does not look at tutorialBattleDone, so a waiting chest comes first even at
    // BATTLE_TUTORIAL_END.
    if (chestWaiting && !done(TutorialStepType::OPEN_CHEST_POINTER_HELP)) {
        _analytics->SendEvent("tutor_new_chest_start");
        setStep(TutorialStepType::TAKE_CHEST_HELP);
        return show();
    }
    if (!done(TutorialStepType::OPEN_CHEST) && tutorialBattleDone) {
        // Emptying the collections is saved at once, so it happens only when nothing shows later
        // progress. Otherwise the code logs and goes on to the next checks, leaving the cards
        // alone.
        if (!HasProgressBeyondFirstChest()) {
            EmptyCollectionsBeforeFirstChest();
            setStep(TutorialStepType::AFTER_WIN);
            return show();
        }
        engine::Log::Info(
            "[Garage] tutorial: the chest step is open but the player has progress; the collections stay");
    }
    if (!done(TutorialStepType::AUTO_BUILD_POINTER_HELP) && tutorialBattleDone) {
        ReturnDeckForTheWeaponsStep();
        setStep(TutorialStepType::MOVE_TO_GARAGE);
        return PointAt(weaponsCollectionForTutorial);
    }
    if (!done(TutorialStepType::FIRST_BATH_POINTER) && tutorialBattleDone) {
        // The button is unlocked before the step is set and the pointer shown, as the player has
        // to press it next.
        _dataService->SetExtensionUnlock(Extension::BATH_COLLECTION_BUTTON, true);
        setStep(TutorialStepType::MOVE_TO_BATH_COLLECTION_DIALOG);
        return PointAt(bathCollectionForTutorial);
    }
    if (!done(TutorialStepType::RANDOM_BATTLE_POINTER_HELP) && tutorialBattleDone) {
        _dataService->SetExtensionUnlock(Extension::FIGHT, true);
        setStep(TutorialStepType::RANDOM_BATTLE_POINTER_HELP);
        return PointAt(fightButton);
    }
    // Reached when the stages above are complete or the step is BATTLE_TUTORIAL_END.
    switch (step) {
    case TutorialStepType::BATTLE_TUTORIAL_END:
        _analytics->SendEvent("tutor_chest_start");
        _signalBus->Fire<Signals::CompleteTutorialSignal>();
        return show();
    case TutorialStepType::FIRST_CHEST: return show();
    // The signal comes back to this controller and opens the chest tutorial through
    // ShowChestTutor.
    case TutorialStepType::OPEN_CHEST: return _signalBus->Fire<Signals::ChestTutorialSignal>();
    case TutorialStepType::MERGE_OPEN_DIALOG:
    case TutorialStepType::MERGE_IN_DIALOG_HELP:
    case TutorialStepType::MERGE_POINTER_1:
    // All four merge steps go back to MERGE, so a merge tutorial broken off midway starts again
    // from there.
    case TutorialStepType::MERGE_POINTER_2: setStep(TutorialStepType::MERGE); return show();
    default: return;
    }
}

} // namespace App::Controllers
