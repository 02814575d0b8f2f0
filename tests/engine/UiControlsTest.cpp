/*
 * Works a toggle and a slider with a simulated pointer and checks their values and change events,
 * then tests the event class by itself. The fixture supplies a canvas and a pointer driver, and
 * Make puts a control on an image of known place and size, so the slider value for a tapped x can
 * be worked out by hand.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvent.h"

using namespace engine;

namespace {

class UiControlsTest : public ::testing::Test {
protected:
    Engine eng;
    // Takes the engine, so it has to be declared after it.
    PointerDriver finger{eng};
    GameObject* canvas = nullptr;

    void SetUp() override {
        canvas = RectTransform::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // A control on a 400x100 image centred on the screen: x from 340 to 740.
    template <class T>
    T* Make() {
        auto* object = RectTransform::Create("Control", canvas);
        object->GetComponent<RectTransform>()->SetSizeDelta({400, 100});
        object->AddComponent<Image>();
        return object->AddComponent<T>();
    }
};

} // namespace

TEST_F(UiControlsTest, ToggleFlipsOnClickAndReportsChangesOnly) {
    auto* toggle = Make<Toggle>();
    std::vector<bool> heard;
    toggle->OnValueChanged().AddListener([&](bool on) { heard.push_back(on); });
    finger.Tap(toggle->Owner());
    finger.Tap(toggle->Owner());
    toggle->SetIsOn(false); // no change
    toggle->SetIsOnWithoutNotify(true);
    // Only the taps were heard: setting false again changes nothing, and SetIsOnWithoutNotify
    // turns the toggle on silently.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle->IsOn());
    toggle->SetInteractable(false);
    finger.Tap(toggle->Owner());
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(UiControlsTest, SliderFollowsThePointerAlongItsRectangle) {
    auto* slider = Make<Slider>();
    slider->SetRange(0, 10);
    std::vector<float> heard;
    slider->OnValueChanged().AddListener([&](float v) { heard.push_back(v); });
    finger.TapAt({440, 960}); // a quarter along
    // (440 - 340) / 400 is 0.25, which is 2.5 in a range of 0 to 10.
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
    finger.Drag({440, 960}, {900, 960}, 2); // past the right end
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    // Pressing at 440 again leaves 2.5 as it is and reports nothing. At 670 the value is 330 / 400
    // * 10 = 8.25, and beyond the right end it stops at 10.
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 8.25f, 10})); // the drag passes 670 on its way

    slider->SetWholeNumbers(true);
    finger.TapAt({470, 960}); // 3.25
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    slider->SetInteractable(false);
    finger.TapAt({740, 960});
    EXPECT_FLOAT_EQ(slider->Value(), 3);
}

TEST_F(UiControlsTest, SliderKeepsItsValueInRange) {
    auto* slider = Make<Slider>();
    slider->SetValue(5);
    // No range has been set yet, and 5 is cut to the upper limit of 1.
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    slider->SetRange(2, 4);
    // The new range lies above the old value of 1, which is lifted to the minimum.
    EXPECT_FLOAT_EQ(slider->Value(), 2);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0);
    EXPECT_THROW(slider->SetRange(5, 1), std::invalid_argument);
    // The refused range has left the previous one in place.
    EXPECT_FLOAT_EQ(slider->MinValue(), 2);
    // An empty range would make normalising divide by zero, so 0 is expected instead.
    slider->SetRange(3, 3);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0);
}

TEST(UiEventTest, ListenersChangedDuringTheCall) {
    UiEvent<> event;
    std::vector<int> calls;
    int second = 0;
    // Captures second by reference, because its id is known only after the next listener has been
    // added.
    event.AddListener([&] {
        calls.push_back(1);
        event.RemoveListener(second);                   // removed before its turn: not called
        event.AddListener([&] { calls.push_back(3); }); // waits for the next call
    });
    second = event.AddListener([&] { calls.push_back(2); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    event.RemoveAllListeners();
    event.Invoke();
    // The listener added during the first call has been removed too, before it ever ran.
    EXPECT_EQ(event.ListenerCount(), 0);
    EXPECT_EQ(calls, (std::vector<int>{1}));
}
