/*
 * Builds the settings dialog's objects in code and stores the controls in the dialog's fields,
 * where its Start finds and wires them. The frame supplies the dialog and the panel that holds the
 * controls, and local helpers place the labels and the captioned buttons. The last step looks the
 * buttons up by name to give them their pictures from the template data.
 */
#include "ui/dialogs/SettingsDialogTemplate.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/JsonFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/locale/LocalizedText.h"
#include "ui/utils/UiParts.h"

namespace Library::Dialogs {
namespace {

// For text that the dialog sets itself while running, such as the language code. It takes no
// raycasts, so a tap on it reaches what lies behind.
engine::RichTextUI& RichLabel(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                              engine::Vector2 size) {
    auto* label = Utils::PlaceRect(name, parent, position, size).AddComponent<engine::RichTextUI>();
    label->SetRaycastTarget(false);
    return *label;
}

// A label of the library's own texts, by key.
void Caption(const std::string& name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
             const std::string& key) {
    // The key goes to a LocalizedText on the label's own object; no text is written here.
    Utils::PlaceLabel(name, parent, position, size)->Owner().AddComponent<Locale::LocalizedText>()->_textKey = key;
}

// The caption is a child at the button's origin with the button's own size, so one size argument
// serves both.
engine::Button& CaptionedButton(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                                engine::Vector2 size, const std::string& key) {
    auto& button = DialogFrame::MakeButton(name, parent, position, size);
    Caption("Label", button.Owner(), {0, 0}, size, key);
    return button;
}

} // namespace

void BuildSettingsDialog(engine::GameObject& root, const nlohmann::json& data) {
    auto& dialog = DialogFrame::Build<SettingsDialog>(root, data);
    // Both sprites go to the dialog and not to the icon, because the dialog picks one of them by
    // the volume.
    engine::ReadField(data, "soundOnSprite", dialog.active);
    engine::ReadField(data, "soundOffSprite", dialog.nonActive);
    auto& panel = DialogFrame::Panel(dialog);

    Caption("Title", panel, {0, 290}, {500, 70}, "settings_title");

    auto& slider = Utils::PlaceRect("MusicSlider", panel, {40, 205}, {420, 50});
    slider.AddComponent<engine::Image>();
    dialog._musicSlider = slider.AddComponent<engine::Slider>();
    auto* icon = Utils::PlaceRect("SoundImage", panel, {-240, 205}, {70, 70}).AddComponent<engine::Image>();
    icon->SetRaycastTarget(false);
    dialog.soundImg = icon;
    dialog.soundText = &RichLabel("SoundText", panel, {0, 145}, {400, 50});

    Caption("LanguageCaption", panel, {0, 90}, {400, 50}, "settings_language");
    dialog.prevLang = &DialogFrame::MakeButton("PrevLangButton", panel, {-170, 30}, {80, 80});
    dialog.lang = &RichLabel("Lang", panel, {0, 30}, {200, 80});
    dialog.nextLang = &DialogFrame::MakeButton("NextLangButton", panel, {170, 30}, {80, 80});

    // The centres are 280 apart and each button is 250 wide, which leaves a gap of 30.
    dialog.save = &CaptionedButton("SaveButton", panel, {-140, -70}, {250, 80}, "settings_cloud_save");
    dialog.load = &CaptionedButton("LoadButton", panel, {140, -70}, {250, 80}, "settings_cloud_load");

    // The four page buttons stand 130 apart and are 90 wide, so 40 stays free between neighbours.
    dialog.insta = &DialogFrame::MakeButton("InstaButton", panel, {-195, -175}, {90, 90});
    dialog.vk = &DialogFrame::MakeButton("VkButton", panel, {-65, -175}, {90, 90});
    dialog.facebook = &DialogFrame::MakeButton("FacebookButton", panel, {65, -175}, {90, 90});
    dialog.youtube = &DialogFrame::MakeButton("YoutubeButton", panel, {195, -175}, {90, 90});
    dialog.mail = &CaptionedButton("MailButton", panel, {0, -275}, {400, 70}, "settings_contact");

    // The pictures of the arrows and the links, by button name.
    const auto sprites = data.value("buttonSprites", nlohmann::json::object());
    // Has to come after the buttons are made, since each key must equal a name given above, such
    // as "VkButton". Without "buttonSprites" the object is empty and the loop does nothing.
    for (const auto& entry : sprites.items()) {
        auto* button = panel.FindChild(entry.key());
        // An unknown name or a value that is not a string stops the build with an error that names
        // the key.
        if (!button || !entry.value().is_string())
            throw engine::DataError("", "buttonSprites",
                                    "'" + entry.key() + "' needs a button of the panel and a sprite name");
        button->GetComponent<engine::Image>()->SetSprite(entry.value().get<std::string>());
    }
}

} // namespace Library::Dialogs
