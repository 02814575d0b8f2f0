#include "ui/dialogs/SettingsDialogTemplate.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/locale/LocalizedText.h"

namespace Library::Dialogs {
namespace {

engine::RichTextUI& RichLabel(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                              engine::Vector2 size) {
    auto* label = DialogFrame::Place(name, parent, position, size).AddComponent<engine::RichTextUI>();
    label->SetRaycastTarget(false);
    return *label;
}

// A label of the library's own texts, by key.
void Caption(const std::string& name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
             const std::string& key) {
    auto& object = DialogFrame::Place(name, parent, position, size);
    object.AddComponent<engine::Text>()->SetRaycastTarget(false);
    object.AddComponent<Locale::LocalizedText>()->_textKey = key;
}

engine::Button& CaptionedButton(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                                engine::Vector2 size, const std::string& key) {
    auto& button = DialogFrame::MakeButton(name, parent, position, size);
    Caption("Label", button.Owner(), {0, 0}, size, key);
    return button;
}

} // namespace

void BuildSettingsDialog(engine::GameObject& root, const nlohmann::json& data) {
    auto& dialog = DialogFrame::Build<SettingsDialog>(root, data);
    engine::ReadField(data, "soundOnSprite", dialog.active);
    engine::ReadField(data, "soundOffSprite", dialog.nonActive);
    auto& panel = DialogFrame::Panel(dialog);

    Caption("Title", panel, {0, 380}, {500, 80}, "settings_title");

    auto& slider = DialogFrame::Place("MusicSlider", panel, {40, 250}, {420, 60});
    slider.AddComponent<engine::Image>();
    dialog._musicSlider = slider.AddComponent<engine::Slider>();
    auto* icon = DialogFrame::Place("SoundImage", panel, {-240, 250}, {80, 80}).AddComponent<engine::Image>();
    icon->SetRaycastTarget(false);
    dialog.soundImg = icon;
    dialog.soundText = &RichLabel("SoundText", panel, {0, 180}, {400, 60});

    Caption("LanguageCaption", panel, {0, 90}, {400, 60}, "settings_language");
    dialog.prevLang = &DialogFrame::MakeButton("PrevLangButton", panel, {-170, 20}, {90, 90});
    dialog.lang = &RichLabel("Lang", panel, {0, 20}, {200, 90});
    dialog.nextLang = &DialogFrame::MakeButton("NextLangButton", panel, {170, 20}, {90, 90});

    dialog.save = &CaptionedButton("SaveButton", panel, {-140, -110}, {250, 90}, "settings_cloud_save");
    dialog.load = &CaptionedButton("LoadButton", panel, {140, -110}, {250, 90}, "settings_cloud_load");

    dialog.insta = &DialogFrame::MakeButton("InstaButton", panel, {-195, -240}, {100, 100});
    dialog.vk = &DialogFrame::MakeButton("VkButton", panel, {-65, -240}, {100, 100});
    dialog.facebook = &DialogFrame::MakeButton("FacebookButton", panel, {65, -240}, {100, 100});
    dialog.youtube = &DialogFrame::MakeButton("YoutubeButton", panel, {195, -240}, {100, 100});
    dialog.mail = &CaptionedButton("MailButton", panel, {0, -360}, {400, 80}, "settings_contact");
}

} // namespace Library::Dialogs
