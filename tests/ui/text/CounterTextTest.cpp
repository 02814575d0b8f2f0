/*
 * Checks the text adapter, the running number labels and the text routines by stepping an engine
 * and reading the label after chosen frames. A counter moves its running value by speed times
 * frame time, writes the whole or fractional number through the label, and reports changes and
 * completion to its handlers. The speed comes from the distance and the duration, but doesn't drop
 * below a minimum. Most expectations here are counts of frames, so they depend on the fixed frame
 * time chosen below.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "ui/text/CounterText.h"
#include "ui/text/RichTextExtensions.h"
#include "ui/text/TextAdapter.h"

using namespace Library::Text;

namespace {

// Frames of 1/16 s: exact in binary, so the running values are easy to follow.
engine::Engine::Settings Frames() {
    engine::Engine::Settings settings;
    settings.frameTime = 0.0625f;
    return settings;
}

// Puts a counter on an object that already has a plain label. The engine is a member with an
// initializer, so it exists before the constructor body creates the object.
class CounterTextTest : public ::testing::Test {
protected:
    CounterTextTest() {
        auto* object = engine::GameObject::Create("Counter");
        _label = object->AddComponent<engine::Text>();
        _counter = object->AddComponent<CounterText>();
    }
    std::string Shown() const { return _label->GetText(); }

    engine::Engine _engine{Frames()};
    engine::Text* _label = nullptr;
    CounterText* _counter = nullptr;
};

} // namespace

TEST(TextAdapter, WritesTheFirstLabelKindFoundAndFormatsOnlyWithArguments) {
    engine::Engine engine;
    auto* plain = engine::GameObject::Create("Plain");
    // Both label kinds are present, so the result shows that the plain text is preferred.
    auto* plainText = plain->AddComponent<engine::Text>();
    plain->AddComponent<engine::RichTextUI>();
    auto* adapter = plain->AddComponent<TextAdapter>();
    adapter->SetText("{0:00}:{1:00}", {5, 7});
    EXPECT_EQ(plainText->GetText(), "05:07");
    EXPECT_EQ(adapter->Type(), TextAdapter::TEXT);
    adapter->SetText("{not a format");
    EXPECT_EQ(plainText->GetText(), "{not a format"); // no arguments: the text as it is
    adapter->SetText("", {1});
    EXPECT_EQ(plainText->GetText(), "");
    // Index 1 needs a second argument, and only one is given.
    EXPECT_THROW(adapter->SetText("{1}", {1}), engine::FormatError);

    auto* rich = engine::GameObject::Create("Rich");
    auto* world = rich->AddComponent<engine::RichTextWorld>();
    auto* richAdapter = rich->AddComponent<TextAdapter>();
    richAdapter->SetExactText("<size=60%>d</size>");
    EXPECT_EQ(world->GetText(), "<size=60%>d</size>");
    EXPECT_EQ(richAdapter->Type(), TextAdapter::RICH_TEXT);

    auto* bare = engine::GameObject::Create("Bare")->AddComponent<TextAdapter>();
    // With no label on the object the write is dropped without an error.
    bare->SetText("nothing to write to");
    EXPECT_EQ(bare->Type(), TextAdapter::NONE);
    EXPECT_EQ(bare->GetText(), "");
}

TEST_F(CounterTextTest, PlacingACounterAddsItsTextAdapter) {
    // The fixture adds only the label and the counter, so the adapter must have come with the
    // counter.
    EXPECT_NE(_counter->GetComponent<TextAdapter>(), nullptr);
}

TEST_F(CounterTextTest, AnAnimatedChangeTakesTheDurationOrTheSpeedFloor) {
    struct Case {
        int64_t target;
        int frames;
    };
    // Going to 100 moves 6.25 per frame and takes 16 frames. Going to 5 over the same second would
    // be 5 per second, so the floor applies: 1.25 per frame, done in 4.
    for (const Case& c : std::vector<Case>{{100, 16}, {5, 4}}) { // 100 per second; the floor of 20
        _counter->ApplyTargetValueImmediately(0);
        int completions = 0;
        _counter->SetCompleteHandler([&] { ++completions; });
        _counter->SetTargetValue(c.target, true);
        EXPECT_EQ(Shown(), "0"); // nothing is written until the frames run
        _engine.RunFrames(c.frames - 1);
        EXPECT_LT(_counter->DisplayedValue(), c.target) << c.target;
        EXPECT_EQ(completions, 0);
        _engine.Step();
        EXPECT_EQ(Shown(), std::to_string(c.target));
        EXPECT_EQ(completions, 1);
        // Further frames after the end must not report completion again.
        _engine.RunFrames(3);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(CounterTextTest, CountingDownShowsTruncatedValuesAndTellsEachChange) {
    _counter->ApplyTargetValueImmediately(100);
    std::vector<std::pair<int64_t, int64_t>> changes;
    // Set after the starting value is applied, so that only the count down is recorded.
    _counter->SetChangeHandler([&](int64_t value, int64_t change) { changes.emplace_back(value, change); });
    _counter->SetDuration(0.5); // 200 per second: 12.5 per frame
    _counter->SetTargetValue(0, true);
    _engine.Step();
    EXPECT_EQ(Shown(), "87"); // 87.5
    _engine.Step();
    EXPECT_EQ(Shown(), "75");
    _engine.RunFrames(10);
    EXPECT_EQ(Shown(), "0");
    // The running values 87.5, 75, 62.5, 50, 37.5, 25, 12.5 and 0 show as 87, 75, 62, 50, 37, 25,
    // 12 and 0. Each change is the difference of two shown numbers, so it alternates between -13
    // and -12. The spare frames add nothing.
    ASSERT_EQ(changes.size(), 8u);
    EXPECT_EQ(changes[0], std::make_pair(int64_t{87}, int64_t{-13}));
    EXPECT_EQ(changes[1], std::make_pair(int64_t{75}, int64_t{-12}));
    EXPECT_EQ(changes.back(), std::make_pair(int64_t{0}, int64_t{-12}));
}

TEST_F(CounterTextTest, TheChangeHandlerHearsOnlyChangesOfTheWholeNumber) {
    _counter->ApplyTargetValueImmediately(0);
    std::vector<int64_t> values;
    _counter->SetChangeHandler([&](int64_t value, int64_t) { values.push_back(value); });
    _counter->SetMinChangeSpeed(10);
    _counter->SetDuration(100);
    _counter->SetTargetValue(2, true); // 10 per second: 0.625 per frame
    // The frames reach 0.625, 1.25, 1.875 and then the target, shown as 0, 1, 1 and 2. The first
    // and third leave the whole number alone and are not reported.
    _engine.RunFrames(4);
    EXPECT_EQ(values, (std::vector<int64_t>{1, 2}));
}

TEST_F(CounterTextTest, AnAnimatedTargetEqualToTheShownValueCompletesAtOnceAndOnce) {
    _counter->ApplyTargetValueImmediately(40);
    int completions = 0;
    _counter->SetCompleteHandler([&] { ++completions; });
    _counter->SetTargetValue(40, true);
    // Completion is reported inside the call, before any frame has run.
    EXPECT_EQ(completions, 1);
    _counter->ApplyTargetValueImmediately(50); // no completion pending
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Shown(), "50");
}

TEST_F(CounterTextTest, DisplayModesShapeTheText) {
    _counter->SetFormatString("{0:#,0} coins");
    _counter->ApplyTargetValueImmediately(12345);
    EXPECT_EQ(Shown(), "12,345 coins");
    EXPECT_EQ(_counter->GetType(), CounterTextType::FORMATTED_STRING);
    // The key's own text comes out as the format here.
    _counter->SetFormatStringKey("x{0}");
    _counter->ApplyTargetValueImmediately(3);
    EXPECT_EQ(Shown(), "x3");
    // The formatter gets the number itself, so 4 becomes 8 before it is turned into text.
    _counter->SetCustomFormatter([](int64_t value) { return "#" + std::to_string(value * 2); });
    _counter->ApplyTargetValueImmediately(4);
    EXPECT_EQ(Shown(), "#8");
    // The formatter runs first and its text "5!" then fills the placeholder.
    _counter->SetCustomFormatter("[{0}]", [](int64_t value) { return std::to_string(value) + "!"; });
    _counter->ApplyTargetValueImmediately(5);
    EXPECT_EQ(Shown(), "[5!]");
}

TEST(DoubleCounterText, RunsInFractionsAndEndsOnTheTarget) {
    engine::Engine engine(Frames());
    auto* object = engine::GameObject::Create("Counter");
    auto* label = object->AddComponent<engine::Text>();
    auto* counter = object->AddComponent<DoubleCounterText>();
    counter->ApplyTargetValueImmediately(0);
    counter->SetTargetValue(1.5, true); // the 20 per second floor: 1.25 per frame
    engine.Step();
    EXPECT_EQ(label->GetText(), "1.25");
    // A second full step would reach 2.5, so the value is held at the target.
    engine.Step();
    EXPECT_EQ(label->GetText(), "1.5");
    counter->SetFormatString("{0:0.00}");
    counter->SetTargetValue(0.25, false);
    // A change without animation is written inside the call, with no frame run.
    EXPECT_EQ(label->GetText(), "0.25");
}

TEST(RichTextExtensions, CounterTypewriterAndCountdownRoutines) {
    engine::Engine engine(Frames());
    auto* object = engine::GameObject::Create("Labels");
    auto* label = object->AddComponent<engine::RichTextUI>();
    bool counted = false;
    label->StartRoutine(RichTextExtensions::DOCustomCounter(*label, 0, 10, 0.2f, nullptr, [&] { counted = true; }));
    // The routine has already written its first value when StartRoutine returns. Each frame then
    // adds 0.0625 / 0.2 of the 10, giving 3.125, 6.25 and 9.375, and the fourth stops at 10.
    std::vector<std::string> texts{label->GetText()};
    for (int i = 0; i < 4; ++i) {
        engine.Step();
        texts.push_back(label->GetText());
    }
    // The first step adds the time of the frame it starts in (none yet); halves go to even.
    EXPECT_EQ(texts, (std::vector<std::string>{"0", "3", "6", "9", "10"}));
    // The final number is shown one frame before the completion handler runs.
    EXPECT_FALSE(counted);
    engine.Step();
    EXPECT_TRUE(counted);

    auto* typed = engine::GameObject::Create("Typed")->AddComponent<engine::RichTextWorld>();
    typed->SetText("old");
    bool stopped = false;
    typed->StartRoutine(RichTextExtensions::DoPrintAnimation(*typed, "Hé!", 0.1f, [&] { stopped = true; }));
    EXPECT_EQ(typed->GetText(), "H");
    // A pause of 0.1 s takes two frames of 0.0625 s. The accented letter is two bytes in UTF-8 but
    // must appear as one character.
    engine.RunFrames(2);
    EXPECT_EQ(typed->GetText(), "Hé");
    engine.RunFrames(2);
    EXPECT_EQ(typed->GetText(), "Hé!");
    EXPECT_FALSE(stopped);
    // The handler waits one more pause after the last character.
    engine.RunFrames(2);
    EXPECT_TRUE(stopped);

    auto* countdown = engine::GameObject::Create("Countdown")->AddComponent<engine::RichTextUI>();
    int updates = 0;
    bool done = false;
    countdown->StartRoutine(RichTextExtensions::DOSimpleCountdownTimer(
        *countdown, engine::TimeSpan::FromSeconds(2), 1.0f, "mm\\:ss",
        [](const std::string& t) { return "<b>" + t + "</b>"; }, [&] { done = true; }, [&] { ++updates; }));
    EXPECT_EQ(countdown->GetText(), "<b>00:03</b>"); // the start plus one step
    engine.RunSeconds(3.01f);
    EXPECT_EQ(countdown->GetText(), "<b>00:00</b>");
    // The texts are 00:03, 00:02, 00:01 and 00:00, and each one counts as an update. The finish
    // handler comes a full step after zero.
    EXPECT_EQ(updates, 4);
    EXPECT_FALSE(done);
    engine.RunSeconds(1.01f);
    EXPECT_TRUE(done);
}
