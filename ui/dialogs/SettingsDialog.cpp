/*
 * Runs the settings window: Start wires the controls that are set and shows the stored volume and
 * the current language, and the handlers pass changes on to the audio listener, the player prefs
 * and the localization manager. Save and load lock the close controls and hand a callback to the
 * scene's SavingHelper. A load is tracked by _loadAttempt, which its callback and its time limit
 * share, so the first of the two to act settles it. Construct must have supplied the container and
 * the state machine before a save or load succeeds.
 */
#include "ui/dialogs/SettingsDialog.h"

#include <algorithm>
#include <vector>

#include "core/Constants.h"
#include "core/IDataService.h"
#include "engine/Application.h"
#include "engine/AudioListener.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/cloud/SavingHelper.h"
#include "foundation/states/GameStateMachine.h"
#include "foundation/states/LoadLevelState.h"
#include "sdk/localization/LocalizationManager.h"
#include "ui/dialogs/DialogsContainer.h"

namespace Library::Dialogs {

using sdk::LocalizationManager;

void SettingsDialog::Construct(DialogsContainer& dialogsContainer,
                               CodeBase::Infrastructure::GameStateMachine& gameStateMachine) {
    _dialogsContainer = &dialogsContainer;
    _gameStateMachine = &gameStateMachine;
}

float SettingsDialog::StoredVolume() { return engine::PlayerPrefs::GetFloat(MUSIC_VOLUME, 1.0f); }

void SettingsDialog::Start() {
    Dialog::Start();
    if (auto* button = save.Get()) button->OnClick().AddListener([this] { SaveGame(); });
    if (auto* button = load.Get()) button->OnClick().AddListener([this] { LoadGame(); });
    OpenOnClick(insta, CodeBase::Constants::PHOTO_PAGE);
    OpenOnClick(vk, CodeBase::Constants::SOCIAL_PAGE);
    OpenOnClick(mail, CodeBase::Constants::GetMail());
    OpenOnClick(facebook, CodeBase::Constants::SECOND_SOCIAL_PAGE);
    OpenOnClick(youtube, CodeBase::Constants::VIDEO_CHANNEL);
    if (auto* button = nextLang.Get()) button->OnClick().AddListener([this] { NextLanguage(); });
    if (auto* button = prevLang.Get()) button->OnClick().AddListener([this] { PrevLanguage(); });
    if (auto* label = lang.Get()) label->SetText(LocalizationManager::CurrentLanguageCode());

    engine::TweenPunchScale(GetTransform(), {0.15f, 0.15f, 0.15f}, 0.2f, 1, 0);
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});

    const float volume = StoredVolume();
    if (auto* label = soundText.Get())
        label->SetText(LocalizationManager::GetTranslation(volume < SOUND_THRESHOLD ? SOUND_OFF : SOUND_ON));
    engine::AudioListener::SetVolume(volume);
    if (auto* slider = _musicSlider.Get()) {
        slider->OnValueChanged().AddListener([this](float value) { ChangeMusicVolume(value); });
        slider->SetValue(volume);
    }
    if (auto* image = soundImg.Get()) image->SetSprite(volume < SOUND_THRESHOLD ? nonActive : active);
}

void SettingsDialog::OpenOnClick(engine::Ref<engine::Button>& button, std::string address) {
    // A link button that is not set is skipped. The address is captured by value, because the
    // click comes after this call has returned.
    if (auto* target = button.Get())
        target->OnClick().AddListener([address] { engine::Application::OpenURL(address); });
}

void SettingsDialog::ChangeMusicVolume(float value) {
    engine::AudioListener::SetVolume(value);
    // Stored at each change, so that ChangeLanguage, which reads the stored volume, shows the same
    // state as the slider.
    engine::PlayerPrefs::SetFloat(MUSIC_VOLUME, value);
    ShowVolume(value);
}

void SettingsDialog::ShowVolume(float volume) {
    // The comparison is strict: 0.04 counts as off, exactly 0.05 as on.
    const bool off = volume < SOUND_THRESHOLD;
    if (auto* image = soundImg.Get()) image->SetSprite(off ? nonActive : active);
    if (auto* label = soundText.Get()) label->SetText(LocalizationManager::GetTranslation(off ? SOUND_OFF : SOUND_ON));
}

// Switches both ways of closing together; a control that is not set is skipped.
void SettingsDialog::SetCloseControls(bool interactable) {
    if (auto* button = _hideDialogButtonArea.Get()) button->SetInteractable(interactable);
    if (auto* button = _closeButton.Get()) button->SetInteractable(interactable);
}

