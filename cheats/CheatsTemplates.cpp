/*
 * Builds the cheat panel's interface in code and registers a builder for each part under a
 * template name. The builders create the objects, set their rectangles and store references to the
 * children in the component that uses them. The window and the section refer to other templates by
 * name only, and copies are made later through those names, as CheatsSection does for its
 * elements. The names registered at the end must therefore be the ones handed out in BuildSection
 * and BuildWindow.
 */
#include "cheats/CheatsTemplates.h"

#include <string>

#include "cheats/Cheats.h"
#include "cheats/CheatsSection.h"
#include "cheats/CheatsWindow.h"
#include "cheats/elements/CheatsButton.h"
#include "cheats/elements/CheatsButtonWithInput.h"
#include "cheats/elements/CheatsLabel.h"
#include "cheats/elements/CheatsSlider.h"
#include "cheats/elements/CheatsTabButton.h"
#include "cheats/elements/CheatsToggle.h"
#include "engine/GameObject.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Core::Cheats {

namespace {

// Each name is used twice, for registration and in a template field, so both uses go through one
// constant.
constexpr const char* SECTION = "UI/Cheats/CheatsSection";
constexpr const char* TAB_BUTTON = "UI/Cheats/CheatsTabButton";
constexpr const char* BUTTON = "UI/Cheats/CheatsButton";
constexpr const char* TOGGLE = "UI/Cheats/CheatsToggle";
constexpr const char* LABEL = "UI/Cheats/CheatsLabel";
constexpr const char* SLIDER = "UI/Cheats/CheatsSlider";
constexpr const char* BUTTON_WITH_INPUT = "UI/Cheats/CheatsButtonWithInput";

// Height of an element and of a section header. CheatsSection::BuildRows repeats this value as the
// offset of the content.
constexpr float ROW_HEIGHT = 100;
// Height of the tab strip, and also the side of the square close button beside it.
constexpr float STRIP_HEIGHT = 100;
constexpr engine::Vector2 TOP_LEFT{0, 1};
constexpr engine::Vector2 TOP{0.5f, 1};
constexpr engine::Vector2 CENTRE{0.5f, 0.5f};

// Children made by RectTransform::Create already have a rectangle; a template's root may not, so
// one is added when needed.
engine::RectTransform& Rect(engine::GameObject& object) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    return rect ? *rect : *object.AddComponent<engine::RectTransform>();
}

