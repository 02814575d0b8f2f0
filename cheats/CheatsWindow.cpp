/*
 * Builds the cheat panel from templates as content is asked for and lays it out by hand.
 * GetSection is the way in: it finds or makes the tab, finds or makes the section in it, and ties
 * the section's events back to the window. Those events, a tab switch and showing the window all
 * lead to RebuildLayout, which does nothing while the window is hidden. Callbacks know a tab by
 * its index in _tabs, so that list may grow but must not be reordered.
 */
#include "cheats/CheatsWindow.h"

#include <algorithm>
#include <cmath>

#include "cheats/Cheats.h"
#include "cheats/CheatsSection.h"
#include "cheats/elements/CheatsTabButton.h"
#include "cheats/extensions/TransformExtensions.h"
#include "cheats/extensions/UiRectExtensions.h"
#include "engine/GameObject.h"
#include "engine/Waits.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Core::Cheats {

CheatsSection* CheatsWindow::Tab::FindSection(const std::string& name) const {
    for (auto* section : Sections)
        if (section->Header == name) return section;
    return nullptr;
}

void CheatsWindow::Start() {
    if (auto* close = closeBtn.Get())
        close->OnClick().AddListener([self = engine::Ref<CheatsWindow>(this)] {
            if (self) self->OnCloseBtnClick();
        });
}

void CheatsWindow::OnDestroy() {
    // Another window may have been registered since, so the shared pointer is cleared only if it
    // still points here.
    if (Cheats::_window == this) Cheats::_window = nullptr;
}

void CheatsWindow::Update() {
    const bool fourTouches = engine::Input::Get().TouchCount() == 4;
    const bool trigger = fourTouches || engine::Keyboard::Get().GetKeyDown(engine::KeyCode::BackQuote);
    if (trigger && _toggleCheats) {
        Toggle();
        _toggleCheats = false;
        return;
    }
    if (trigger && fourTouches) return; // the latch stays clear while four fingers stay down
    // A back-quote press that finds the latch clear, as on the very first update, only arms it and
    // toggles nothing.
    _toggleCheats = true;
}

void CheatsWindow::Show() {
    // _isShown starts out true, so a Show before the first Hide returns here. The enabled check
    // guards showing only; Hide works regardless.
    if (_isShown || !Cheats::IsEnabled()) return;
    _isShown = true;
    root->SetActive(true);
    // The layout runs one frame later. If Hide comes in between, RebuildLayout sees the cleared
    // flag and returns.
    StartRoutine(RebuildLayoutTask());
}

void CheatsWindow::Hide() {
    if (!_isShown) return;
    root->SetActive(false);
    _isShown = false;
}

void CheatsWindow::Toggle() {
    if (_isShown) Hide();
    else Show();
}

// Headers are unique within a tab, not across tabs: the same header under two tab names gives two
// sections. An empty tab name means DefaultTabName.
CheatsSection& CheatsWindow::GetSection(const std::string& header, const std::string& tabName) {
    Tab& tab = EnsureTab(tabName.empty() ? DefaultTabName : tabName);
    // The index is what the callbacks below keep, because a Tab reference dies when _tabs grows
    // and moves its elements.
    const int tabIdx = static_cast<int>(&tab - _tabs.data());
    if (auto* found = tab.FindSection(header)) return *found;

    auto* copy = engine::Templates::Get().Instantiate(sectionTemplate, &contentHolder->Owner());
    auto& section = *copy->GetComponent<CheatsSection>();
    section.Init();
    tab.Sections.push_back(&section);
    section.SetHeader(header);

    const engine::Ref<CheatsWindow> self(this);
    const engine::Ref<CheatsSection> held(&section);
    // A section in a tab that is not current is left alone here; SwitchToTab lays it out when its
    // tab is chosen.
    section.LayoutBecameDirty.Add([self, tabIdx] {
        if (self && self->_currentTab == tabIdx) self->RebuildLayout();
    });
    section.Expanded.Add([self, held] {
        if (self && held) self->OnSectionExpanded(*held.Get());
    });
    section.CloseRequested.Add([self] {
        if (self) self->Hide();
    });
    // _currentTab starts at 0, so sections of the first tab made are active without any call to
    // SwitchToTab.
    section.SetIsActive(tabIdx == _currentTab);
    return section;
}

// The returned reference holds only until another tab is added.
CheatsWindow::Tab& CheatsWindow::EnsureTab(const std::string& name) {
    for (auto& tab : _tabs)
        if (tab.Name == name) return tab;
    _tabs.push_back(Tab{name, {}, nullptr});
    // The tab is pushed before its button exists because CreateTabButton takes the index from the
    // list's size. RecalcTabsLayout reads the button of every tab, so it has to come after this.
    _tabs.back().Button = &CreateTabButton(_tabs.back());
    RecalcTabsLayout();
    return _tabs.back();
}

