/*
 * Covers choosing a count, from the view with its more and less buttons, through the variant typed
 * on an on-screen keyboard, to the dialog that hands the result on. Buttons are clicked by
 * invoking their click events, so a test follows the same path as a player: button, view, clamped
 * count, label texts, then the change event. The view tests build their objects by hand with
 * MakeView, whereas ChooseCountDialogTest instantiates the dialog through the active scene's
 * scope. Setup comes before counts are read, because it gives the bounds and starts the count at
 * the maximum.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/ui/dialogs/DialogTestScene.h"
#include "ui/dialogs/ChooseCountDialog.h"
#include "ui/text/TextAdapter.h"
#include "ui/view/GameMovingObject.h"
#include "ui/widgets/ChooseCountView.h"
#include "ui/widgets/Keyboard.h"
#include "ui/widgets/KeyboardChooseCountView.h"

using namespace Library::Widgets;
using Library::Text::TextAdapter;

namespace {

// Bounds far beyond the counts in the step table, so that clamping cannot hide a wrong step.
constexpr int64_t WIDE = 1'000'000'000'000;

engine::Engine::Settings Frames(float seconds) {
    engine::Engine::Settings settings;
    settings.frameTime = seconds;
    return settings;
}

// The font size and the label's size matter to the caret test: both go into where the caret may
// stand.
TextAdapter* Label(const char* name, engine::GameObject* parent) {
    auto* object = engine::RectTransform::Create(name, parent);
    object->GetComponent<engine::RectTransform>()->SetSizeDelta({200, 80});
    object->AddComponent<engine::Text>()->SetFontSize(20);
    return object->AddComponent<TextAdapter>();
}

engine::Button* MakeButton(const char* name, engine::GameObject* parent) {
    return engine::RectTransform::Create(name, parent)->AddComponent<engine::Button>();
}

// A count view with a count text, a result text and the more and less buttons, built inactive so
// that its fields are set before it wakes.
template <class View>
View* MakeView(engine::GameObject*& root) {
    // The root goes back through the reference and is still inactive. The caller sets further
    // fields first and then activates it.
    root = engine::RectTransform::Create("Chooser");
    root->SetActive(false);
    auto* view = root->AddComponent<View>();
    view->_countText = Label("Count", root);
    view->_resultValueText = Label("Result", root);
    view->_resultTextKey = "= {0}";
    view->_moreButton = MakeButton("More", root);
    view->_lessButton = MakeButton("Less", root);
    return view;
}

std::string Shown(engine::Ref<TextAdapter>& text) { return text->GetText(); }

} // namespace

TEST(ChooseCountView, MoreAndLessStepByTheCountsMagnitude) {
    struct Case {
        int64_t count, afterMore, afterLess;
    };
    // More adds the largest power of ten that is not above the count, and less takes the largest
    // one strictly below it, so a round number steps down finely: 100 goes up by 100 to 200 but
    // down by 10 to 90, while 101 moves by 100 both ways. Counts of 0 and 9 move by 1. The step is
    // capped at 100,000,000, which is why 5,000,000,000 moves by that much and not by a billion.
    const Case cases[] = {
        {0, 1, -1},
        {9, 10, 8},
        {10, 20, 9},
        {11, 21, 1},
        {99, 109, 89},
        {100, 200, 90},
        {101, 201, 1},
        {109, 209, 9},
        {1000, 2000, 900},
        {1001, 2001, 1},
        {99'999'999, 109'999'999, 89'999'999},
        {100'000'001, 200'000'001, 1},
        {5'000'000'000, 5'100'000'000, 4'900'000'000},
    };
    engine::Engine engine;
    engine::GameObject* root = nullptr;
    auto* view = MakeView<ChooseCountView>(root);
    root->SetActive(true);
    engine.Step();
    view->Setup(1, -WIDE, WIDE, nullptr);
    for (const auto& c : cases) {
        view->SetCount(c.count);
        view->_moreButton->OnClick().Invoke();
        EXPECT_EQ(view->Count(), c.afterMore) << "more from " << c.count;
        // The click on more has changed the count, so it is set again before less is tried from
        // the same start.
        view->SetCount(c.count);
        view->_lessButton->OnClick().Invoke();
        EXPECT_EQ(view->Count(), c.afterLess) << "less from " << c.count;
    }
    // A step set here replaces the one worked out from the magnitude: 100 would otherwise go to
    // 200.
    view->ChangeStep = 7;
    view->SetCount(100);
    view->_moreButton->OnClick().Invoke();
    EXPECT_EQ(view->Count(), 107);
}

TEST(ChooseCountView, SetupStartsAtTheMaximumAndEveryCountIsClampedShownAndTold) {
    engine::Engine engine;
    engine::GameObject* root = nullptr;
    auto* view = MakeView<ChooseCountView>(root);
    auto* rate = Label("Rate", root);
    view->_rateText = rate;
    view->_rateTextKey = "x{0}";
    root->SetActive(true);
    engine.Step();
    std::vector<int64_t> heard;
    view->OnCountChanged.Add([&](float r, int64_t count) {
        EXPECT_FLOAT_EQ(r, 0.5f);
        heard.push_back(count);
    });

    view->Setup(0.5f, 1, 20, nullptr);
    EXPECT_EQ(rate->GetText(), "x0.5");
    EXPECT_EQ(Shown(view->_countText), "20");
    EXPECT_EQ(Shown(view->_resultValueText), "= 10");
    view->SetCount(3);
    EXPECT_EQ(Shown(view->_resultValueText), "= 2") << "the rate times the count, rounded up";
    view->SetCount(500);
    view->SetCount(-4);
    view->_lessButton->OnClick().Invoke();
    // Setup tells the maximum, 20. Then 3 passes as it is, 500 is clamped to 20 and -4 to 1, and
    // less from 1 gives 0, clamped back to 1. That last entry shows that listeners are told even
    // when the count ends up unchanged.
    EXPECT_EQ(heard, (std::vector<int64_t>{20, 3, 20, 1, 1}));

    // A new key rewrites the label at once, without waiting for the count to change.
    view->SetCountTextKey("{0} pcs");
    EXPECT_EQ(Shown(view->_countText), "1 pcs");
    // Setup starts at the new maximum, 4, so the calculator returns 400; the rate alone would have
    // given 2.
    view->Setup(0.5f, 0, 4, [](float, int64_t count) { return count * 100; });
    EXPECT_EQ(Shown(view->_resultValueText), "= 400") << "the calculator gives the result";
}

// Mended: a count typed past the 64-bit range is held at the maximum instead of wrapping.
TEST(KeyboardChooseCountView, DigitsAppendAndDeletesDropTheLastOneWithinTheBounds) {
    engine::Engine engine;
    engine::GameObject* root = nullptr;
    auto* view = MakeView<KeyboardChooseCountView>(root);
    root->SetActive(true);
    engine.Step();
    view->Setup(1, 2, 500, nullptr);
    view->OnNumberInput(7);
    EXPECT_EQ(view->Count(), 500) << "the maximum times ten plus the digit, clamped back";
    // Deleting drops the last digit, as a whole division by ten does: 500, 50, 5. Typing 3 then
    // gives 5 * 10 + 3 = 53.
    view->OnDeleteNumber();
    view->OnDeleteNumber();
    EXPECT_EQ(view->Count(), 5);
    view->OnNumberInput(3);
    EXPECT_EQ(view->Count(), 53);
    view->SetCount(9);
    view->OnDeleteNumber();
    EXPECT_EQ(view->Count(), 2) << "0, clamped to the minimum";

    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    view->Setup(1, 0, MAX, nullptr);
    // The count starts at MAX, so here the multiplication by ten alone would already leave the
    // 64-bit range.
    view->OnNumberInput(9);
    EXPECT_EQ(view->Count(), MAX);
    // MAX ends in 7 and MAX / 10 is MAX without that digit. Times ten still fits, and adding 8
    // would give MAX + 1, the smallest possible overflow, so the added digit has to be checked as
    // well as the multiplication.
    view->SetCount(MAX / 10);
    view->OnNumberInput(8);
    EXPECT_EQ(view->Count(), MAX) << "exactly the largest count";
}

// Wires a keyboard and a typing view together. The keyboard's place in the scene, x = 8, is where
// it stands when shown, and _hiddenPosition, x = 0, is where it goes when hidden, so a slide
// covers 8 units along x while y stays at -3.
class KeyboardTest : public ::testing::Test {
protected:
    KeyboardTest() {
        keyboardObject = engine::GameObject::Create("Keyboard");
        keyboardObject->SetActive(false);
        keyboardObject->GetTransform().SetPosition({8, -3, 0});
        keyboardObject->AddComponent<Library::View::GameMovingObject>();
        keyboard = keyboardObject->AddComponent<Keyboard>();
        keyboard->_hiddenPosition = {0, -3};
        // The index of a button is the digit it types, so the order matters: _numberButtons[4]
        // enters a 4.
        for (int i = 0; i < 10; ++i) keyboard->_numberButtons.emplace_back(MakeButton("Key", keyboardObject));
        keyboard->_delButton = MakeButton("Del", keyboardObject);
        keyboard->_hideButton = MakeButton("Hide", keyboardObject);

        view = MakeView<KeyboardChooseCountView>(viewObject);
        caret = engine::GameObject::Create("Caret", viewObject);
        caret->GetTransform().SetLocalPosition({0, 12, 0});
        view->_caretObject = caret;
        view->_keyboardButton = MakeButton("Open", viewObject);
        // Handed over while both objects are inactive, so the view already has its keyboard when
        // it wakes.
        view->_keyboard = keyboard;
        // The keyboard is activated before the view, so it is awake by the time the view takes it.
        keyboardObject->SetActive(true);
        viewObject->SetActive(true);
        engine.Step();
    }
    float X() const { return keyboardObject->GetTransform().Position().x; }

    // Members are initialised before the constructor's body runs, so the engine exists before the
    // fixture creates its objects. A frame of 0.05 s moves the keyboard by 2 units.
    engine::Engine engine{Frames(0.05f)};
    engine::GameObject* keyboardObject = nullptr;
    Keyboard* keyboard = nullptr;
    engine::GameObject* viewObject = nullptr;
    KeyboardChooseCountView* view = nullptr;
    engine::GameObject* caret = nullptr;
};

TEST_F(KeyboardTest, TheViewTakesTheKeyboardHidesItAtOnceAndItsKeysTypeTheCount) {
    EXPECT_EQ(keyboard->Callback(), view);
    EXPECT_FALSE(keyboard->Visible());
    // The fixture has run a single frame, in which a slide would have covered 2 of the 8 units.
    // Being at 0 already means the keyboard was put there directly.
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(caret->ActiveSelf());

    view->Setup(1, 0, 1000, nullptr);
    // From the maximum: 1000, 100, 10, and then 10 * 10 + 4 = 104.
    keyboard->_delButton->OnClick().Invoke();
    keyboard->_delButton->OnClick().Invoke();
    keyboard->_numberButtons[4]->OnClick().Invoke();
    EXPECT_EQ(view->Count(), 104);
}

TEST_F(KeyboardTest, ItSlidesFortyUnitsASecondAndTheCaretBlinksWhileItIsOut) {
    view->_keyboardButton->OnClick().Invoke();
    EXPECT_TRUE(keyboard->Visible());
    EXPECT_TRUE(caret->ActiveSelf());
    // Three frames cover 6 of the 8 units.
    engine.RunFrames(3);
    EXPECT_LT(X(), 8);
    engine.Step(); // 0.2 s: 8 units at 40 a second
    EXPECT_FLOAT_EQ(X(), 8);
    EXPECT_FLOAT_EQ(keyboardObject->GetTransform().Position().y, -3);
    // Shown for 0.3 s (six frames from the show), then hidden for 0.2 s.
    engine.RunFrames(2);
    EXPECT_FALSE(caret->ActiveSelf());
    // Four more frames are the 0.2 s hidden part, so the tenth frame after the show starts the
    // next cycle.
    engine.RunFrames(4);
    EXPECT_TRUE(caret->ActiveSelf());

    keyboard->_hideButton->OnClick().Invoke();
    EXPECT_FALSE(keyboard->Visible());
    EXPECT_FALSE(caret->ActiveSelf());
    // The way back takes the same four frames: three leave the keyboard 2 units short.
    engine.RunFrames(3);
    EXPECT_GT(X(), 0);
    engine.Step();
    EXPECT_FLOAT_EQ(X(), 0);
    // A blink still running would now be 24 frames past the show, 4 frames into a ten-frame cycle
    // and therefore in its shown part, so a hidden caret does prove that it stopped.
    engine.RunFrames(10);
    EXPECT_FALSE(caret->ActiveSelf()) << "the blinking stopped with the hide";
}

TEST_F(KeyboardTest, TheCaretStandsRightOfTheCentredNumber) {
    view->_countText->GetTransform().SetLocalScale({2, 2, 1});
    view->Setup(1, 0, 123, nullptr);
    engine.Step();
    // "123" at font size 20: 30 wide, half of it, times the label's scale.
    EXPECT_FLOAT_EQ(caret->GetTransform().LocalPosition().x, 30);
    // Only x is worked out from the text; y keeps the 12 given in the fixture.
    EXPECT_FLOAT_EQ(caret->GetTransform().LocalPosition().y, 12);
    // At 10 a digit, fifteen digits are 150 wide, and half of that times the scale of 2 would put
    // the caret at 150. Half of the label's 100, scaled the same way, holds it at 100.
    view->_countText->GetComponent<engine::RectTransform>()->SetSizeDelta({100, 80});
    view->Setup(1, 0, 123'456'789'012'345, nullptr);
    engine.Step();
    EXPECT_FLOAT_EQ(caret->GetTransform().LocalPosition().x, 100) << "no further than the label's width";
}

TEST(Keyboard, KeysWithoutACallbackAreRefusedWithAnError) {
    engine::Engine engine;
    auto* object = engine::GameObject::Create("Keyboard");
    object->AddComponent<Library::View::GameMovingObject>();
    auto* keyboard = object->AddComponent<Keyboard>();
    // No view has taken this keyboard, so there is nothing to pass the key on to; both calls have
    // to return normally.
    keyboard->InputNumber(3); // logged, nothing else
    keyboard->DeleteNumber();
    EXPECT_EQ(keyboard->Callback(), nullptr);
}

namespace {

class ChooseCountDialogTest : public ::testing::Test, public dialog_test::DialogTestScene {
protected:
    // Makes a new dialog at each call, shows it on the scene's canvas and runs one frame. Setup is
    // left to the test.
    Library::Dialogs::ChooseCountDialog& Open() {
        auto* dialog =
            engine::Scopes::OfActiveScene().Instantiate<Library::Dialogs::ChooseCountDialog>("ChooseCountDialog");
        dialog->Show(*canvas->GetComponent<engine::RectTransform>());
        engine.Step();
        return *dialog;
    }
};

// Records the counts it hears.
class CountingDialog : public Library::Dialogs::ChooseCountDialog {
public:
    std::vector<int64_t> heard;

protected:
    void OnCountChanged(float, int64_t count) override { heard.push_back(count); }
};

} // namespace

TEST_F(ChooseCountDialogTest, AcceptAppliesTheChosenCountOnceAndCloses) {
    auto& dialog = Open();
    // Shared by both dialogs, so the size check at the end also shows that the cancelled one
    // applied nothing.
    std::vector<std::pair<float, int64_t>> applied;
    dialog.SetApplyHandler([&](float rate, int64_t count) { applied.emplace_back(rate, count); })
        .Setup(2.5f, 1, 40, nullptr);
    EXPECT_EQ(dialog.CountView()->_countText->GetText(), "40");
    EXPECT_EQ(dialog.CountView()->_rateText->GetText(), "x2.5");
    EXPECT_EQ(dialog.CountView()->_resultValueText->GetText(), "= 100");
    // 40 less 10, the power of ten below it, gives the 30 that accept passes on.
    dialog.CountView()->_lessButton->OnClick().Invoke();
    dialog._acceptButton->OnClick().Invoke();
    // The first click has already applied and closed the dialog; a second one arriving late must
    // not apply the count again.
    dialog._acceptButton->OnClick().Invoke();
    EXPECT_EQ(applied, (std::vector<std::pair<float, int64_t>>{{2.5f, 30}}));
    EXPECT_FALSE(dialog.Visible());

    auto& cancelled = Open();
    cancelled.SetApplyHandler([&](float rate, int64_t count) { applied.emplace_back(rate, count); })
        .Setup(1, 0, 5, nullptr);
    cancelled._cancelButton->OnClick().Invoke();
    EXPECT_FALSE(cancelled.Visible());
    EXPECT_EQ(applied.size(), 1u);
}

// Mended: accept without an apply handler neither applies nor closes.
TEST_F(ChooseCountDialogTest, AcceptWithoutAHandlerDoesNothing) {
    auto& dialog = Open();
    dialog.Setup(1, 0, 5, nullptr);
    dialog._acceptButton->OnClick().Invoke();
    EXPECT_TRUE(dialog.Visible());
    EXPECT_TRUE(dialog.Active());
}

TEST(ChooseCountDialog, ASubclassHearsEveryCountOfItsView) {
    engine::Engine engine;
    engine::GameObject* root = nullptr;
    auto* view = MakeView<ChooseCountView>(root);
    // The dialog sits on the view's own object and is not handed the view here, so it has to find
    // it there by itself and listen to its counts.
    auto* dialog = root->AddComponent<CountingDialog>();
    root->SetActive(true);
    EXPECT_EQ(dialog->CountView(), view);
    view->Setup(1, 0, 9, nullptr);
    view->SetCount(4);
    // The 9 is the maximum that Setup starts with, so the subclass hears the starting count as
    // well as later ones.
    EXPECT_EQ(dialog->heard, (std::vector<int64_t>{9, 4}));
}
