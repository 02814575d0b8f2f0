#pragma once

namespace Library {

// Registers, with the running engine and once, the templates of the objects the project installer
// makes for the whole run: "AudioMixerController", "MusicPlayer", "SoundPlayer" and "LocaleHelper".
// Their editor fields come from data/templates/<Name>.json. Also the dialogs' templates
// (RegisterDialogTemplates).
void RegisterUiTemplates();

} // namespace Library