CheatsTabButton& CheatsWindow::CreateTabButton(const Tab& tab) {
    auto* copy = engine::Templates::Get().Instantiate(tabButtonTemplate, &tabsScrollRect->content->Owner());
    copy->SetName("Tab:" + tab.Name); // for scripts
    copy->GetTransform().SetLocalScale({1, 1, 1});
    copy->GetTransform().SetLocalPosition({0, 0, 0});
    auto& button = *copy->GetComponent<CheatsTabButton>();
    const int index = static_cast<int>(_tabs.size()) - 1; // the tab is the last one when its button is made
    button.Button->OnClick().AddListener([self = engine::Ref<CheatsWindow>(this), index] {
        if (self) self->SwitchToTab(index);
    });
    button.CaptionText->SetText(tab.Name);
    return button;
}

void CheatsWindow::RecalcTabsLayout() {
    float total = 0;
    for (const auto& tab : _tabs) total += Cheats::CalcTextWidth(tab.Name);
    const float width = GetContentWidth();
    float x = 0; // the strip lays its buttons out side by side
    for (const auto& tab : _tabs) {
        const float c = Cheats::CalcTextWidth(tab.Name);
        auto& rect = *tab.Button->GetComponent<engine::RectTransform>();
        // Buttons stretch to fill the content width in proportion to their text, but never shrink
        // below it. Text widths 150 and 300 in a content of 900 become 300 and 600; in a content
        // of 300 they stay 150 and 300.
        UiRectExtensions::SetWidth(rect, std::max(width / total * c, c));
        rect.SetAnchoredPosition({x, 0});
        x += rect.SizeDelta().x;
    }
    UiRectExtensions::SetWidth(*tabsScrollRect->content.Get(), total);
}

// An index outside the list turns off the sections of every tab.
void CheatsWindow::SwitchToTab(int idx) {
    for (int i = 0; i < static_cast<int>(_tabs.size()); ++i) {
        for (auto* section : _tabs[static_cast<size_t>(i)].Sections) section->SetIsActive(i == idx);
        if (i == idx && _tabs[static_cast<size_t>(i)].Sections.size() == 1)
            _tabs[static_cast<size_t>(i)].Sections.front()->Expand();
    }
    // Changed after the loop, so on a real switch a LayoutBecameDirty raised by the new tab's
    // section during Expand is skipped; the rebuild below covers it.
    _currentTab = idx;
    RebuildLayout();
}

engine::Routine CheatsWindow::RebuildLayoutTask() {
    co_await engine::NextFrame();
    RebuildLayout();
}

float CheatsWindow::GetContentWidth() const { return UiRectExtensions::GetPixelWidth(*contentHolder.Get()); }

void CheatsWindow::RebuildLayout() {
    if (!_isShown) return;
    // y counts downwards from the top of the content, hence the minus sign below. Active sections
    // 100 and 250 high land at 0 and -100, and the content becomes 350 high. Inactive ones are
    // rebuilt too but take no room.
    float y = 0;
    for (const auto& tab : _tabs)
        for (auto* section : tab.Sections) {
            section->MaxRowWidth = GetContentWidth();
            section->UiRect()->SetAnchoredPosition({0, -y});
            section->Rebuild();
            // The height is read after Rebuild, so that the next section is placed by the new
            // layout.
            if (section->IsActive()) y += section->Height();
        }
    UiRectExtensions::SetHeight(*contentHolder.Get(), y);
}

void CheatsWindow::OnSectionExpanded(CheatsSection& section) {
    // Must come first: focusing reads the position and height that the rebuild sets.
    RebuildLayout();
    FocusOnIfRequired(section);
}

void CheatsWindow::FocusOnIfRequired(CheatsSection& section) {
    const float top = section.GetTransform().LocalPosition().y;
    const float h = section.Height();
    auto* viewport = contentScrollRect->Viewport();
    const auto mapping = TransformExtensions::TransformTo(contentHolder->GetTransform(), viewport->GetTransform());
    const float topV = mapping.MultiplyPoint({0, top, 0}).y;
    const float bottomV = mapping.MultiplyPoint({0, top - h, 0}).y;
    const float vh = UiRectExtensions::GetPixelHeight(*viewport);
    // In the viewport's space the top edge is 0 and the bottom edge is -vh; nothing scrolls unless
    // the section ends below the bottom.
    if (!(bottomV < -vh)) return;
    // With vh 600, a section 300 high whose top is at -500 ends at -800, so the content moves up
    // 200 and the section's end meets the bottom edge. One 700 high cannot fit, so it moves up 500
    // to bring its top to the upper edge.
    const float shift = vh < h ? std::abs(topV) : std::abs(bottomV + vh);
    UiRectExtensions::SetLocalY(*contentHolder.Get(), contentHolder->GetTransform().LocalPosition().y + shift);
}

} // namespace Core::Cheats
