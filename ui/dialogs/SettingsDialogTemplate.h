#pragma once
#include <nlohmann/json_fwd.hpp>

namespace engine {
class GameObject;
}

namespace Library::Dialogs {

// Builds the "SettingsDialog" template on the dialog frame: the title, the volume slider with its
// icon and label, the language row (previous, code, next), the cloud save and load buttons, the
// four page buttons and the mail button. The template data gives the panel's size and the icon's
// two sprites ("soundOnSprite", "soundOffSprite": the fields active and nonActive).
void BuildSettingsDialog(engine::GameObject& root, const nlohmann::json& data);

} // namespace Library::Dialogs
