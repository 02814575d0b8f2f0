/*
 * Builds the object tree shared by framed dialogs and puts its two closing buttons into the
 * Dialog's fields. Build adds the dialog component first, then BuildParts makes the hide area, the
 * panel and the close button. Template builders afterwards fetch the panel through Panel and fill
 * it with MakeButton and labels of their own.
 */
#include "ui/dialogs/DialogFrame.h"

#include <stdexcept>

#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/utils/UiParts.h"

namespace Library::Dialogs {

namespace {

constexpr engine::Color DIMMED{0, 0, 0, 0.6f};

engine::Vector2 PanelSize(const nlohmann::json& data) {
    // Width and height are optional one by one: a panel with only a width of 700 comes out 700 by
    // 560.
    engine::Vector2 size = DialogFrame::PANEL_SIZE;
    nlohmann::json panel = nlohmann::json::object();
    engine::ReadOptionalField(data, "panel", panel);
    try {
        engine::ReadOptionalField(panel, "width", size.x);
        engine::ReadOptionalField(panel, "height", size.y);
    } catch (const engine::DataError& error) {
        throw error.InMember("panel");
    }
    return size;
}

} // namespace

engine::Button& DialogFrame::MakeButton(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                                        engine::Vector2 size) {
    auto& object = Utils::PlaceRect(name, parent, position, size);
    object.AddComponent<engine::Image>()->SetSprite(BUTTON_SPRITE);
    return *object.AddComponent<engine::Button>();
}

void DialogFrame::BuildParts(engine::GameObject& root, Dialog& dialog, const nlohmann::json& data) {
    if (!root.GetComponent<engine::RectTransform>()) root.AddComponent<engine::RectTransform>();

    auto* hideArea = engine::RectTransform::Create("HideArea", &root);
    auto* hideRect = hideArea->GetComponent<engine::RectTransform>();
    // Anchors on the parent's opposite corners with a zero size delta make the area stretch with
    // the root, whatever size the root gets later.
    hideRect->SetAnchors({0, 0}, {1, 1});
    hideRect->SetSizeDelta({0, 0});
    hideRect->SetAnchoredPosition({0, 0});
    hideArea->AddComponent<engine::Image>()->SetColor(DIMMED);
    dialog._hideDialogButtonArea = hideArea->AddComponent<engine::Button>();

    const engine::Vector2 panelSize = PanelSize(data);
    auto* panel = engine::RectTransform::Create("Panel", &root);
    panel->GetComponent<engine::RectTransform>()->SetSizeDelta(panelSize);
    panel->AddComponent<engine::Image>()->SetSprite(PANEL_SPRITE);

    // The offset of the button's centre from the panel's: for 600 by 560 it is (300 - 48, 280 -
    // 48) = (252, 232), so the button's outer edges meet the panel's at 300 and 280.
    const engine::Vector2 corner = panelSize / 2 - CLOSE_BUTTON_SIZE / 2;
    dialog._closeButton = &MakeButton("CloseButton", *panel, corner, CLOSE_BUTTON_SIZE);
    dialog._closeButton->GetComponent<engine::Image>()->SetSprite(CLOSE_BUTTON_SPRITE);
}

engine::GameObject& DialogFrame::Panel(const Dialog& dialog) {
    // Found by the name BuildParts gives it, so the two must change together.
    auto* panel = dialog.Owner().FindChild("Panel");
    if (!panel) throw std::logic_error("Dialog '" + dialog.Owner().Name() + "' was not built on a DialogFrame");
    return *panel;
}

void DialogFrame::RegisterFrameOnly(engine::Templates& templates, const std::string& templateName) {
    templates.RegisterOnce(templateName,
                           [](engine::GameObject& root, const nlohmann::json& data) { Build<Dialog>(root, data); });
}

} // namespace Library::Dialogs
