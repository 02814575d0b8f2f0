/*
 * Turns JSON template data into the audio and locale objects. Each template registered here is a
 * function that adds its component to the root object it receives and fills the component's fields
 * from the data; nothing is read at registration. The mixer takes two steps, since its groups can
 * be looked up by name only after the mixer has been built from its asset. A negative clip length,
 * an unknown mixer group or an empty locale list throws a DataError that names the field, so bad
 * data stops the building of the object.
 */
#include "ui/UiTemplates.h"

#include <map>
#include <memory>

#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "ui/audio/AudioMixerController.h"
#include "ui/audio/MusicPlayer.h"
#include "ui/audio/SoundPlayer.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/locale/LocaleHelper.h"

namespace engine {

// A clip of a player's template, {"name": ..., "length": seconds}.
void from_json(const nlohmann::json& json, AudioClipPtr& clip) {
    // Read into a local first, so the caller's pointer stays as it was when reading or the check
    // below throws.
    AudioClip read;
    ReadValue(json, read);
    // Written as a negated comparison so that NaN is refused too; length < 0 would let it pass.
    // Zero is accepted.
    if (!(read.length >= 0)) throw DataError("", "length", "a clip lasts 0 seconds or more");
    clip = std::make_shared<const AudioClip>(std::move(read));
}

} // namespace engine

namespace Library {

namespace {

// Looks up the group whose name stands in the given field. A missing group becomes an error here,
// so the controller is not left with a null group from a misspelt name.
engine::AudioMixerGroup* Group(const engine::AudioMixer& mixer, const nlohmann::json& data, const char* field) {
    std::string name;
    engine::ReadField(data, field, name);
    auto* group = mixer.FindGroup(name);
    if (!group) throw engine::DataError("", field, "the mixer has no group \"" + name + "\"");
    return group;
}

// The mixer asset as the editor keeps it: its groups and its exposed parameters' start values.
struct MixerAsset {
    std::string name;
    std::vector<std::string> groups;
    std::map<std::string, float> parameters;

    // Ties the JSON keys to the members; a member added to the struct needs an entry here to be
    // read.
    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("name", &MixerAsset::name),
                                  engine::Field("groups", &MixerAsset::groups),
                                  engine::Field("parameters", &MixerAsset::parameters));
    }
};

void ReadMixer(Audio::AudioMixerController& controller, const nlohmann::json& data) {
    MixerAsset mixer;
    engine::ReadField(data, "_masterAudioMixer", mixer);
    // Comes before the group lookups, which search this very mixer. The controller keeps the mixer
    // together with the groups found in it.
    controller._masterAudioMixer = std::make_shared<engine::AudioMixer>(mixer.name, mixer.groups, mixer.parameters);
    const auto& built = *controller._masterAudioMixer;
    controller._masterGroup = Group(built, data, "_masterGroup");
    controller._masterSFxGroup = Group(built, data, "_masterSFxGroup");
    controller._masterSFxConstGroup = Group(built, data, "_masterSFxConstGroup");
    controller._masterMusicGroup = Group(built, data, "_masterMusicGroup");
}

} // namespace

void RegisterUiTemplates(engine::Templates& templates) {
    templates.RegisterOnce(Audio::AudioMixerController::TEMPLATE,
                           [](engine::GameObject& root, const nlohmann::json& data) {
                               ReadMixer(*root.AddComponent<Audio::AudioMixerController>(), data);
                           });
    templates.RegisterOnce(Audio::MusicPlayer::TEMPLATE, [](engine::GameObject& root, const nlohmann::json& data) {
        auto* player = root.AddComponent<Audio::MusicPlayer>();
        engine::ReadField(data, "_audioClips", player->_audioClips);
    });
    templates.RegisterOnce(Audio::SoundPlayer::TEMPLATE, [](engine::GameObject& root, const nlohmann::json& data) {
        auto* player = root.AddComponent<Audio::SoundPlayer>();
        engine::ReadField(data, "_clips", player->_clips);
    });
    templates.RegisterOnce(Locale::LocaleHelper::TEMPLATE, [](engine::GameObject& root, const nlohmann::json& data) {
        auto* helper = root.AddComponent<Locale::LocaleHelper>();
        engine::ReadField(data, "_localeItems", helper->_localeItems);
        // Checked after the read, so an empty list is refused at this point and the helper can
        // count on at least one item.
        if (helper->_localeItems.empty()) throw engine::DataError("", "_localeItems", "at least one locale is needed");
    });
    Dialogs::RegisterDialogTemplates(templates);
}

} // namespace Library
