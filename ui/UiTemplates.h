#pragma once

namespace engine {
class Templates;
}

namespace Library {

// Registers, once, the templates of the objects the project installer
// makes for the whole run: "AudioMixerController", "MusicPlayer", "SoundPlayer" and "LocaleHelper".
// Their editor fields come from data/templates/<Name>.json. Also the dialogs' templates
// (Dialogs::RegisterDialogTemplates).
void RegisterUiTemplates(engine::Templates& templates);

} // namespace Library
