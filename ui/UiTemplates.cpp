#include "ui/UiTemplates.h"

#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "ui/audio/AudioMixerController.h"
#include "ui/audio/MusicPlayer.h"
#include "ui/audio/SoundPlayer.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/locale/LocaleHelper.h"

namespace Library {

namespace {

void Register(engine::Templates& templates, const char* name, engine::Templates::Builder builder) {
    if (!templates.IsRegistered(name)) templates.Register(name, std::move(builder));
}

} // namespace

void RegisterUiTemplates(engine::Templates& templates) {
    Register(templates, Audio::AudioMixerController::TEMPLATE, [](engine::GameObject& root, const nlohmann::json&) {
        root.AddComponent<Audio::AudioMixerController>();
    });
    Register(templates, Audio::MusicPlayer::TEMPLATE, [](engine::GameObject& root, const nlohmann::json& data) {
        auto* player = root.AddComponent<Audio::MusicPlayer>();
        engine::ReadField(data, "_audioClips", player->_audioClips);
    });
    Register(templates, Audio::SoundPlayer::TEMPLATE, [](engine::GameObject& root, const nlohmann::json& data) {
        auto* player = root.AddComponent<Audio::SoundPlayer>();
        engine::ReadField(data, "_clips", player->_clips);
    });
    Register(templates, Locale::LocaleHelper::TEMPLATE, [](engine::GameObject& root, const nlohmann::json& data) {
        auto* helper = root.AddComponent<Locale::LocaleHelper>();
        engine::ReadField(data, "_localeItems", helper->_localeItems);
        if (helper->_localeItems.empty()) throw engine::DataError("", "_localeItems", "at least one locale is needed");
    });
    Dialogs::RegisterDialogTemplates(templates);
}

} // namespace Library