// A rectangle under `parent` with its anchors, pivot, size delta and anchored position.
engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                             engine::Vector2 pivot, engine::Vector2 size, engine::Vector2 position = {}) {
    auto& rect = Rect(object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::GameObject& Child(const std::string& name, engine::GameObject& parent) {
    return *engine::RectTransform::Create(name, &parent);
}

// A text filling its parent, not a touch target.
engine::Text& FillText(engine::GameObject& parent) {
    auto& object = Child("Caption", parent);
    // Zero size delta on stretched anchors, so the text keeps to its parent when the parent is
    // resized.
    Place(object, {0, 0}, {1, 1}, CENTRE, {});
    auto* text = object.AddComponent<engine::Text>();
    text->SetRaycastTarget(false);
    text->SetFontSize(28);
    return *text;
}

// An element's own rectangle: its top-left corner stands at its anchored position from the centre
// of the section's content holder.
void ElementRect(engine::GameObject& root) { Place(root, CENTRE, CENTRE, TOP_LEFT, {200, ROW_HEIGHT}); }

// Image, button and component share the root, so the whole element can be pressed. As in the other
// builders, the JSON argument is unused.
void BuildButton(engine::GameObject& root, const nlohmann::json&) {
    ElementRect(root);
    root.AddComponent<engine::Image>();
    root.AddComponent<engine::Button>();
    auto* element = root.AddComponent<CheatsButton>();
    element->captionLabel = &FillText(root);
}

// The field takes the left 40 percent and the button the rest, 80 and 120 at the initial width of
// 200. The split is made with anchors, so it holds when a row is stretched.
void BuildButtonWithInput(engine::GameObject& root, const nlohmann::json&) {
    ElementRect(root);
    auto* element = root.AddComponent<CheatsButtonWithInput>();
    auto& field = Child("Input", root);
    Place(field, {0, 0}, {0.4f, 1}, CENTRE, {});
    field.AddComponent<engine::Image>();
    element->input = field.AddComponent<engine::InputField>();
    auto& button = Child("Button", root);
    Place(button, {0.4f, 0}, {1, 1}, CENTRE, {});
    button.AddComponent<engine::Image>();
    element->button = button.AddComponent<engine::Button>();
    // The caption belongs to the button part, so it does not run over the input field.
    element->captionLabel = &FillText(button);
}

void BuildLabel(engine::GameObject& root, const nlohmann::json&) {
    ElementRect(root);
    auto* element = root.AddComponent<CheatsLabel>();
    auto& frame = Child("Frame", root);
    Place(frame, {0, 0}, {1, 1}, CENTRE, {});
    auto* image = frame.AddComponent<engine::Image>();
    // With the frame and the caption both out of touch detection, a label catches no touches.
    image->SetRaycastTarget(false);
    element->bounds.emplace_back(image);
    element->captionLabel = &FillText(root);
}

void BuildToggle(engine::GameObject& root, const nlohmann::json&) {
    ElementRect(root);
    auto* element = root.AddComponent<CheatsToggle>();
    auto& box = Child("Toggle", root);
    // Fixed at the left edge and centred vertically: 80 high in a row of 100 leaves 10 above and
    // below.
    Place(box, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {80, 80});
    box.AddComponent<engine::Image>();
    element->Toggle = box.AddComponent<engine::Toggle>();
    // The caption spans the box as well, which works because FillText makes no touch target.
    element->captionLabel = &FillText(root);
}

void BuildSlider(engine::GameObject& root, const nlohmann::json&) {
    ElementRect(root);
    auto* element = root.AddComponent<CheatsSlider>();
    element->captionLabel = &FillText(root);
    auto& bar = Child("Slider", root);
    // Anchored to the right edge and moved 150 left, so the bar ends where the value text, 150
    // wide, begins; change the two numbers together. The width is read from the component, so it
    // follows MinimalSliderWidth.
    Place(bar, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {static_cast<float>(element->MinimalSliderWidth), 40}, {-150, 0});
    bar.AddComponent<engine::Image>();
    element->slider = bar.AddComponent<engine::Slider>();
    auto& value = Child("Value", root);
    Place(value, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {150, ROW_HEIGHT});
    auto* text = value.AddComponent<engine::Text>();
    text->SetRaycastTarget(false);
    element->valueText = text;
}

// Anchored and pivoted at the top left, so a tab's position is counted from the left end of the
// strip's content.
void BuildTabButton(engine::GameObject& root, const nlohmann::json&) {
    Place(root, TOP_LEFT, TOP_LEFT, TOP_LEFT, {200, STRIP_HEIGHT});
    root.AddComponent<engine::Image>();
    auto* tab = root.AddComponent<CheatsTabButton>();
    tab->Button = root.AddComponent<engine::Button>();
    tab->CaptionText = &FillText(root);
}

// The root has no width of its own; header and content are centred on its top edge. The width of
// 1000 is a starting value that BuildRows replaces with MaxRowWidth.
void BuildSection(engine::GameObject& root, const nlohmann::json&) {
    Place(root, TOP, TOP, TOP, {0, ROW_HEIGHT});
    auto* section = root.AddComponent<CheatsSection>();
    auto& header = Child("Header", root);
    Place(header, TOP, TOP, TOP, {1000, ROW_HEIGHT});
    header.AddComponent<engine::Image>();
    section->headerButton = header.AddComponent<engine::Button>();
    section->headerLabel = &FillText(header);
    auto& content = Child("Content", root);
    // Hangs directly below the header with no height until BuildRows sets one.
    section->contentHolder = &Place(content, TOP, TOP, TOP, {1000, 0}, {0, -ROW_HEIGHT});
    section->buttonTemplate = BUTTON;
    section->toggleTemplate = TOGGLE;
    section->labelTemplate = LABEL;
    section->sliderTemplate = SLIDER;
    section->buttonWithInputTemplate = BUTTON_WITH_INPUT;
}

// The component sits on the outer object and what is shown lies under the child "Root", so
// switching that child off leaves the component's own object active.
void BuildWindow(engine::GameObject& root, const nlohmann::json&) {
    Place(root, {0, 0}, {1, 1}, CENTRE, {});
    auto* window = root.AddComponent<CheatsWindow>();
    auto& shown = Child("Root", root);
    Place(shown, {0, 0}, {1, 1}, CENTRE, {});
    shown.AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.8f});
    window->root = &shown;

    auto& strip = Child("Tabs", shown);
    // Stretched across the top but STRIP_HEIGHT narrower, which leaves the right corner to the
    // close button: a parent 1920 wide gives a strip of 1820.
    Place(strip, {0, 1}, {1, 1}, TOP_LEFT, {-STRIP_HEIGHT, STRIP_HEIGHT});
    window->tabsScrollRect = strip.AddComponent<engine::ScrollRect>();
    window->tabsScrollRect->vertical = false;
    auto& tabs = Child("TabsContent", strip);
    window->tabsScrollRect->content = &Place(tabs, TOP_LEFT, TOP_LEFT, TOP_LEFT, {0, STRIP_HEIGHT});

    auto& close = Child("CloseButton", shown);
    Place(close, {1, 1}, {1, 1}, {1, 1}, {STRIP_HEIGHT, STRIP_HEIGHT});
    close.AddComponent<engine::Image>();
    window->closeBtn = close.AddComponent<engine::Button>();
    FillText(close).SetText("X");

    auto& view = Child("Content", shown);
    // Shortened by the strip's height and moved down by the same amount, so it fills the space
    // from the strip to the bottom edge: a parent 1080 high leaves 980.
    Place(view, {0, 0}, {1, 1}, TOP, {0, -STRIP_HEIGHT}, {0, -STRIP_HEIGHT});
    window->contentScrollRect = view.AddComponent<engine::ScrollRect>();
    window->contentScrollRect->horizontal = false;
    auto& viewport = Child("Viewport", view);
    window->contentScrollRect->viewport = &Place(viewport, {0, 0}, {1, 1}, TOP, {});
    // Clips the sections to the viewport, so scrolled content does not show over the tab strip.
    viewport.AddComponent<engine::RectMask2D>();
    auto& holder = Child("ContentHolder", viewport);
    // As wide as the viewport and pinned to its top with zero height; the height has to be set
    // once there are sections to show.
    window->contentHolder = &Place(holder, {0, 1}, {1, 1}, TOP, {0, 0});
    window->contentScrollRect->content = window->contentHolder;
    window->sectionTemplate = SECTION;
    window->tabButtonTemplate = TAB_BUTTON;
}

} // namespace

// Needed before the window is instantiated or a section copies an element, since both look
// templates up by name. The builders do not instantiate one another, so the order of these calls
// does not matter.
void RegisterCheatsTemplates(engine::Templates& templates) {
    templates.RegisterOnce(Cheats::WINDOW_TEMPLATE, BuildWindow);
    templates.RegisterOnce(SECTION, BuildSection);
    templates.RegisterOnce(TAB_BUTTON, BuildTabButton);
    templates.RegisterOnce(BUTTON, BuildButton);
    templates.RegisterOnce(TOGGLE, BuildToggle);
    templates.RegisterOnce(LABEL, BuildLabel);
    templates.RegisterOnce(SLIDER, BuildSlider);
    templates.RegisterOnce(BUTTON_WITH_INPUT, BuildButtonWithInput);
}

} // namespace Core::Cheats
