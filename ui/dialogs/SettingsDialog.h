#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "foundation/states/GameStateMachine.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogsContainer.h"

namespace Library::Dialogs {

// The garage's settings window: the game's volume (one slider, with an on/off icon and label),
// the language of the localization package, cloud save and load of the player's progress, and the
// maker's pages and contact mail (opened in the system's browser or mail app).
//
// The volume is the engine's audio listener volume, kept in the stored "music_volume" (absent: 1);
// below 0.05 the label says "SOUND_OFF" and the icon shows the off sprite. While a cloud save or
// load runs, the dialog cannot be closed. A save re-enables the close controls when it ends and,
// when it worked, stores the save time and shows the save notice. A load that finds data applies
// it, shows the load notice and, 2 s later in real time, takes the player to "Main" through the
// level-loading state (curtain, clean-up, fresh session state); one that ends without data, or
// does not end within LOAD_TIME_LIMIT seconds, re-enables the close controls.
class SettingsDialog : public engine::DerivedInjectable<SettingsDialog, Dialog> {
public:
    static constexpr const char* TEMPLATE = "SettingsDialog";
    static constexpr const char* SOUND_ON = "SOUND_ON";
    static constexpr const char* SOUND_OFF = "SOUND_OFF";
    static constexpr const char* MUSIC_VOLUME = "music_volume";
    static constexpr float SOUND_THRESHOLD = 0.05f;
    static constexpr float RELOAD_DELAY = 2;
    static constexpr float LOAD_TIME_LIMIT = 20;

    // Editor fields.
    engine::Ref<engine::Button> save, load;
    engine::Ref<engine::Button> insta, vk, facebook, youtube, mail;
    engine::Ref<engine::Button> prevLang, nextLang;
    engine::Ref<engine::RichText> lang;
    engine::Ref<engine::Slider> _musicSlider;
    engine::Ref<engine::RichText> soundText;
    engine::Ref<engine::Image> soundImg;
    std::string active, nonActive; // the icon's sprites

    void Construct(DialogsContainer& dialogsContainer, CodeBase::Infrastructure::GameStateMachine& gameStateMachine);

    // Applies and stores the volume.
    void ChangeMusicVolume(float value);
    void SaveGame();
    void LoadGame();
    // The package's next (previous) enabled language, wrapping.
    void NextLanguage();
    void PrevLanguage();

protected:
    void Start() override;

private:
    void OpenOnClick(engine::Ref<engine::Button>& button, std::string address);
    void SetCloseControls(bool interactable);
    void ShowVolume(float volume);
    void ChangeLanguage(int step);
    static float StoredVolume();
    static engine::Routine ReloadMain(CodeBase::Infrastructure::GameStateMachine& gameStateMachine);
    engine::Routine LoadTimeLimit(int attempt);

    DialogsContainer* _dialogsContainer = nullptr;
    CodeBase::Infrastructure::GameStateMachine* _gameStateMachine = nullptr;
    int _loadAttempt = 0; // the load whose answer is awaited; 0: none
};

} // namespace Library::Dialogs
