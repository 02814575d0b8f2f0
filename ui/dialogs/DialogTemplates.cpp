/*
 * Holds the builders that turn an empty root object and its template data into a ready dialog, and
 * registers them by name. Most builders let DialogFrame::Build make the frame and the dialog
 * component, then add labels and buttons under the panel and store them in the dialog's fields.
 * The container and the toast are built without the frame. Nothing is built at registration: a
 * builder runs later, with the root and data it is given.
 */
#include "ui/dialogs/DialogTemplates.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/localization/Localize.h"
#include "ui/dialogs/ChooseCountDialog.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogsContainer.h"
#include "ui/dialogs/PassiveDialog.h"
#include "ui/dialogs/SaveProgressDialog.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/dialogs/SettingsDialogTemplate.h"
#include "ui/dialogs/TaxDialogs.h"
#include "ui/dialogs/ThreeButtonDialog.h"
#include "ui/dialogs/Toast.h"
#include "ui/text/TextAdapter.h"
#include "ui/widgets/ChooseCountView.h"

namespace Library::Dialogs {

namespace {

// The container's template fields, by their names in the template data.
constexpr std::pair<const char*, std::string DialogsContainer::*> TEMPLATE_FIELDS[] = {
    {"SettingsDialog", &DialogsContainer::SettingsDialog},
    {"ChestsContainerDialog", &DialogsContainer::ChestsContainerDialog},
    {"MergeDialog", &DialogsContainer::MergeDialog},
    {"_chestsDialog", &DialogsContainer::_chestsDialog},
    {"_passiveDialog", &DialogsContainer::_passiveDialog},
    {"_battleDialog", &DialogsContainer::_battleDialog},
    {"_bossBattleEndDialog", &DialogsContainer::_bossBattleEndDialog},
    {"weaponCollectionDialog", &DialogsContainer::weaponCollectionDialog},
    {"bathCollectionDialog", &DialogsContainer::bathCollectionDialog},
    {"saveProgressDialog", &DialogsContainer::saveProgressDialog},
    {"loadProgressDialog", &DialogsContainer::loadProgressDialog},
    {"takeCardsDialog", &DialogsContainer::takeCardsDialog},
    {"battlePassDialog", &DialogsContainer::battlePassDialog},
    {"achievementDialog", &DialogsContainer::achievementDialog},
    {"boostersDialog", &DialogsContainer::boostersDialog},
    {"buyBoosterDialog", &DialogsContainer::buyBoosterDialog},
    {"purchasedDialog", &DialogsContainer::purchasedDialog},
};

void BuildContainer(engine::GameObject& root, const nlohmann::json& data) {
    auto* container = root.AddComponent<DialogsContainer>();
    // Each pair joins a data name to a member pointer, so container->*field is the string to fill.
    // A new template field of the container needs its own pair in the table, or it stays empty.
    for (const auto& [name, field] : TEMPLATE_FIELDS) engine::ReadField(data, name, container->*field);
}

engine::Text& Label(const std::string& name, engine::GameObject& parent, engine::Vector2 position) {
    auto* object = engine::RectTransform::Create(name, &parent);
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta({200, 80});
    rect->SetAnchoredPosition(position);
    auto* text = object->AddComponent<engine::Text>();
    // The text must not catch clicks: a label may lie over a button, as in the toast, and would
    // otherwise take the click meant for it.
    text->SetRaycastTarget(false);
    return *text;
}

engine::Image& Background(const std::string& name, engine::GameObject& parent, engine::Vector2 position) {
    auto* object = engine::RectTransform::Create(name, &parent);
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta({220, 120});
    rect->SetAnchoredPosition(position);
    return *object->AddComponent<engine::Image>();
}

// A localized label: the package's component over a text.
sdk::Localize& Localized(const std::string& name, engine::GameObject& parent, engine::Vector2 position) {
    // Label has already put the text on a new object; the Localize component joins it there, and
    // the caller keeps the component rather than the text.
    auto& text = Label(name, parent, position);
    return *text.Owner().AddComponent<sdk::Localize>();
}

// Counted from the panel's centre, not its bottom edge, so the button does not move when the data
// changes the panel's height. With a height of 90 it spans -345 to -255.
constexpr engine::Vector2 OK_POSITION{0, -300};
constexpr engine::Vector2 OK_SIZE{240, 90};

void BuildPassiveDialog(engine::GameObject& root, const nlohmann::json& data) {
    auto& dialog = DialogFrame::Build<PassiveDialog>(root, data);
    auto& panel = DialogFrame::Panel(dialog);
    engine::ReadField(data, "highLight", dialog.highLight);
    engine::ReadField(data, "noHighLight", dialog.noHighLight);
    // The two backgrounds are 220 wide and centred at -150 and 150, so they span -260 to -40 and
    // 40 to 260, with 80 between them.
    dialog.winBack = &Background("WinBack", panel, {-150, 100});
    // A child of its background, so (0, 0) is the background's centre and the count moves along
    // with it.
    dialog.winCount = &Label("WinCount", dialog.winBack->Owner(), {0, 0});
    dialog.defeatingBack = &Background("DefeatingBack", panel, {150, 100});
    dialog.defeatedCount = &Label("DefeatedCount", dialog.defeatingBack->Owner(), {0, 0});
    dialog.moneyText = &Label("MoneyText", panel, {0, -100});
    dialog.OK = &DialogFrame::MakeButton("OkButton", panel, OK_POSITION, OK_SIZE);
}

void BuildSaveProgressDialog(engine::GameObject& root, const nlohmann::json& data) {
    auto& dialog = DialogFrame::Build<SaveProgressDialog>(root, data);
    dialog.okButton = &DialogFrame::MakeButton("OkButton", DialogFrame::Panel(dialog), OK_POSITION, OK_SIZE);
}

void BuildThreeButtonDialog(engine::GameObject& root, const nlohmann::json& data) {
    auto& dialog = DialogFrame::Build<ThreeButtonDialog>(root, data);
    auto& panel = DialogFrame::Panel(dialog);
    dialog._txtTitle = &Localized("Title", panel, {0, 300});
    dialog._txtMessage = &Localized("Message", panel, {0, 100});
    // Buttons 180 wide at steps of 200 leave gaps of 20: they span -290 to -110, -90 to 90 and 110
    // to 290, which fits the default panel's -300 to 300.
    dialog._positiveButton = &DialogFrame::MakeButton("PositiveButton", panel, {-200, -300}, {180, 90});
    dialog._neutralButton = &DialogFrame::MakeButton("NeutralButton", panel, {0, -300}, {180, 90});
    dialog._negativeButton = &DialogFrame::MakeButton("NegativeButton", panel, {200, -300}, {180, 90});
}

// The count between less and more buttons, the rate above and the result below; the format
// texts are editor data ("countTextKey", "rateTextKey", "resultTextKey").
void BuildChooseCountDialog(engine::GameObject& root, const nlohmann::json& data) {
    // The view sits on the root beside the dialog component, while the texts and buttons it refers
    // to are made under the panel.
    auto* view = root.AddComponent<Widgets::ChooseCountView>();
    auto& dialog = DialogFrame::Build<ChooseCountDialog>(root, data);
    auto& panel = DialogFrame::Panel(dialog);
    // Puts the adapter on the label's own object and returns it, since the view's fields hold
    // adapters and not plain texts.
    auto adapter = [](engine::Text& label) { return label.Owner().AddComponent<Text::TextAdapter>(); };
    view->_rateText = adapter(Label("RateText", panel, {0, 200}));
    view->_countText = adapter(Label("CountText", panel, {0, 50}));
    view->_resultValueText = adapter(Label("ResultText", panel, {0, -100}));
    // On the count label's height, y = 50. The label spans -100 to 100 and the buttons start at
    // 150 on either side, so 50 stays free between them.
    view->_lessButton = &DialogFrame::MakeButton("LessButton", panel, {-200, 50}, {100, 100});
    view->_moreButton = &DialogFrame::MakeButton("MoreButton", panel, {200, 50}, {100, 100});
    engine::ReadField(data, "countTextKey", view->_countTextKey);
    engine::ReadField(data, "rateTextKey", view->_rateTextKey);
    engine::ReadField(data, "resultTextKey", view->_resultTextKey);
    // Two buttons of OK_SIZE side by side: 240 wide at -150 and 150, they span -270 to -30 and 30
    // to 270.
    dialog._acceptButton = &DialogFrame::MakeButton("AcceptButton", panel, {-150, -300}, OK_SIZE);
    dialog._cancelButton = &DialogFrame::MakeButton("CancelButton", panel, {150, -300}, OK_SIZE);
}

void BuildTaxDialogs(engine::GameObject& root, const nlohmann::json& data) {
    auto& dialog = DialogFrame::Build<TaxDialogs>(root, data);
    auto& panel = DialogFrame::Panel(dialog);
    // The same places as in the choose-count dialog; this builder adds no labels to the panel.
    dialog._acceptButton = &DialogFrame::MakeButton("AcceptButton", panel, {-150, -300}, OK_SIZE);
    dialog._cancelButton = &DialogFrame::MakeButton("CancelButton", panel, {150, -300}, OK_SIZE);
}

// The toast has no frame, hence no hide area, panel or close button. Its data is left unnamed
// because nothing is read from it: size and layout are fixed here.
void BuildToast(engine::GameObject& root, const nlohmann::json&) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({600, 200});
    auto* toast = root.AddComponent<Toast>();
    // As large as the root, so a click anywhere on the toast reaches it. It is made before the
    // labels so that they are drawn above it.
    auto& area = DialogFrame::MakeButton("CloseArea", root, {0, 0}, {600, 200});
    toast->_closeArea = &area;
    // Labels are 80 high: the title spans 10 to 90 and the message -80 to 0, both inside the
    // root's -100 to 100.
    toast->_titleText = &Localized("Title", root, {0, 50});
    toast->_messageText = &Localized("Message", root, {0, -40});
}

} // namespace

