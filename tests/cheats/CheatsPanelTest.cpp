/*
 * Drives the cheat panel through its facade and checks what its elements, sections, tabs and
 * window do. Each test starts from a fresh engine, canvas and hidden window, fills sections
 * through Cheats::GetSection, then invokes button handlers directly or simulates keys and fingers.
 * Keys, fingers and callbacks take effect when engine.Step() runs a frame, while the results of
 * expanding and collapsing are read with no frame in between. The expected sizes rest on captions
 * taking 30 per character and on headers and rows being 100 high, so changing either measure
 * shifts the numbers here.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cheats/CheatsSection.h"
#include "cheats/elements/CheatsButton.h"
#include "cheats/elements/CheatsButtonWithInput.h"
#include "cheats/elements/CheatsLabel.h"
#include "cheats/elements/CheatsSlider.h"
#include "cheats/elements/CheatsTabButton.h"
#include "cheats/elements/CheatsToggle.h"
#include "engine/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Keyboard.h"
#include "tests/cheats/CheatsPanelScene.h"

using namespace Core::Cheats;

namespace {

// PanelScene is a base, so its constructor has already run the window's first frame when a test
// body starts, and its destructor drops the window after the body ends.
class CheatsPanelTest : public ::testing::Test, public cheats_test::PanelScene {
protected:
    // The content holder at a fixed width, so that widths come out round.
    void SetContentWidth(float width) {
        // With both anchors on one point the rect no longer stretches with its parent, so the size
        // delta is the width itself.
        window->contentHolder->SetAnchors({0.5f, 1}, {0.5f, 1});
        window->contentHolder->SetSizeDelta({width, 0});
    }
    // The last element added to the section, as its kind.
    template <class T>
    static T& Last(CheatsSection& section) {
        // The section must not be empty and its last element must be a T: the cast gives null for
        // another kind, and that null would be dereferenced.
        return *dynamic_cast<T*>(section.Elements().back());
    }
    // This is the width the layout gave the element, unlike GetWidth(), which is the width it asks
    // for. A line breaker has no rect, so it can't be passed here.
    static float Width(const ICheatsElement& element) { return element.UiRect()->SizeDelta().x; }
    // One frame sees the key down and the next sees it up, so that a second call counts as a new
    // press and not as the same key still held.
    void PressKey() {
        engine::Keyboard::Get().Press(engine::KeyCode::BackQuote);
        engine.Step();
        engine::Keyboard::Get().Release(engine::KeyCode::BackQuote);
        engine.Step();
    }
};

} // namespace

TEST_F(CheatsPanelTest, ElementsWantTheirCaptionsWidthOrTheirMinimum) {
    auto& section = Cheats::GetSection("Widths");
    // Eight characters at 30 each make 240, which is above the button's minimum of 200. "Add"
    // would need only 90, so the minimum wins there.
    section.AddButton("AddBrush");
    EXPECT_FLOAT_EQ(Last<CheatsButton>(section).GetWidth(), 240);
    EXPECT_FLOAT_EQ(Width(Last<CheatsButton>(section)), 240) << "the caption sets the width";
    section.AddButton("Add");
    EXPECT_FLOAT_EQ(Last<CheatsButton>(section).GetWidth(), 200);
    section.AddButtonInt("Add", {});
    EXPECT_FLOAT_EQ(Last<CheatsButtonWithInput>(section).GetWidth(), 200);
    section.AddLabel("Label");
    EXPECT_FLOAT_EQ(Last<CheatsLabel>(section).GetWidth(), 250);
    // Twenty characters at 30 each give 600. The label above needs 150 for its five and so falls
    // back to its minimum of 250.
    section.AddToggle("A much longer toggle", {});
    EXPECT_FLOAT_EQ(Last<CheatsToggle>(section).GetWidth(), 600);
    section.AddSlider("SFX", {}, 1, 100, 25, true);
    EXPECT_FLOAT_EQ(Last<CheatsSlider>(section).GetWidth(), 640);
    // If the preferred width followed the width set, an element stretched once to fill a row would
    // ask for that larger width at the next layout.
    Last<CheatsSlider>(section).SetWidth(1000);
    EXPECT_FLOAT_EQ(Last<CheatsSlider>(section).GetWidth(), 640) << "the preferred width ignores the width set";
    section.AddLineBreaker();
    EXPECT_FLOAT_EQ(section.Elements().back()->GetWidth(), 0);
    EXPECT_EQ(section.Elements().back()->UiRect(), nullptr);
}

// Mended: the parse cases are pinned, and nothing that is typed throws out of a tap.
TEST_F(CheatsPanelTest, AnIntegerButtonRaisesOnlyWholeNumbersThatFit) {
    // A sign may lead, trail or be written as parentheses, and exponents, thousands separators and
    // a zero fraction are accepted as long as the value is whole. The limits are tried on both
    // sides: 2147483647 passes, while one more is refused and not wrapped.
    const std::pair<const char*, std::optional<int32_t>> cases[] = {
        {"7", 7},
        {" 7 ", 7},
        {"-5", -5},
        {"5-", -5},
        {"(5)", -5},
        {"+3", 3},
        {"1e3", 1000},
        {"1,000", 1000},
        {"2.0", 2},
        {"1.5", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"7a", std::nullopt},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483648", INT32_MIN},
        {"99999999999999999999", std::nullopt},
    };
    std::vector<int32_t> heard;
    Cheats::GetSection("Parse").AddButtonInt("Int", [&](int32_t value) { heard.push_back(value); });
    auto& button = Last<CheatsButtonWithInput>(Cheats::GetSection("Parse"));
    EXPECT_EQ(button.input->ContentType(), engine::InputContentType::IntegerNumber);
    for (const auto& [text, expected] : cases) {
        // Clearing first makes each comparison cover one tap alone, so a refused text must leave
        // the list empty.
        heard.clear();
        button.input->SetText(text);
        EXPECT_NO_THROW(button.button->OnClick().Invoke()) << text;
        EXPECT_EQ(heard, expected ? std::vector<int32_t>{*expected} : std::vector<int32_t>{}) << "'" << text << "'";
    }
}

TEST_F(CheatsPanelTest, FloatAndStringButtonsReadTheirFieldsWhateverTheDevicesLanguage) {
    // German writes the decimal separator as a comma, so a parser that followed the device's
    // culture would misread "0.5".
    auto info = engine::Device::Info();
    info.cultureName = "de-DE";
    engine::Device::Set(info);
    std::vector<float> floats;
    std::vector<std::string> texts;
    auto& section = Cheats::GetSection("Inputs");
    section.AddButtonFloat("Float", [&](float value) { floats.push_back(value); });
    auto& floatButton = Last<CheatsButtonWithInput>(section);
    section.AddButtonString("String", [&](const std::string& value) { texts.push_back(value); });
    auto& stringButton = Last<CheatsButtonWithInput>(section);
    // Surrounding spaces and an exponent are accepted, -2.25e1 being -22.5. The "x" raises
    // nothing, which is why three taps leave two values.
    for (const char* text : {"0.5", "  -2.25e1 ", "x"}) {
        floatButton.input->SetText(text);
        floatButton.button->OnClick().Invoke();
    }
    EXPECT_EQ(floats, (std::vector<float>{0.5f, -22.5f}));
    // The field is still untouched here. A string button has nothing to refuse, so it reports the
    // empty text, and later the typed text with its spaces kept.
    stringButton.button->OnClick().Invoke();
    stringButton.input->SetText(" as typed ");
    stringButton.button->OnClick().Invoke();
    EXPECT_EQ(texts, (std::vector<std::string>{"", " as typed "}));
    // 7 is cast to the enum to reach SetType's handling of an unknown type, which must throw.
    EXPECT_THROW(floatButton.SetType(static_cast<CheatsButtonWithInput::InputType>(7)), std::out_of_range);
}

TEST_F(CheatsPanelTest, ADynamicLabelTakesANewCaptionOnlyWhenItDiffers) {
    int frame = 0;
    auto& section = Cheats::GetSection("Labels");
    // The callback captures frame by reference, so the loop below decides what it returns: "same"
    // for frames 0 to 2 and "changed" for 3 to 5.
    section.AddDynamicLabel([&] { return frame < 3 ? std::string("same") : std::string("changed"); });
    auto& label = Last<CheatsLabel>(section);
    int updates = 0;
    // Subscribing after the label was added leaves its first caption out of the count. Six frames
    // then bring one real change, so updates ends at 1 although the callback returns "changed"
    // three times.
    label.CaptionUpdated.Add([&] { ++updates; });
    Cheats::Show();
    section.Expand();
    for (; frame < 6; ++frame) engine.Step();
    EXPECT_EQ(label.Caption(), "changed");
    EXPECT_EQ(updates, 1);
}

TEST_F(CheatsPanelTest, ASliderShowsItsValueWholeOrWithTwoDecimalsAndConfigureDoesNotReport) {
    std::vector<float> heard;
    auto& section = Cheats::GetSection("Sliders");
    section.AddSlider(
        "Whole", [&](float value) { heard.push_back(value); }, 1, 100, 25, true);
    auto& whole = Last<CheatsSlider>(section);
    EXPECT_EQ(whole.valueText->GetText(), "25");
    // The starting value of 25 reaches the text but not the callback. Otherwise merely building a
    // panel would already apply its cheats.
    EXPECT_TRUE(heard.empty());
    whole.slider->SetValue(42);
    EXPECT_EQ(whole.valueText->GetText(), "42");
    // 0.125 is exact in binary, so it is a true tie between 0.12 and 0.13. The text must round it
    // up, where rounding half to even would show 0.12.
    section.AddSlider("Free", {}, 0, 1, 0.125f, false);
    EXPECT_EQ(Last<CheatsSlider>(section).valueText->GetText(), "0.13");
    EXPECT_EQ(heard, (std::vector<float>{42}));
}

TEST_F(CheatsPanelTest, TheBackQuoteKeyTogglesOnceTheLatchIsArmed) {
    EXPECT_FALSE(Cheats::IsShown());
    // The scene's constructor has already stepped one frame, so the latch is armed and the first
    // press counts.
    PressKey();
    EXPECT_TRUE(Cheats::IsShown());
    PressKey();
    EXPECT_FALSE(Cheats::IsShown());

    // A fresh window's very first frame only arms the latch.
    Cheats::DeInitialize();
    engine.Step();
    Cheats::Initialize(*canvas->GetComponent<engine::RectTransform>(), true);
    // The new window's first frame sees the key already down and only arms the latch. The key's
    // release follows within the same call, so the next press is the first to toggle.
    PressKey();
    EXPECT_FALSE(Cheats::IsShown());
    PressKey();
    EXPECT_TRUE(Cheats::IsShown());
}

TEST_F(CheatsPanelTest, FourFingersHeldDownToggleOnceAndAgainWhenOneIsPutBack) {
    auto& input = engine::Input::Get();
    for (int finger = 0; finger < 4; ++finger) input.Press({100.0f + 100 * finger, 100}, finger);
    // Ten is even on purpose for the check: a gesture that toggled on each held frame would end
    // hidden again, so a shown panel means it fired once.
    engine.RunFrames(10);
    EXPECT_TRUE(Cheats::IsShown());
    // Lifting one finger for a frame breaks the gesture, and putting it back completes it anew,
    // which hides the panel.
    input.Release(3);
    engine.Step();
    input.Press({400, 100}, 3);
    engine.Step();
    EXPECT_FALSE(Cheats::IsShown());
}

TEST_F(CheatsPanelTest, NothingShowsWhileThePanelIsDisabled) {
    Cheats::DeInitialize();
    engine.Step();
    Cheats::Initialize(*canvas->GetComponent<engine::RectTransform>(), false);
    Cheats::Initialize(*canvas->GetComponent<engine::RectTransform>(), true); // changes nothing
    // This frame arms the new window's latch, so the key press below is not ignored merely for
    // being too early.
    engine.Step();
    Cheats::Show();
    PressKey();
    EXPECT_FALSE(Cheats::IsShown());
}

TEST_F(CheatsPanelTest, TabsShareTheWidthByTheirNamesAndKeepTheirNaturalWidth) {
    // Two tabs share 1000, giving 500 each, though their five-letter names need 150 each. The
    // scroll content still reports the natural sum of 300.
    SetContentWidth(1000);
    Cheats::GetSection("A", "Money");
    Cheats::GetSection("B", "Other");
    for (const auto& tab : window->Tabs())
        EXPECT_FLOAT_EQ(tab.Button->GetComponent<engine::RectTransform>()->SizeDelta().x, 500) << tab.Name;
    EXPECT_FLOAT_EQ(window->tabsScrollRect->content->SizeDelta().x, 300);
    // The name has 27 characters and needs 810, while an equal share among three tabs would be
    // about 333. The larger of the two is used.
    Cheats::GetSection("C", "A tab with a very long name");
    EXPECT_FLOAT_EQ(window->Tabs().back().Button->GetComponent<engine::RectTransform>()->SizeDelta().x, 810)
        << "wider than its share";
}

TEST_F(CheatsPanelTest, SectionsAreKeyedByHeaderWithinTheirTab) {
    auto& first = Cheats::GetSection("Same");
    // Leaving out the tab means "Default", so both calls must return the same object and not a
    // second section with the same header.
    EXPECT_EQ(&Cheats::GetSection("Same", "Default"), &first);
    auto& other = Cheats::GetSection("Same", "Second");
    EXPECT_NE(&other, &first);
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(other.IsActive()) << "only the current tab's sections are active";
}

TEST_F(CheatsPanelTest, ATabOfOneSectionExpandsItWhenItsButtonIsPressed) {
    // Tabs are listed in the order they are first named, so "One" is index 0 and "Two" is index 1.
    auto& only = Cheats::GetSection("Only", "One");
    auto& first = Cheats::GetSection("First", "Two");
    Cheats::GetSection("Second", "Two");
    Cheats::Show();
    window->Tabs()[1].Button->Button->OnClick().Invoke();
    // A tab with two sections leaves them folded, since there is a choice to make; the lone
    // section of tab "One" opens by itself below.
    EXPECT_FALSE(first.IsExpanded);
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(only.IsActive());
    window->Tabs()[0].Button->Button->OnClick().Invoke();
    EXPECT_TRUE(only.IsExpanded);
    EXPECT_EQ(window->CurrentTab(), 0);
}

TEST_F(CheatsPanelTest, RowsTakeElementsWhileTheyFitAndStretchToTheFullWidth) {
    struct Case {
        const char* name;
        std::vector<bool> breakBefore; // per element of width 300: a line breaker before it
        bool breakAfterEach;
        std::vector<std::vector<float>> rows; // the widths given, row by row
    };
    // In a row of 800, two elements of 300 fit and a third would need 900. The two are stretched
    // to 400 each and the one left over to 800. A break at the very start or end adds no empty
    // row.
    const Case cases[] = {
        {"fit two per row", {false, false, false}, false, {{400, 400}, {800}}},
        {"a break after each", {false, false, false}, true, {{800}, {800}, {800}}},
        {"a break first changes nothing", {true, false, false}, false, {{400, 400}, {800}}},
    };
    SetContentWidth(800);
    Cheats::Show();
    engine.Step();
    int n = 0;
    for (const auto& c : cases) {
        auto& section = Cheats::GetSection(c.name + std::to_string(n++));
        for (bool brk : c.breakBefore) {
            if (brk) section.AddLineBreaker();
            section.AddLabel("x");
            // The minimum must be raised before Expand lays out the rows. At the label's usual
            // 250, three would fit in 800 and the first case would lose its second row.
            dynamic_cast<CheatsLabel*>(section.Elements().back())->MinPreferredWidth = 300;
            if (c.breakAfterEach) section.AddLineBreaker();
        }
        section.Expand();
        std::vector<std::vector<float>> rows;
        for (const auto& row : section.SplitElementsByRows()) {
            rows.emplace_back();
            for (auto* element : row) rows.back().push_back(Width(*element));
        }
        EXPECT_EQ(rows, c.rows) << c.name;
        // The content height follows the rows, at 100 each: two rows give 200 and three give 300.
        EXPECT_FLOAT_EQ(section.ContentHeight(), 100.0f * static_cast<float>(c.rows.size())) << c.name;
    }
    // A lone element wider than the row stands alone at the row's width.
    auto& wide = Cheats::GetSection("wide");
    // The first caption has 52 characters and would want 1560, so it is cut to 800 and "B" moves
    // to a row of its own.
    wide.AddButton("A caption far wider than the whole row of this panel").AddButton("B");
    wide.Expand();
    EXPECT_EQ(wide.SplitElementsByRows().size(), 2u);
    EXPECT_FLOAT_EQ(Width(*wide.Elements().front()), 800);
}

TEST_F(CheatsPanelTest, CollapsingMovesTheSectionsBelowUpAndExpandingScrollsIntoView) {
    SetContentWidth(800);
    auto& first = Cheats::GetSection("First");
    // A breaker after each button forces one button per row, making the content 3000 high once
    // expanded.
    for (int i = 0; i < 30; ++i) first.AddButton("Tall").AddLineBreaker(); // 30 rows: taller than the view
    auto& second = Cheats::GetSection("Second");
    second.AddButton("Short");
    Cheats::Show();
    engine.Step();
    // Folded, the first section takes only its header's 100. Expanding adds 30 rows of 100, which
    // puts the second at -3100.
    EXPECT_FLOAT_EQ(second.UiRect()->AnchoredPosition().y, -100);

    first.Expand();
    EXPECT_FLOAT_EQ(second.UiRect()->AnchoredPosition().y, -3100);
    EXPECT_FLOAT_EQ(window->contentHolder->GetTransform().LocalPosition().y, 0) << "its top is at the top already";
    const float heightBefore = window->contentHolder->SizeDelta().y;
    second.Expand();
    // The short section's bottom comes to the viewport's bottom.
    const float viewHeight = window->contentScrollRect->Viewport()->Size().y;
    // The second section starts at 3100 and is 200 high, a header and one row, so its bottom is at
    // 3300. Scrolling by that less the view's height aligns the two bottoms.
    EXPECT_FLOAT_EQ(window->contentHolder->GetTransform().LocalPosition().y, 3100 + 200 - viewHeight);
    EXPECT_FLOAT_EQ(window->contentHolder->SizeDelta().y, heightBefore + 100);

    const float scrolled = window->contentHolder->GetTransform().LocalPosition().y;
    first.Collapse();
    EXPECT_FLOAT_EQ(second.UiRect()->AnchoredPosition().y, -100);
    EXPECT_FLOAT_EQ(window->contentHolder->GetTransform().LocalPosition().y, scrolled) << "collapsing never scrolls";
}

TEST_F(CheatsPanelTest, AButtonThatClosesHidesTheWindowAfterItsAction) {
    int clicks = 0;
    // The final true is what makes the button close the window; the plain buttons in the other
    // tests leave it out.
    Cheats::GetSection("Close").AddButton(
        "Go", [&] { ++clicks; }, {}, true);
    auto& button = *dynamic_cast<CheatsButton*>(Cheats::GetSection("Close").Elements().back());
    bool enabled = false;
    button.IsEnabledCallback = [&] { return enabled; };
    Cheats::Show();
    Cheats::GetSection("Close").Expand();
    // The enabled callback is polled per frame, so a frame must run after each change of the flag
    // before Interactable() shows it.
    engine.Step();
    EXPECT_FALSE(button.Button()->Interactable());
    enabled = true;
    engine.Step();
    EXPECT_TRUE(button.Button()->Interactable());
    button.Button()->OnClick().Invoke();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Cheats::IsShown());
    Cheats::Show();
    window->closeBtn->OnClick().Invoke();
    EXPECT_FALSE(Cheats::IsShown());
}

TEST_F(CheatsPanelTest, AValueShortcutStepsOneSharedValue) {
    std::vector<int64_t> heard;
    auto& section = Cheats::GetSection("Shortcut");
    section.AddValueChangeShortcut(
        "Long", int64_t{100}, [&](int64_t value) { heard.push_back(value); }, std::vector<int64_t>{1, 1000000000});
    // The section also holds labels and line breakers. The cast keeps the buttons in order: the
    // decrements first, then the increments, each in the order of the steps given.
    std::vector<CheatsButton*> buttons;
    for (auto* element : section.Elements())
        if (auto* button = dynamic_cast<CheatsButton*>(element)) buttons.push_back(button);
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(buttons[1]->Caption(), "-1000000000");
    EXPECT_EQ(buttons[2]->Caption(), "+1");
    // From 100, the +1000000000 button gives 1000000100, and the -1 button then starts from that
    // result and gives 1000000099. A float could not hold either value exactly.
    buttons[3]->Button()->OnClick().Invoke();
    buttons[0]->Button()->OnClick().Invoke();
    EXPECT_EQ(heard, (std::vector<int64_t>{1000000100, 1000000099}));
    Cheats::Show();
    section.Expand();
    // The value label is dynamic, so it needs frames to pick up the new number before its caption
    // is read.
    engine.Step();
    engine.Step();
    EXPECT_EQ(section.SplitElementsByRows().size(), 4u) << "caption, value, decrements, increments";
    EXPECT_EQ(dynamic_cast<CheatsLabel*>(section.SplitElementsByRows()[1][0])->Caption(), "1000000099");
}

TEST_F(CheatsPanelTest, TheDemoShowsEveryKindOfElement) {
    Cheats::InitDemo();
    std::vector<std::string> tabs;
    for (const auto& tab : window->Tabs()) tabs.push_back(tab.Name);
    EXPECT_EQ(tabs,
              (std::vector<std::string>{"Demo Buttons", "Demo Labels", "Demo Toggles", "Demo Misc", "Demo Sliders",
                                        "Demo Buttons with Input", "Demo Value Change Shortcut"}));
    auto& again = Cheats::GetSection("And again", "Demo Buttons");
    // GetSection makes a section when none has that header, so a renamed demo section would come
    // back empty. The assert stops the test before Last reads from it.
    ASSERT_EQ(again.Elements().size(), 8u);
    EXPECT_EQ(Last<CheatsButton>(again).Caption().size(), 39u);
    size_t buttons = 0;
    for (auto* element : Cheats::GetSection("Many options", "Demo Value Change Shortcut").Elements())
        buttons += dynamic_cast<CheatsButton*>(element) != nullptr;
    EXPECT_EQ(buttons, 20u) << "ten steps down and ten up";
    auto& dynamic = Cheats::GetSection("Dynamic", "Demo Labels");
    // Searching backwards from position 0 can only match at the start, so this tests the prefix
    // and leaves the changing number out.
    EXPECT_EQ(dynamic_cast<CheatsLabel*>(dynamic.Elements().front())->Caption().rfind("Frame count ", 0), 0u);
}
