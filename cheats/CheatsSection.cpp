/*
 * Fills a collapsible section with controls copied from named templates and lays them out in rows.
 * An Add call for a control copies its template, wires the caller's callbacks and ends in
 * AddElement, which stores the element, parents it to the content holder and raises
 * LayoutBecameDirty. Nothing is positioned at that point: Rebuild does it later, by passing the
 * rows from SplitElementsByRows to BuildRows. Init has to run before a rebuild, because BuildRows
 * uses the header rectangle cached there, and MaxRowWidth, which starts at 0, has to be set by
 * then.
 */
#include "cheats/CheatsSection.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "cheats/elements/CheatsLabel.h"
#include "cheats/elements/CheatsSlider.h"
#include "cheats/elements/CheatsToggle.h"
#include "cheats/extensions/UiRectExtensions.h"
#include "engine/GameObject.h"
#include "engine/assets/Templates.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Core::Cheats {

// Returns the component by reference, so a template name paired with the wrong element type fails
// here with a logic_error and not later on a null element. The copy still has to go through
// AddElement to join the section.
template <class T>
T& CheatsSection::Copy(const std::string& templateName, const std::string& caption) {
    engine::GameObject* copy = engine::Templates::Get().Instantiate(templateName);
    copy->SetName(caption); // a script finds an element by its caption
    auto* element = copy->GetComponent<T>();
    if (!element) throw std::logic_error("cheat element template '" + templateName + "' has no element of its kind");
    return *element;
}

bool CheatsSection::IsActive() const { return Owner().ActiveSelf(); }
// Switches the section's whole object, header included, while Collapse hides just the content
// holder.
void CheatsSection::SetIsActive(bool active) { Owner().SetActive(active); }

// The content height comes from the last BuildRows, so before the first one an expanded section
// counts as its header alone.
float CheatsSection::Height() const { return IsExpanded ? _headerHeight + _contentHeight : _headerHeight; }

// Call it once, after headerButton and contentHolder are assigned: a second call would add another
// click listener, and one click would then toggle twice. The section starts collapsed without
// raising an event.
void CheatsSection::Init() {
    _uiRect = GetComponent<engine::RectTransform>();
    _headerUiRect = headerButton->GetComponent<engine::RectTransform>();
    _headerHeight = UiRectExtensions::GetPixelHeight(*_headerUiRect);
    // The listener holds a Ref and tests it, so a click that arrives after the section is gone
    // does nothing.
    headerButton->OnClick().AddListener([self = engine::Ref<CheatsSection>(this)] {
        if (self) self->OnHeaderClick();
    });
    contentHolder->Owner().SetActive(false);
    IsExpanded = false;
}

// Does nothing when already expanded, so Expanded marks a real change. The state is set before the
// event, so a handler that asks for Height gets the expanded value.
void CheatsSection::Expand() {
    if (IsExpanded) return;
    contentHolder->Owner().SetActive(true);
    IsExpanded = true;
    Expanded.Invoke();
}

// Height drops to the header's, for example from 400 to 100 with 300 of content, so the layout is
// reported as dirty once the state is set.
void CheatsSection::Collapse() {
    if (!IsExpanded) return;
    contentHolder->Owner().SetActive(false);
    IsExpanded = false;
    LayoutBecameDirty.Invoke();
}

void CheatsSection::Toggle() {
    if (IsExpanded) Collapse();
    else Expand();
}

// Header keeps the text even when the label or the button is unset; the two references are tested
// separately.
void CheatsSection::SetHeader(const std::string& text) {
    Header = text;
    if (auto* label = headerLabel.Get()) label->SetText(text);
    if (auto* button = headerButton.Get()) button->Owner().SetName("Section:" + text);
}

// Keeps a plain pointer and takes no ownership, so the element must live as long as the section
// uses it. The order of calls is the order of layout, and an element added twice is listed twice.
void CheatsSection::AddElement(ICheatsElement& element) {
    _allElements.push_back(&element);
    if (auto* rect = element.UiRect()) {
        rect->Owner().SetParent(&contentHolder->Owner(), true);
        // Set after parenting, so that whatever scale the element had or got from the move does
        // not remain.
        rect->GetTransform().SetLocalScale({1, 1, 1});
    }
    LayoutBecameDirty.Invoke();
}

