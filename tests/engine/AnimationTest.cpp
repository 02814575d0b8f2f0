/*
 * Plays short clips and skeleton tracks on an engine and records which events fire and in what
 * order. A clip's events reach the EventLog on the same object, which notes them and can run a
 * hook from inside the event; the skeleton test listens through callbacks instead. Time passes
 * only through Step and RunSeconds, so each check reads the log after a chosen stretch of play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animation.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/DataFile.h"

using namespace engine;

namespace {

// Notes the events it takes, "Shoot 1" at "0.2".
struct EventLog : Component, IAnimationEventReceiver {
    std::vector<std::string> calls;
    // The one function name this receiver accepts; a test changes it to leave an event without a
    // receiver.
    std::string takes = "Shoot";
    // Runs inside the event call, after the event has been noted, so a test can change the
    // playback from there.
    std::function<void()> onEvent;
    bool OnAnimationEvent(const AnimationEvent& event) override {
        if (event.functionName != takes) return false;
        calls.push_back(event.functionName + " " + std::to_string(event.intParameter));
        if (onEvent) onEvent();
        return true;
    }
};

// Text that is no JSON fails in parse; JSON that does not describe a clip fails in the conversion
// with a DataError.
AnimationClip Clip(const std::string& json) { return nlohmann::json::parse(json).get<AnimationClip>(); }

class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        auto* object = GameObject::Create("gun");
        log = object->AddComponent<EventLog>();
        animation = object->AddComponent<Animation>();
        // The events are listed out of time order on purpose, and the last one lies exactly on the
        // clip's end. By time their numbers run 1, 2, 3.
        animation->AddClip(Clip(R"({"name": "shoot", "length": 0.5, "events": [
            {"time": 0.3, "function": "Shoot", "int": 2}, {"time": 0.1, "function": "Shoot", "int": 1},
            {"time": 0.5, "function": "Shoot", "int": 3}]})"));
        engine.Step();
    }
    // Members are built before the constructor's body runs, which needs a living engine to create
    // its object.
    Engine engine;
    EventLog* log = nullptr;
    Animation* animation = nullptr;
};

TEST_F(AnimationTest, AClipCallsItsEventsInTimeOrderAsTheirMomentsPassAndStopsAtItsEnd) {
    ASSERT_TRUE(animation->Play("shoot"));
    // 0.15 lies between the events at 0.1 and 0.3; the next 0.45 brings the total to 0.6, past the
    // end at 0.5.
    engine.RunSeconds(0.15f);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Shoot 1"}));
    engine.RunSeconds(0.45f);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Shoot 1", "Shoot 2", "Shoot 3"})); // the end's event too
    EXPECT_FALSE(animation->IsPlaying());
    engine.RunSeconds(1);
    EXPECT_EQ(log->calls.size(), 3u);
}

TEST_F(AnimationTest, PlayingAgainRestartsAndStopDropsTheRest) {
    animation->Play("shoot");
    engine.RunSeconds(0.15f);
    // Without the restart the clip would be at about 0.3 after the next run, near Shoot 2; from 0
    // it passes 0.1 once more instead.
    animation->Play("shoot");
    engine.RunSeconds(0.15f);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Shoot 1", "Shoot 1"}));
    animation->Stop();
    engine.RunSeconds(1);
    EXPECT_EQ(log->calls.size(), 2u);
}

TEST_F(AnimationTest, AnEventThatPlaysAnotherClipHasTheLastWord) {
    // This clip has no events, so a log that stays at Shoot 1 shows that the rest of "shoot" was
    // dropped.
    animation->AddClip(Clip(R"({"name": "reload", "length": 1})"));
    log->onEvent = [this] { animation->Play("reload"); };
    animation->Play("shoot");
    engine.RunSeconds(0.6f);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Shoot 1"}));
    EXPECT_TRUE(animation->IsPlaying("reload"));
}

TEST_F(AnimationTest, ALoopingClipFiresEveryLoopAndUnknownNamesAreReported) {
    animation->AddClip(
        Clip(R"({"name": "idle", "length": 0.2, "loop": true, "events": [{"time": 0.1, "function": "Shoot"}]})"));
    animation->Play("idle");
    // The event falls at 0.1, 0.3 and 0.5 of the running time. 0.62 is past the third loop's end
    // and short of the fourth event at 0.7.
    engine.RunSeconds(0.62f);
    EXPECT_EQ(log->calls.size(), 3u);

    Log::Capture capture;
    EXPECT_FALSE(animation->Play("missing"));
    EXPECT_TRUE(animation->IsPlaying("idle"));
    log->takes = "Other";
    // Runs on from 0.62 to 0.82 and so crosses the event at 0.7, which the log now refuses.
    engine.RunSeconds(0.2f);
    EXPECT_TRUE(capture.Contains("AnimationEvent 'Shoot' on 'gun' has no receiver"));
    EXPECT_TRUE(capture.Contains("has no clip 'missing'"));
}

TEST(AnimationClipData, BadDataNamesItsMember) {
    // The first clip lacks its length; the second gives a fraction where a whole number is needed.
    EXPECT_THROW(Clip(R"({"name": "x"})"), DataError);
    EXPECT_THROW(Clip(R"({"name": "x", "length": 1, "events": [{"time": 0.1, "function": "F", "int": 0.5}]})"),
                 DataError);
}

TEST(SkeletonAnimationTest, TracksQueueCompleteAndRaiseTheirEvents) {
    Engine engine;
    auto* skeleton = GameObject::Create("vorr")->AddComponent<SkeletonAnimation>();
    skeleton->animations = nlohmann::json::parse(R"([
        {"name": "take_bomb", "duration": 0.5}, {"name": "waiting", "duration": 1},
        {"name": "throw_bomb", "duration": 0.6, "events": [{"time": 0.3, "name": "throw"}]}])")
                               .get<std::vector<SkeletonAnimationData>>();
    std::vector<std::string> heard;
    skeleton->AddCompleteListener([&](TrackEntry& entry) { heard.push_back("complete " + entry.animation); });
    const auto events =
        skeleton->AddEventListener([&](TrackEntry&, const std::string& name) { heard.push_back(name); });
    engine.Step();

    skeleton->SetAnimation(0, "throw_bomb", false);
    skeleton->AddAnimation(0, "waiting", true, 0);
    // The throw comes at 0.3 and the end at 0.6. With a delay of 0 the looping entry waits for
    // that end, so 0.7 hears both and finds "waiting" current.
    engine.RunSeconds(0.7f);
    EXPECT_EQ(heard, (std::vector<std::string>{"throw", "complete throw_bomb"}));
    EXPECT_EQ(skeleton->CurrentAnimation(0), "waiting");

    // A delay above 0 hands over that long after the previous entry started.
    skeleton->RemoveEventListener(events);
    // This animation lasts 0.5, so finding "waiting" after 0.1 can only come from the delay of
    // 0.05.
    skeleton->SetAnimation(0, "take_bomb", false);
    skeleton->AddAnimation(0, "waiting", true, 0.05f);
    engine.RunSeconds(0.1f);
    EXPECT_EQ(skeleton->CurrentAnimation(0), "waiting");

    Log::Capture capture;
    // An unknown name returns null and leaves the track as it was.
    EXPECT_EQ(skeleton->SetAnimation(0, "nothing", false), nullptr);
    EXPECT_EQ(skeleton->CurrentAnimation(0), "waiting");
    EXPECT_TRUE(capture.Contains("Animation not found: nothing"));
}

} // namespace
