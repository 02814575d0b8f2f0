/*
 * Builds the consent view's object tree in code, with the template data able to override each
 * element's layout. Build makes the shade and the panel, then adds labels and buttons through the
 * helpers and stores them in the view's private references. Read merges data over the built-in
 * numbers, and Place gives every element below the root its size and position.
 */
#include "services/gdpr/View/GdprViewTemplate.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/assets/ColorField.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/gdpr/UI/GdprButtonScaler.h"
#include "services/gdpr/View/GdprView.h"

namespace Vantrel::GDPR::Logic::View {
namespace {

using Layout = GdprViewTemplate::Layout;

// The element's layout in the template data over the built-in one.
Layout Read(const nlohmann::json& data, const std::string& name, Layout layout) {
    // Starts as an empty object, so an element missing from the data overrides nothing. For
    // example, a "panel" holding only a width of 700 becomes 700 by 900 and keeps its other
    // defaults.
    nlohmann::json element = nlohmann::json::object();
    engine::ReadOptionalField(data, name, element);
    try {
        engine::ReadOptionalField(element, "x", layout.x);
        engine::ReadOptionalField(element, "y", layout.y);
        engine::ReadOptionalField(element, "width", layout.width);
        engine::ReadOptionalField(element, "height", layout.height);
        engine::ReadOptionalField(element, "fontSize", layout.fontSize);
        engine::ReadOptionalField(element, "color", layout.color);
        engine::ReadOptionalField(element, "textColor", layout.textColor);
    } catch (const engine::DataError& error) {
        // Adds the element's name to the error, since a bare "width" would not tell which element
        // is wrong.
        throw error.InMember(name);
    }
    return layout;
}

engine::GameObject* Place(const std::string& name, engine::GameObject& parent, const Layout& layout) {
    auto* object = engine::RectTransform::Create(name, &parent);
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta({layout.width, layout.height});
    rect->SetAnchoredPosition({layout.x, layout.y});
    return object;
}

engine::Text* Label(const std::string& name, engine::GameObject& parent, const Layout& layout) {
    auto* text = Place(name, parent, layout)->AddComponent<engine::Text>();
    text->SetFontSize(layout.fontSize);
    text->SetColor(layout.textColor);
    // Labels take no touches, leaving them to the button's image behind.
    text->SetRaycastTarget(false);
    return text;
}

} // namespace

// A member rather than a free helper because it sets the scaler's private canvas group, which only
// this struct may reach as a friend. The label reference is an output, filled with the new text.
engine::Button* GdprViewTemplate::MakeButton(const std::string& name, engine::GameObject& parent, const Layout& layout,
                                             engine::Ref<engine::Text>& label) {
    auto* object = Place(name, parent, layout);
    object->AddComponent<engine::Image>()->SetColor(layout.color);
    auto* group = object->AddComponent<engine::CanvasGroup>();
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<UI::GdprButtonScaler>()->_buttonCanvasGroup = group;
    // The label sits at the button's origin with the button's full size. The empty colour is a
    // placeholder: Label uses only the text colour.
    label = Label("Label", *object, Layout{0, 0, layout.width, layout.height, layout.fontSize, {}, layout.textColor});
    return button;
}

void GdprViewTemplate::EnsureRegistered(engine::Templates& templates) {
    // Called before each showing of the view, so repeated registration has to be harmless.
    templates.RegisterOnce(GdprView::TEMPLATE, Build);
}

void GdprViewTemplate::Build(engine::GameObject& root, const nlohmann::json& data) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the shade over the parent, whatever
    // its dimensions.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    root.AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.6f});

    // The font size is 0 because the panel itself has no text.
    const Layout panelLayout = Read(data, "panel", {0, 0, 600, 900, 0});
    auto* panel = Place("Panel", root, panelLayout);
    panel->AddComponent<engine::Image>()->SetColor(panelLayout.color);
    // The view's Awake throws if a button or the canvas group is unset, so these references must
    // be filled before it runs.
    auto* view = root.AddComponent<GdprView>();
    view->_viewCanvasGroup = panel->AddComponent<engine::CanvasGroup>();

    view->_titleText = Label("Title", *panel, Read(data, "Title", {0, 360, 560, 90, 44}));
    view->_descriptionText = Label("Description", *panel, Read(data, "Description", {0, 160, 560, 280, 28}));
    // With centred pivots the two links span -270 to -30 and 30 to 270, and the 50-wide "And"
    // label fits between them with 5 units free on each side.
    view->_usingLinkButton = MakeButton(
        "TermsOfUseButton", *panel, Read(data, "TermsOfUseButton", {-150, -40, 240, 60, 26}), view->_termsOfUseText);
    view->_andArticleText = Label("And", *panel, Read(data, "And", {0, -40, 50, 60, 26}));
    view->_privacyLinkButton =
        MakeButton("PrivacyPolicyButton", *panel, Read(data, "PrivacyPolicyButton", {150, -40, 240, 60, 26}),
                   view->_privacyPoliceText);
    // With centred pivots, accept spans -270 to -170 vertically and decline -400 to -320, which
    // leaves 50 units between them and keeps both within the 900-high panel.
    view->_acceptButton = MakeButton("AcceptButton", *panel, Read(data, "AcceptButton", {0, -220, 420, 100, 36}),
                                     view->_acceptButtonText);
    view->_declineButton = MakeButton("DeclineButton", *panel, Read(data, "DeclineButton", {0, -360, 420, 80, 30}),
                                      view->_declineButtonText);
}

} // namespace Vantrel::GDPR::Logic::View