// Fills rows greedily in the order of adding. With MaxRowWidth 1000 and widths 400, 400 and 300,
// the first two make 800, the third would make 1100, so it starts a second row. No returned row is
// empty, which BuildRows relies on when it takes the front element.
CheatsSection::Rows CheatsSection::SplitElementsByRows() const {
    Rows rows;
    std::vector<ICheatsElement*> row;
    float used = 0;
    for (auto* element : _allElements) {
        // An element wider than the row counts as exactly one full row: it fits an empty row and
        // closes one already in use.
        const float w = std::min(MaxRowWidth, element->GetWidth());
        const bool isBreak = dynamic_cast<CheatsLineBreaker*>(element) != nullptr;
        // The comparison is strict, so widths that add up to exactly MaxRowWidth share a row. A
        // breaker on an empty row closes nothing, so several in succession leave no gap.
        if (used + w > MaxRowWidth || (isBreak && !row.empty())) {
            if (!row.empty()) rows.push_back(std::move(row));
            row.clear();
            used = 0;
        }
        if (!isBreak) {
            row.push_back(element);
            used += w;
        }
    }
    if (!row.empty()) rows.push_back(std::move(row));
    return rows;
}

// Works in two passes: the first measures the rows and sums their heights, the second places the
// elements. Positions are counted from the holder's centre, so the total must be known before the
// first row is placed.
void CheatsSection::BuildRows(const Rows& rows) {
    _contentHeight = 0;
    std::vector<float> widths, heights;
    for (const auto& row : rows) {
        float width = 0, height = 0;
        for (auto* element : row) {
            width += element->GetWidth();
            // The tallest element sets the row's height; one without a rectangle adds none.
            if (auto* rect = element->UiRect()) height = std::max(height, UiRectExtensions::GetPixelHeight(*rect));
        }
        widths.push_back(std::min(MaxRowWidth, width));
        heights.push_back(height);
        _contentHeight += height;
    }
    float top = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        // Top edge of the row above the holder's centre. Three rows of 100 give a total of 300 and
        // tops at 150, 50 and -50.
        const float y = _contentHeight * 0.5f - top;
        if (rows[r].size() > 1) {
            // The measured width was capped at MaxRowWidth, so this factor does not shrink a row:
            // 800 used out of 1000 gives 1.25.
            const float scale = MaxRowWidth / widths[r];
            float x = 0;
            for (auto* element : rows[r]) {
                if (auto* rect = element->UiRect()) rect->SetAnchoredPosition({x - MaxRowWidth * 0.5f, y});
                element->SetWidth(scale * element->GetWidth());
                x += scale * element->GetWidth();
            }
        } else {
            auto* element = rows[r].front();
            element->SetWidth(MaxRowWidth);
            if (auto* rect = element->UiRect()) rect->SetAnchoredPosition({-MaxRowWidth * 0.5f, y});
        }
        top += heights[r];
    }
    UiRectExtensions::SetWidth(*_headerUiRect, MaxRowWidth);
    contentHolder->SetSizeDelta({MaxRowWidth, _contentHeight});
    // Keeps the x and puts the content 100 below its anchor, the same offset the section template
    // uses (ROW_HEIGHT in CheatsTemplates.cpp); change the two together.
    contentHolder->SetAnchoredPosition({contentHolder->AnchoredPosition().x, -100});
}

void CheatsSection::CreateButton(const std::string& caption, std::function<void()> onClick, EnabledCallback isEnabled,
                                 bool closeAfterClick) {
    auto& button = Copy<CheatsButton>(buttonTemplate, caption);
    button.SetCaption(caption);
    // An empty std::function would throw when called, so it is not registered; the button then
    // simply has no action.
    if (onClick) button.Button()->OnClick().AddListener(std::move(onClick));
    button.IsEnabledCallback = std::move(isEnabled);
    if (closeAfterClick)
        button.Button()->OnClick().AddListener([self = engine::Ref<CheatsSection>(this)] {
            // The section just raises the request; closing is up to whoever subscribes to
            // CloseRequested.
            if (self) self->CloseRequested.Invoke();
        });
    AddElement(button);
}