void RegisterDialogTemplates(engine::Templates& templates) {
    templates.RegisterOnce(SettingsDialog::TEMPLATE, BuildSettingsDialog);
    templates.RegisterOnce(DialogsContainer::TEMPLATE, BuildContainer);
    // The names are the keys templates are instantiated by, so a name changed here must also
    // change in the container's data or wherever else it is used.
    templates.RegisterOnce("PassiveDialog", BuildPassiveDialog);
    templates.RegisterOnce("SaveProgressDialog", BuildSaveProgressDialog);
    // The frame with its own dialog class is all this template needs. The lambda drops the dialog
    // reference that Build returns.
    templates.RegisterOnce("LoadProgressDialog", [](engine::GameObject& root, const nlohmann::json& data) {
        DialogFrame::Build<LoadProgressDialog>(root, data);
    });
    templates.RegisterOnce("PayTaxDialog", [](engine::GameObject& root, const nlohmann::json& data) {
        DialogFrame::Build<PayTaxDialog>(root, data);
    });
    templates.RegisterOnce("ThreeButtonDialog", BuildThreeButtonDialog);
    templates.RegisterOnce("TaxDialogs", BuildTaxDialogs);
    templates.RegisterOnce("ChooseCountDialog", BuildChooseCountDialog);
    templates.RegisterOnce("Toast", BuildToast);
}

} // namespace Library::Dialogs
