#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cheats/elements/CheatsButton.h"
#include "cheats/elements/CheatsButtonWithInput.h"
#include "cheats/elements/ICheatsElement.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/runtime/Event.h"

namespace Core::Cheats {

class CheatsLineBreaker;

// A collapsible section of a tab: a header button and, below it, its elements laid out in rows of
// MaxRowWidth. A row takes elements while they fit (an element wider than the row stands alone);
// a line breaker ends a row; a row of several elements is stretched to the full width, a single
// element takes it. Add operations return the section, so calls chain.
class CheatsSection : public engine::Component {
public:
    using Rows = std::vector<std::vector<ICheatsElement*>>;

    // Template fields: the header, the content holder and the element templates' names.
    engine::Ref<engine::Button> headerButton;
    engine::Ref<engine::Text> headerLabel;
    engine::Ref<engine::RectTransform> contentHolder;
    std::string buttonTemplate, toggleTemplate, labelTemplate, sliderTemplate, buttonWithInputTemplate;

    std::string Header;
    bool IsExpanded = false;
    float MaxRowWidth = 0;
    CodeBase::Infrastructure::Event<> LayoutBecameDirty, Expanded, CloseRequested;

    engine::RectTransform* UiRect() const { return _uiRect; }
    bool IsActive() const;
    void SetIsActive(bool active);
    // The header's height, plus the content's while expanded.
    float Height() const;
    float HeaderHeight() const { return _headerHeight; }
    float ContentHeight() const { return _contentHeight; }
    const std::vector<ICheatsElement*>& Elements() const { return _allElements; }

    void Init();
    void Expand();
    void Collapse();
    void Toggle();
    void OnHeaderClick() { Toggle(); }
    // The header's text; its button is named "Section:<text>", for scripts.
    void SetHeader(const std::string& text);
    void UpdateLayout() { LayoutBecameDirty.Invoke(); }
    void Rebuild() { BuildRows(SplitElementsByRows()); }
    void AddElement(ICheatsElement& element);
    Rows SplitElementsByRows() const;
    void BuildRows(const Rows& rows);

    CheatsSection& AddButton(const std::string& caption, std::function<void()> onClick = {},
                             EnabledCallback isEnabled = {}, bool closeAfterClick = false);
    void CreateButton(const std::string& caption, std::function<void()> onClick, EnabledCallback isEnabled,
                      bool closeAfterClick);
    CheatsSection& AddToggle(const std::string& caption, std::function<void(bool)> onChanged,
                             EnabledCallback isEnabled = {}, bool isOn = false);
    CheatsSection& AddLabel(const std::string& caption, bool boundsVisible = false);
    CheatsSection& AddDynamicLabel(const std::function<std::string()>& captionGenerator, bool boundsVisible = false);
    void CreateLabel(const std::string& caption, std::function<std::string()> update, bool boundsVisible);
    CheatsSection& AddLineBreaker();
    CheatsSection& AddSlider(const std::string& caption, std::function<void(float)> onChange, float min, float max,
                             float initialValue, bool onlyWhole);
    void CreateSlider(const std::string& caption, std::function<void(float)> onChange, float min, float max,
                      float initialValue, bool onlyWhole);
    CheatsButtonWithInput& CreateButtonWithInput(const std::string& caption, CheatsButtonWithInput::InputType type,
                                                 EnabledCallback isEnabled);
    void CreateButtonInt(const std::string& caption, std::function<void(int32_t)> onClick, EnabledCallback isEnabled);
    void CreateButtonFloat(const std::string& caption, std::function<void(float)> onClick, EnabledCallback isEnabled);
    void CreateButtonString(const std::string& caption, std::function<void(std::string)> onClick,
                            EnabledCallback isEnabled);
    CheatsSection& AddButtonInt(const std::string& caption, std::function<void(int32_t)> onClick,
                                EnabledCallback isEnabled = {});
    CheatsSection& AddButtonFloat(const std::string& caption, std::function<void(float)> onClick,
                                  EnabledCallback isEnabled = {});
    CheatsSection& AddButtonString(const std::string& caption, std::function<void(std::string)> onClick,
                                   EnabledCallback isEnabled = {});
    // A caption, the current value, a row of "-{step}" buttons and a row of "+{step}" buttons over
    // one value shared by them, starting at `value`.
    CheatsSection& AddValueChangeShortcut(const std::string& caption, int32_t value,
                                          std::function<void(int32_t)> valueChanged, std::vector<int32_t> values);
    CheatsSection& AddValueChangeShortcut(const std::string& caption, int64_t value,
                                          std::function<void(int64_t)> valueChanged, std::vector<int64_t> values);
    CheatsSection& AddValueChangeShortcut(const std::string& caption, float value,
                                          std::function<void(float)> valueChanged, std::vector<float> values);

private:
    template <class T>
    CheatsSection& AddShortcut(const std::string& caption, T value, std::function<void(T)> valueChanged,
                               std::vector<T> values);
    // A copy of the template, without a parent, named by its caption; its component T.
    template <class T>
    T& Copy(const std::string& templateName, const std::string& caption);

    std::vector<ICheatsElement*> _allElements;
    std::vector<std::unique_ptr<CheatsLineBreaker>> _lineBreakers; // the breakers have no scene object
    engine::RectTransform* _uiRect = nullptr;
    engine::RectTransform* _headerUiRect = nullptr;
    float _headerHeight = 0;
    float _contentHeight = 0;
};

} // namespace Core::Cheats