CheatsSection& CheatsSection::AddButton(const std::string& caption, std::function<void()> onClick,
                                        EnabledCallback isEnabled, bool closeAfterClick) {
    CreateButton(caption, std::move(onClick), std::move(isEnabled), closeAfterClick);
    return *this;
}

CheatsSection& CheatsSection::AddToggle(const std::string& caption, std::function<void(bool)> onChanged,
                                        EnabledCallback isEnabled, bool isOn) {
    auto& toggle = Copy<CheatsToggle>(toggleTemplate, caption);
    toggle.SetCaption(caption);
    if (onChanged) toggle.Toggle->OnValueChanged().AddListener(std::move(onChanged));
    toggle.IsEnabledCallback = std::move(isEnabled);
    toggle.Toggle->SetIsOn(isOn);
    AddElement(toggle);
    return *this;
}

// Shared by fixed and dynamic labels; AddLabel passes an empty update function.
void CheatsSection::CreateLabel(const std::string& caption, std::function<std::string()> update, bool boundsVisible) {
    auto& label = Copy<CheatsLabel>(labelTemplate, caption);
    label.SetCaption(caption);
    label.SetBoundsVisible(boundsVisible);
    label.UpdateCallback = std::move(update);
    // A new caption can change the label's width and so the split into rows, hence the layout is
    // marked dirty.
    label.CaptionUpdated.Add([self = engine::Ref<CheatsSection>(this)] {
        if (self) self->LayoutBecameDirty.Invoke();
    });
    AddElement(label);
}

CheatsSection& CheatsSection::AddLabel(const std::string& caption, bool boundsVisible) {
    CreateLabel(caption, {}, boundsVisible);
    return *this;
}

// The generator must hold a function, since it is called at once for the first caption. That first
// text also names the object, and later captions do not rename it here.
CheatsSection& CheatsSection::AddDynamicLabel(const std::function<std::string()>& captionGenerator,
                                              bool boundsVisible) {
    CreateLabel(captionGenerator(), captionGenerator, boundsVisible);
    return *this;
}

CheatsSection& CheatsSection::AddLineBreaker() {
    // Held through unique_ptr so that the breaker's address stays the same when this vector grows;
    // _allElements keeps that address.
    _lineBreakers.push_back(std::make_unique<CheatsLineBreaker>());
    AddElement(*_lineBreakers.back());
    return *this;
}

void CheatsSection::CreateSlider(const std::string& caption, std::function<void(float)> onChange, float min, float max,
                                 float initialValue, bool onlyWhole) {
    auto& slider = Copy<CheatsSlider>(sliderTemplate, caption);
    slider.SetCaption(caption);
    slider.Configure(min, max, initialValue, onlyWhole);
    // Attached after Configure, so nothing raised while the initial value is set reaches the
    // caller.
    if (onChange) slider.ValueChanged.Add(std::move(onChange));
    AddElement(slider);
}

CheatsSection& CheatsSection::AddSlider(const std::string& caption, std::function<void(float)> onChange, float min,
                                        float max, float initialValue, bool onlyWhole) {
    CreateSlider(caption, std::move(onChange), min, max, initialValue, onlyWhole);
    return *this;
}

// Prepares the button without adding it: the caller attaches its handler and then calls
// AddElement.
CheatsButtonWithInput& CheatsSection::CreateButtonWithInput(const std::string& caption,
                                                            CheatsButtonWithInput::InputType type,
                                                            EnabledCallback isEnabled) {
    auto& button = Copy<CheatsButtonWithInput>(buttonWithInputTemplate, caption);
    button.IsEnabledCallback = std::move(isEnabled);
    button.SetCaption(caption);
    button.SetType(type);
    return button;
}

