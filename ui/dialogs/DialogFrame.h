#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "ui/dialogs/Dialog.h"

namespace engine {
class Templates;
}

namespace Library::Dialogs {

// The frame a dialog template is built on: on the root, a rectangle (the dialogs container sizes it
// to the canvas) and the dialog component; below it "HideArea", a dimmed button covering the root;
// "Panel", the dialog's centred body (sprite "Panels/Dialog"); and "CloseButton" at the panel's
// top-right corner (sprite "Buttons/Close"). The panel's
// size comes from the template data's optional "panel": {"width", "height"} (600 by 560 without: it fits the 1280 by
// 720 design). A template that holds only this frame stands for a game screen in the toolkit's own tests.
class DialogFrame {
public:
    static constexpr engine::Vector2 PANEL_SIZE{600, 560};
    static constexpr engine::Vector2 CLOSE_BUTTON_SIZE{96, 96};
    static constexpr const char* PANEL_SPRITE = "Panels/Dialog";
    static constexpr const char* CLOSE_BUTTON_SPRITE = "Buttons/Close";
    static constexpr const char* BUTTON_SPRITE = "Buttons/Dialog";

    // Builds the frame on `root` with a T as its dialog; returns the dialog. Its content goes under
    // Panel(dialog).
    template <class T>
    static T& Build(engine::GameObject& root, const nlohmann::json& data);
    static engine::GameObject& Panel(const Dialog& dialog);

    // A button with an image (sprite "Buttons/Dialog"), centred at `position` under `parent`.
    static engine::Button& MakeButton(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                                      engine::Vector2 size);
    // Registers a template of that name that holds only the frame with a Dialog (once).
    static void RegisterFrameOnly(engine::Templates& templates, const std::string& templateName);

private:
    static void BuildParts(engine::GameObject& root, Dialog& dialog, const nlohmann::json& data);
};

template <class T>
T& DialogFrame::Build(engine::GameObject& root, const nlohmann::json& data) {
    static_assert(std::is_base_of_v<Dialog, T>, "dialogs derive from Dialog");
    auto* dialog = root.AddComponent<T>();
    BuildParts(root, *dialog, data);
    return *dialog;
}

} // namespace Library::Dialogs
