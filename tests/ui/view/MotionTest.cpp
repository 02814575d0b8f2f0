/*
 * Drives time-based view components with a fixed frame time, so that the progress after a number
 * of frames can be worked out by hand. ProgressSceneObject turns elapsed time into a progress from
 * 0 to 1, passes it through an optional interpolator and tells its completion handlers at the end;
 * the moving and scaling objects are tested through that same progress. The progress bar is set
 * directly with SetProgress, without running frames. The last test covers the scene base class:
 * screen sleep, the back key and quitting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/RectTransform.h"
#include "ui/scene/CommonScene.h"
#include "ui/view/AccelerateInterpolator.h"
#include "ui/view/GameMovingObject.h"
#include "ui/view/GameScalingObject.h"
#include "ui/view/ResizeProgressBar.h"

using namespace Library::View;
using engine::Vector3;

namespace {

// A fixed frame time makes progress a known fraction: 0.15 s frames against the 0.6 s that a run
// lasts by default add 0.25 a frame.
engine::Engine::Settings Frames(float seconds) {
    engine::Engine::Settings settings;
    settings.frameTime = seconds;
    return settings;
}

// Compares axis by axis within 1e-4, since the float sums behind a curve need not land exactly on
// the expected value.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Records what it is shown.
class ShownProgress : public ProgressSceneObject {
public:
    // One entry for each OnProgressChange call, in order. It holds the value after the
    // interpolator, which can differ from Progress().
    std::vector<float> shown;

protected:
    void OnProgressChange(float progress) override { shown.push_back(progress); }
};

} // namespace

TEST(ProgressSceneObject, RunsOverItsDurationAndCompletesInTheFrameItReachesOne) {
    engine::Engine engine(Frames(0.15f));
    auto* object = engine::GameObject::Create("Progress");
    auto* progress = object->AddComponent<ShownProgress>();
    std::vector<engine::GameObject*> completed;
    progress->Run([&](engine::GameObject& o) { completed.push_back(&o); });
    // Run shows the starting 0 itself, before a frame has passed.
    EXPECT_EQ(progress->shown, (std::vector<float>{0}));
    // Three frames are 0.45 s of 0.6 s, a progress of 0.75, so the run is still active.
    engine.RunFrames(3);
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(progress->IsActive());
    engine.Step();
    EXPECT_FLOAT_EQ(progress->Progress(), 1);
    EXPECT_EQ(completed, (std::vector<engine::GameObject*>{object}));
    EXPECT_FALSE(progress->IsActive());
    engine.RunFrames(2);
    EXPECT_EQ(completed.size(), 1u);
    // The 0 from Run plus 0.25, 0.5, 0.75 and 1 from the four frames. The two frames after
    // completion add nothing.
    EXPECT_EQ(progress->shown.size(), 5u);
}

TEST(ProgressSceneObject, InterpolatorZeroDurationStopAndClampedProgress) {
    engine::Engine engine(Frames(0.15f));
    auto* progress = engine::GameObject::Create("Progress")->AddComponent<ShownProgress>();
    progress->SetInterpolator(std::make_shared<AccelerateInterpolator>());
    progress->SetProgress(0.5f);
    // The interpolator squares its input, so 0.5 is shown as 0.25 while the progress itself stays
    // 0.5.
    EXPECT_FLOAT_EQ(progress->shown.back(), 0.25f);
    progress->SetProgress(1.7f);
    EXPECT_FLOAT_EQ(progress->Progress(), 1);
    EXPECT_FLOAT_EQ(progress->shown.back(), 1);

    bool called = false;
    progress->SetDuration(0);
    progress->Run([&](engine::GameObject&) { called = true; });
    EXPECT_FLOAT_EQ(progress->shown.back(), 1); // the end at once
    // A run without duration has no frame in which it reaches the end, so its handler stays
    // uncalled even when frames follow.
    engine.RunFrames(2);
    EXPECT_FALSE(called);

    progress->SetDuration(0.6f);
    progress->Run([&](engine::GameObject&) { called = true; });
    engine.Step();
    progress->Stop();
    engine.RunFrames(5);
    // One 0.15 s frame of 0.6 s gives 0.25. Progress() reports the value before interpolation; the
    // shown one would be 0.0625. The five frames after Stop would have finished the run if it were
    // still going.
    EXPECT_FLOAT_EQ(progress->Progress(), 0.25f);
    EXPECT_FALSE(called);
    progress->Reset();
    EXPECT_FLOAT_EQ(progress->Progress(), 0);
}

TEST(ProgressSceneObject, HandlersCanBeAddedAndRemovedAndRunReplacesThem) {
    engine::Engine engine(Frames(0.25f));
    auto* progress = engine::GameObject::Create("Progress")->AddComponent<ShownProgress>();
    // The duration equals one frame, so a single step completes a run.
    progress->SetDuration(0.25f);
    int first = 0, second = 0, third = 0;
    progress->Run([&](engine::GameObject&) { ++first; });
    auto id = progress->AddCompleteHandler([&](engine::GameObject&) { ++second; });
    progress->AddCompleteHandler([&](engine::GameObject&) { ++third; });
    // Removing by id must take out just that handler: the one given to Run before it and the one
    // added after it are still told.
    progress->RemoveCompleteHandler(id);
    engine.Step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(third, 1);
    progress->Run(nullptr); // replaces them all
    engine.Step();
    // Both counters stay at 1, so the second run completed without telling the handlers of the
    // first.
    EXPECT_EQ(first + third, 2);
}

TEST(GameMovingObject, StraightAndCurvedMovesAndAMovingDestination) {
    engine::Engine engine(Frames(0.3f));
    auto* mover = engine::GameObject::Create("Mover")->AddComponent<GameMovingObject>();
    mover->Move({0, 0, 0}, {10, 0, 0}, nullptr);
    engine.Step(); // progress 0.5
    ExpectNear(mover->GetTransform().Position(), {5, 0, 0});

    mover->Move({0, 0, 0}, {1, 2, 0}, Vector3{2, 0, 0}, nullptr);
    mover->SetProgress(0.5f);
    // The middle argument bends the path as the control point of a quadratic curve. Halfway, the
    // weights are 0.25, 0.5 and 0.25: x = 0.5 * 1 + 0.25 * 2 = 1 and y = 0.5 * 2 = 1.
    ExpectNear(mover->GetTransform().Position(), {1, 1, 0});

    auto* target = engine::GameObject::Create("Target");
    target->GetTransform().SetPosition({4, 0, 0});
    mover->Move({0, 0, 0}, {2, 4, 0}, target->GetTransform(), nullptr);
    // Moved after the call, so the end point has to be read from the target during the move and
    // not fixed when Move is called.
    target->GetTransform().SetPosition({6, 0, 0});
    mover->SetProgress(1);
    ExpectNear(mover->GetTransform().Position(), {6, 0, 0}); // follows the target
    mover->Move({0, 0, 0}, {2, 4, 0}, Vector3{-9, -9, 0}, nullptr);
    mover->SetProgress(1);
    ExpectNear(mover->GetTransform().Position(), {6, 0, 0}); // a given target wins over later positions
    mover->Move({0, 0, 0}, {3, 0, 0}, nullptr);
    mover->SetProgress(1);
    ExpectNear(mover->GetTransform().Position(), {3, 0, 0}); // straight moves ignore it
}

TEST(GameMovingObject, ADestroyedDestinationStopsTheMoveWhereItIs) {
    engine::Engine engine(Frames(0.15f));
    auto* mover = engine::GameObject::Create("Mover")->AddComponent<GameMovingObject>();
    auto* target = engine::GameObject::Create("Target");
    target->GetTransform().SetPosition({4, 0, 0});
    bool completed = false;
    mover->Move({0, 0, 0}, {2, 2, 0}, target->GetTransform(), [&](engine::GameObject&) { completed = true; });
    engine.Step();
    engine::GameObject::Destroy(target); // gone at the end of the next frame, which still moves
    engine.Step();
    // Read back instead of worked out, because what matters is that the mover stays here. Half of
    // the 0.6 s is left, and the five frames below add 0.75 s, so a move still running would
    // finish and call its handler.
    const Vector3 reached = mover->GetTransform().Position();
    engine.RunFrames(5);
    EXPECT_FALSE(mover->IsActive());
    EXPECT_FALSE(completed);
    ExpectNear(mover->GetTransform().Position(), reached);
}

TEST(GameScalingObject, ScalesStraightOrAlongTheCurve) {
    engine::Engine engine(Frames(0.3f));
    auto* scaler = engine::GameObject::Create("Scaler")->AddComponent<GameScalingObject>();
    scaler->Scale({1, 1, 1}, {3, 3, 1}, nullptr);
    engine.Step();
    // Half of the way from 1 to 3 is 2 on x and y; z starts and ends at 1.
    ExpectNear(scaler->GetTransform().LocalScale(), {2, 2, 1});
    scaler->Scale({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, nullptr);
    scaler->SetProgress(0.5f);
    // The same numbers as the curved move above, so scales follow the same curve as positions.
    ExpectNear(scaler->GetTransform().LocalScale(), {1, 1, 0});
}

TEST(ResizeProgressBar, EachDirectionKeepsItsEdgeOrFills) {
    engine::Engine engine;
    struct Case {
        ResizeProgressBar::Direction direction;
        float progress;
        engine::Vector2 size;
        Vector3 position;
        float fill;
    };
    // The fill starts 200 by 40 around (0, 10). Left at 0.25 is 50 wide and keeps its left edge at
    // -100, which puts its middle at -100 + 25 = -75; Right mirrors that. Top at 0.5 is 20 high
    // and keeps its top edge at 30, so its middle is at 20. The 1.5 of Bot is clamped to 1 and
    // changes nothing. The radial directions leave size and position alone and set the fill amount
    // instead; with _maxDegrees at 50, full progress gives 0.5.
    const std::vector<Case> cases{
        {ResizeProgressBar::Direction::Left, 0.25f, {50, 40}, {-75, 10, 0}, 1},
        {ResizeProgressBar::Direction::Right, 0.25f, {50, 40}, {75, 10, 0}, 1},
        {ResizeProgressBar::Direction::Top, 0.5f, {200, 20}, {0, 20, 0}, 1},
        {ResizeProgressBar::Direction::Bot, 1.5f, {200, 40}, {0, 10, 0}, 1},
        {ResizeProgressBar::Direction::Radial, 0.3f, {200, 40}, {0, 10, 0}, 0.3f},
        {ResizeProgressBar::Direction::RadialDegrees, 1, {200, 40}, {0, 10, 0}, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.direction));
        auto* bar = engine::RectTransform::Create("Bar");
        auto* fill = engine::RectTransform::Create("Fill", bar);
        fill->GetComponent<engine::RectTransform>()->SetSizeDelta({200, 40});
        fill->GetTransform().SetLocalPosition({0, 10, 0});
        auto* image = fill->AddComponent<engine::Image>();
        // Inactive until the image, direction and degrees are set, so the component wakes with its
        // fields and the fill's full size in place.
        bar->SetActive(false);
        auto* resize = bar->AddComponent<ResizeProgressBar>();
        resize->_progressImage = image;
        resize->_direction = c.direction;
        resize->_maxDegrees = 50;
        bar->SetActive(true);
        resize->SetProgress(c.progress);
        EXPECT_EQ(fill->GetComponent<engine::RectTransform>()->SizeDelta(), c.size);
        ExpectNear(fill->GetTransform().LocalPosition(), c.position);
        EXPECT_FLOAT_EQ(image->FillAmount(), c.fill);
        EXPECT_EQ(resize->ProgressImage(), image);
    }
}

namespace {

class BackKeyScene : public Library::Scenes::CommonScene {
public:
    int backKeys = 0;

protected:
    void OnBackKey() override { ++backKeys; }
};

} // namespace

TEST(CommonScene, KeepsTheScreenAwakeAndHandsOverTheBackKeyOnRelease) {
    engine::Engine engine;
    auto* scene = engine::GameObject::Create("Scene")->AddComponent<BackKeyScene>();
    // Read without a step in between, so the timeout has to be set while the component is being
    // added.
    EXPECT_EQ(engine::Application::SleepTimeout(), engine::Application::SLEEP_NEVER);
    engine::Keyboard::Get().Press(engine::KeyCode::Escape);
    // Holding the key for several frames must not count; the call comes with the release.
    engine.RunFrames(3);
    EXPECT_EQ(scene->backKeys, 0);
    engine::Keyboard::Get().Release(engine::KeyCode::Escape);
    // Three frames after one release still give one call, so the release is not reported again on
    // later frames.
    engine.RunFrames(3);
    EXPECT_EQ(scene->backKeys, 1);
    scene->Quit();
    EXPECT_TRUE(engine.QuitRequested());
}