// The cloud saves go through the scene's `SavingHelper`, looked up when a save or a load starts (it
// lives on the bootstrapper and is not bound in the container).
void SettingsDialog::SaveGame() {
    SetCloseControls(false);
    auto* savingHelper = engine::GameObject::FindObjectOfType<App::SavingHelper>();
    if (!savingHelper) {
        engine::Log::Error("[SavingHelper] - no SavingHelper in the scene: the cloud save cannot start");
        SetCloseControls(true);
        return;
    }
    // The answer may come after the dialog is gone, so the callback holds a Ref and tests it
    // before each use.
    engine::Ref<SettingsDialog> self(this);
    savingHelper->SaveGame([self](bool success) {
        SettingsDialog* dialog = self.Get();
        // Unlocked before the result is tested, so that a failed save leaves the dialog closable
        // too.
        if (dialog) dialog->SetCloseControls(true);
        engine::Log::Info("[SavingHelper] - completeHandler");
        if (!success) return;
        engine::Log::Info("[SavingHelper] - completeHandler : True");
        if (!dialog) return;
        dialog->_dataService->SetLastSavedTime();
        dialog->_dialogsContainer->ShowSaveProgressPopup();
    });
}

void SettingsDialog::LoadGame() {
    SetCloseControls(false);
    auto* savingHelper = engine::GameObject::FindObjectOfType<App::SavingHelper>();
    if (!savingHelper) {
        engine::Log::Error("[SavingHelper] - no SavingHelper in the scene: the cloud load cannot start");
        SetCloseControls(true);
        return;
    }
    // Marks this load as the awaited one. With nothing awaited, 0 becomes 1; the answer or the
    // time limit puts it back to 0.
    const int attempt = ++_loadAttempt;
    engine::Ref<SettingsDialog> self(this);
    savingHelper->LoadCloudData([self, attempt](const std::optional<Library::Data::DataMap>& data) {
        SettingsDialog* dialog = self.Get();
        if (!dialog || dialog->_loadAttempt != attempt) {
            engine::Log::Warning(
                "[SavingHelper] - a cloud load answered after the settings dialog gave up on it; ignored");
            return;
        }
        // Cleared before the data is looked at, so that the time limit still waiting for this load
        // finds a different number and ends without acting.
        dialog->_loadAttempt = 0;
        if (!data) {
            dialog->SetCloseControls(true);
            return;
        }
        // The data is in place before the level state is entered RELOAD_DELAY seconds later. The
        // close controls stay locked on this path, because the dialog is about to be left behind.
        dialog->_dataService->ApplyData(*data);
        dialog->_dialogsContainer->ShowLoadProgressPopup();
        // On the scene's dialogs container: the dialog itself may be closed meanwhile.
        dialog->_dialogsContainer->StartRoutine(ReloadMain(*dialog->_gameStateMachine));
    });
    // The callback may already have run inside LoadCloudData. It has then set _loadAttempt to 0,
    // and no time limit is started.
    if (_loadAttempt == attempt) StartRoutine(LoadTimeLimit(attempt));
}

engine::Routine SettingsDialog::LoadTimeLimit(int attempt) {
    co_await engine::WaitForSecondsRealtime(LOAD_TIME_LIMIT);
    // The load was settled during the wait, so the controls are left as its callback set them.
    if (_loadAttempt != attempt) co_return;
    _loadAttempt = 0;
    engine::Log::Warning("[SavingHelper] - the cloud load did not answer within " +
                         std::to_string(static_cast<int>(LOAD_TIME_LIMIT)) + " s; nothing was loaded");
    SetCloseControls(true);
}

// Static, with the state machine passed in, so nothing of the dialog is touched after the wait.
// The state machine is held by reference and must outlive the delay.
engine::Routine SettingsDialog::ReloadMain(CodeBase::Infrastructure::GameStateMachine& gameStateMachine) {
    co_await engine::WaitForSecondsRealtime(RELOAD_DELAY);
    gameStateMachine.Enter<CodeBase::Infrastructure::States::LoadLevelState, std::string>(
        CodeBase::Infrastructure::States::LoadLevelState::FALLBACK_SCENE);
}

void SettingsDialog::NextLanguage() { ChangeLanguage(1); }
void SettingsDialog::PrevLanguage() { ChangeLanguage(-1); }

void SettingsDialog::ChangeLanguage(int step) {
    const std::vector<std::string> languages = LocalizationManager::GetAllLanguages();
    // With an empty list the last index would be -1 and the lookup below would run out of range.
    if (languages.empty()) return;
    const auto found = std::find(languages.begin(), languages.end(), LocalizationManager::CurrentLanguage());
    // A current language that is not in the list gives -1, which the steps below turn into the
    // first language (forward) or the last (backward).
    const int index = found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
    const int last = static_cast<int>(languages.size()) - 1;
    int next = 0;
    // With three languages, forward from 2 gives 0 and backward from 0 gives 2.
    if (step > 0) next = index >= last ? 0 : index + 1;
    else next = index <= 0 ? last : index - 1;
    LocalizationManager::SetCurrentLanguage(languages[static_cast<size_t>(next)]);
    if (auto* label = lang.Get()) label->SetText(LocalizationManager::CurrentLanguageCode());
    // The sound label is translated text, so it has to be fetched again in the new language.
    ShowVolume(StoredVolume());
}

} // namespace Library::Dialogs
