#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Core::Cheats {

class CheatsSection;
class CheatsTabButton;

// The cheat panel's window: a strip of tab buttons and, below it, the sections of every tab in a
// scroll view (only the current tab's are active). While hidden it still runs the toggling rule:
// exactly four touches, or the back-quote key, toggle it; the latch is armed by any frame without
// four touches, so four fingers held down toggle once. Layout work waits while it is hidden.
class CheatsWindow : public engine::Component {
public:
    static constexpr const char* DefaultTabName = "Default";

    struct Tab {
        std::string Name;
        std::vector<CheatsSection*> Sections;
        CheatsTabButton* Button = nullptr;

        CheatsSection* FindSection(const std::string& name) const;
    };

    // Template fields.
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::RectTransform> contentHolder;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::ScrollRect> tabsScrollRect, contentScrollRect;
    std::string sectionTemplate, tabButtonTemplate;

    bool IsShown() const { return _isShown; }
    int CurrentTab() const { return _currentTab; }
    const std::vector<Tab>& Tabs() const { return _tabs; }

    void Show();
    void Hide();
    void Toggle();

    CheatsSection& GetSection(const std::string& header, const std::string& tabName);
    Tab& EnsureTab(const std::string& name);
    CheatsTabButton& CreateTabButton(const Tab& tab);
    void RecalcTabsLayout();
    void SwitchToTab(int idx);

    engine::Routine RebuildLayoutTask();
    void RebuildLayout();
    void OnSectionExpanded(CheatsSection& section);
    void FocusOnIfRequired(CheatsSection& section);
    float GetContentWidth() const;
    float MaxRowWidth() const { return GetContentWidth(); }
    void OnCloseBtnClick() { Hide(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<Tab> _tabs;
    bool _toggleCheats = false;
    int _currentTab = 0;
    bool _isShown = true;
};

} // namespace Core::Cheats
