/*
 * Presses, moves and releases simulated pointers, steps the engine, and checks what Input and the
 * event handlers report. A Press, MoveTo or Release only queues a change, which Input takes in
 * with the next Step, so the tests step between acting and expecting. Calls that a real pointer
 * could not make, or whose target is not on screen, must throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Polls the input in its Update and notes the touch count at each pointer down it gets.
class TouchWatcher : public Component, public IPointerDownHandler {
public:
    void Update() override { countsInUpdate.push_back(Input::Get().TouchCount()); }
    void OnPointerDown(PointerEventData&) override {
        // The frame number shows that the event arrives in the frame that took the press in, not
        // one later.
        downFrames.push_back(Time::Get().FrameCount());
        countsAtDown.push_back(Input::Get().TouchCount());
    }
    std::vector<int> countsInUpdate, countsAtDown, downFrames;
};

class PointerInputTest : public ::testing::Test {
protected:
    // Must stay the first member: members are built in declaration order, and finger is
    // constructed from eng.
    Engine eng;
    PointerDriver finger{eng};
    Input& input = Input::Get();
};

} // namespace

TEST_F(PointerInputTest, TouchCountDuringAPress) {
    // Pointer index 1; its position is read back below with PointerPosition(1), while the call
    // without an index follows finger.
    PointerDriver second{eng, 1};
    finger.Press({100, 200});
    EXPECT_EQ(input.TouchCount(), 0); // taken in with the next frame
    eng.Step();
    EXPECT_EQ(input.TouchCount(), 1);
    EXPECT_TRUE(input.PointerPressedThisFrame());
    EXPECT_EQ(input.PointerPosition(), (Vector2{100, 200}));
    eng.Step();
    EXPECT_EQ(input.TouchCount(), 1);
    EXPECT_FALSE(input.PointerPressedThisFrame());
    EXPECT_TRUE(input.IsPointerDown());

    second.Press({500, 500});
    finger.MoveTo({150, 250});
    eng.Step();
    EXPECT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.PointerPosition(), (Vector2{150, 250}));
    EXPECT_EQ(input.PointerPosition(1), (Vector2{500, 500}));

    // Both go up in one step, so the count falls from 2 straight to 0.
    finger.Release();
    second.Release();
    eng.Step();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_TRUE(input.PointerReleasedThisFrame());
    EXPECT_EQ(input.PointerPosition(), (Vector2{150, 250})); // last seen
    eng.Step();
    EXPECT_FALSE(input.PointerReleasedThisFrame());
}

TEST_F(PointerInputTest, CodePollingInUpdateSeesThePressOfThatFrame) {
    auto* canvas = RectTransform::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* target = RectTransform::Create("Target", canvas);
    target->AddComponent<Image>();
    auto* watcher = target->AddComponent<TouchWatcher>();
    // Frame 1 has no touch, which gives the leading 0 in countsInUpdate.
    eng.Step();
    finger.Press({540, 960});
    eng.Step();
    finger.Release();
    eng.Step();
    // Frame 1 is idle, frame 2 takes in the press, frame 3 the release. The 1 in the middle means
    // Input is updated before Update runs.
    EXPECT_EQ(watcher->countsInUpdate, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(watcher->countsAtDown, (std::vector<int>{1}));
    EXPECT_EQ(watcher->downFrames, (std::vector<int>{2}));
}

TEST_F(PointerInputTest, ImpossibleDeviceSequencesAreRefused) {
    finger.Press({1, 1});
    EXPECT_THROW(finger.Press({2, 2}), std::logic_error); // counts the press still to come
    eng.Step();
    finger.Release();
    // The release above is still queued, yet it counts: a second one throws without a Step in
    // between.
    EXPECT_THROW(finger.Release(), std::logic_error);
    EXPECT_NO_THROW(finger.MoveTo({3, 3})); // a pointer that is up may move
    eng.Step();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(PointerInputTest, DriverRefusesObjectsThatAreNotShown) {
    auto* loose = RectTransform::Create("Loose"); // no canvas
    EXPECT_THROW(finger.Tap(*loose), std::invalid_argument);
    auto* canvas = RectTransform::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* hidden = RectTransform::Create("Hidden", canvas);
    // It has a canvas, so being inactive is the only reason left for the refusal.
    hidden->SetActive(false);
    EXPECT_THROW(finger.Tap(*hidden), std::invalid_argument);
    // Active and under a canvas, but made by GameObject::Create instead of RectTransform::Create.
    EXPECT_THROW(finger.Tap(*GameObject::Create("Plain", canvas)), std::invalid_argument);
    // The points are ordinary; the last argument of 0 is what gets refused.
    EXPECT_THROW(finger.Drag({0, 0}, {1, 1}, 0), std::invalid_argument);
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(PointerInputTest, TapOnEmptyScreenHitsNothing) {
    // No object was created, so the tap has nothing to return.
    EXPECT_EQ(finger.TapAt({10, 10}), nullptr);
    EXPECT_EQ(input.TouchCount(), 0);
}