// The input type and the event must match: this one and its float and string counterparts each
// subscribe to the event for the type they request.
void CheatsSection::CreateButtonInt(const std::string& caption, std::function<void(int32_t)> onClick,
                                    EnabledCallback isEnabled) {
    auto& button = CreateButtonWithInput(caption, CheatsButtonWithInput::InputType::Integer, std::move(isEnabled));
    if (onClick) button.ButtonClickedInteger.Add(std::move(onClick));
    AddElement(button);
}

void CheatsSection::CreateButtonFloat(const std::string& caption, std::function<void(float)> onClick,
                                      EnabledCallback isEnabled) {
    auto& button = CreateButtonWithInput(caption, CheatsButtonWithInput::InputType::Float, std::move(isEnabled));
    if (onClick) button.ButtonClickedFloat.Add(std::move(onClick));
    AddElement(button);
}

void CheatsSection::CreateButtonString(const std::string& caption, std::function<void(std::string)> onClick,
                                       EnabledCallback isEnabled) {
    auto& button = CreateButtonWithInput(caption, CheatsButtonWithInput::InputType::String, std::move(isEnabled));
    if (onClick) button.ButtonClickedString.Add(std::move(onClick));
    AddElement(button);
}

CheatsSection& CheatsSection::AddButtonInt(const std::string& caption, std::function<void(int32_t)> onClick,
                                           EnabledCallback isEnabled) {
    CreateButtonInt(caption, std::move(onClick), std::move(isEnabled));
    return *this;
}

CheatsSection& CheatsSection::AddButtonFloat(const std::string& caption, std::function<void(float)> onClick,
                                             EnabledCallback isEnabled) {
    CreateButtonFloat(caption, std::move(onClick), std::move(isEnabled));
    return *this;
}

CheatsSection& CheatsSection::AddButtonString(const std::string& caption, std::function<void(std::string)> onClick,
                                              EnabledCallback isEnabled) {
    CreateButtonString(caption, std::move(onClick), std::move(isEnabled));
    return *this;
}

// With value 100 and steps 10 and 50 this gives the caption, "100", a row "-10" "-50" and a row
// "+10" "+50"; pressing "-50" stores 50 and passes 50 to valueChanged. Nothing limits the result,
// so value and steps must stay within T.
template <class T>
CheatsSection& CheatsSection::AddShortcut(const std::string& caption, T value, std::function<void(T)> valueChanged,
                                          std::vector<T> values) {
    // Shared ownership, because the label's generator and the step buttons outlive this call and
    // must see the same value.
    auto current = std::make_shared<T>(value);
    AddLineBreaker().AddLabel(caption).AddLineBreaker();
    AddDynamicLabel([current] {
        std::ostringstream text;
        text << *current;
        return text.str();
    });
    AddLineBreaker();
    // Captures by reference because it runs just within this call; the click handlers it creates
    // copy what they need. With no steps it adds only a breaker.
    auto step = [&](const char* format, T sign) {
        for (T v : values)
            AddButton(engine::Format(format, v), [current, valueChanged, v, sign] {
                *current = static_cast<T>(*current + sign * v);
                if (valueChanged) valueChanged(*current);
            });
        AddLineBreaker();
    };
    step("-{0}", static_cast<T>(-1));
    step("+{0}", static_cast<T>(1));
    return *this;
}

// The template is defined in this source file, so a further value type needs its own overload
// here.
CheatsSection& CheatsSection::AddValueChangeShortcut(const std::string& caption, int32_t value,
                                                     std::function<void(int32_t)> valueChanged,
                                                     std::vector<int32_t> values) {
    return AddShortcut(caption, value, std::move(valueChanged), std::move(values));
}

CheatsSection& CheatsSection::AddValueChangeShortcut(const std::string& caption, int64_t value,
                                                     std::function<void(int64_t)> valueChanged,
                                                     std::vector<int64_t> values) {
    return AddShortcut(caption, value, std::move(valueChanged), std::move(values));
}

CheatsSection& CheatsSection::AddValueChangeShortcut(const std::string& caption, float value,
                                                     std::function<void(float)> valueChanged,
                                                     std::vector<float> values) {
    return AddShortcut(caption, value, std::move(valueChanged), std::move(values));
}

} // namespace Core::Cheats
