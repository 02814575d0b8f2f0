/*
 * Drives the loading curtain through its fades and checks opacity frame by frame, along with the
 * hide callback, the shown event and the logo's tweens. Hide and Show take their first step inside
 * the call, later frames take the rest, and one more frame ends the fade and reports it. A new
 * fade replaces the running one from the current opacity, and the replaced one never reports. Most
 * tests start from an opaque, active curtain, which the fixture gets by stepping one frame after
 * making it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Signals.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/assets/Templates.h"
#include "engine/container/Scopes.h"
#include "engine/container/SignalBus.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/scenes/LoadingCurtain.h"
#include "foundation/scenes/LoadingCurtainTemplate.h"

using CodeBase::Infrastructure::Action;
using CodeBase::Infrastructure::LOADING_CURTAIN_TEMPLATE;
using CodeBase::Infrastructure::LoadingCurtain;
using CodeBase::Infrastructure::RegisterLoadingCurtainTemplate;

namespace curtain_test {

// Takes itself off the shown event when it is raised, as the scene change does.
struct OneShotListener {
    LoadingCurtain* curtain = nullptr;
    int calls = 0;
    void OnCurtainShowed() {
        // The action is built again here and still finds the subscription, because bound methods
        // are equal by object and method. The listener must stay at one address while subscribed,
        // and the curtain must stand a removal while it raises the event.
        curtain->UnsubscribeCurtainShowListener(Action::Of<&OneShotListener::OnCurtainShowed>(*this));
        ++calls;
    }
};

// The curtain as start-up makes it: from its template through the project scope, started (opaque).
class LoadingCurtainTest : public testing::Test {
protected:
    LoadingCurtainTest() : bus(engine::Scopes::Project().InstallSignalBus()) {
        bus.DeclareSignal<App::Signals::OpenCurtainSignal>();
        RegisterLoadingCurtainTemplate(engine::Templates::Get());
        curtain = engine::Scopes::Project().Instantiate<LoadingCurtain>(LOADING_CURTAIN_TEMPLATE);
        // Subscribed before the first frame, yet `shown` is still 0 when a test begins: becoming
        // opaque at start does not raise the event.
        curtain->SubscribeCurtainShowListener([this] { ++shown; });
        eng.Step();
    }

    float Alpha() const { return curtain->Curtain->Alpha(); }
    bool Active() const { return curtain->Owner().ActiveSelf(); }

    // Steps until `done` holds; the opacity after each frame, the first entry the one before.
    std::vector<float> RunUntil(const std::function<bool()>& done, int maxFrames = 200) {
        // `done` is checked before each step, so a condition that already holds returns just this
        // one value. Running out of frames is not reported, so callers check the outcome
        // themselves.
        std::vector<float> alphas{Alpha()};
        for (int frame = 0; frame < maxFrames && !done(); ++frame) {
            eng.Step();
            alphas.push_back(Alpha());
        }
        return alphas;
    }
    void HideFully() {
        curtain->Hide({});
        RunUntil([&] { return !Active(); });
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_FALSE(Active());
    }

    engine::Engine eng;
    engine::SignalBus& bus;
    LoadingCurtain* curtain = nullptr;
    int shown = 0;
};

// Each fade step changes the opacity by `step` (up or down), and the last lands on the end.
void ExpectOneStepPerFrame(const std::vector<float>& alphas, float step, size_t steps) {
    ASSERT_EQ(alphas.size(), steps + 1) << "the value before and one per frame";
    // The last difference is left out, since the opacity stops at 0 or 1 and that step may be
    // shorter than the others.
    for (size_t i = 1; i + 1 < alphas.size(); ++i) EXPECT_NEAR(alphas[i] - alphas[i - 1], step, 1e-5f) << "step " << i;
    EXPECT_EQ(alphas.back(), step > 0 ? 1.0f : 0.0f);
}

} // namespace curtain_test

using namespace curtain_test;

TEST_F(LoadingCurtainTest, TemplateBuildsAPersistentOpaqueOverlayFromItsDataFile) {
    EXPECT_EQ(curtain->Owner().Name(), "LoadingCurtain(Clone)");
    EXPECT_EQ(curtain->Owner().GetScene()->Name(), engine::SceneManager::PERSISTENT_SCENE);
    EXPECT_TRUE(Active());
    EXPECT_EQ(Alpha(), 1) << "opaque once its scene started";
    EXPECT_EQ(curtain->Curtain, curtain->Owner().GetComponent<engine::CanvasGroup>());
    EXPECT_TRUE(curtain->Curtain->BlocksRaycasts());
    EXPECT_EQ(curtain->Owner().GetComponent<engine::Canvas>()->SortOrder(), 1000);
    EXPECT_EQ(curtain->logo->Sprite(), "loading_logo");
    EXPECT_EQ(curtain->blick->Sprite(), "loading_blick");
    EXPECT_EQ(curtain->blick->GetColor().a, 0);
    EXPECT_EQ(curtain->blickTr, curtain->blick->GetComponent<engine::RectTransform>());
    // The highlight travels from x = -300 to x = 300, the 600 units that the sweep test below
    // reckons with.
    EXPECT_EQ(curtain->blickTr->AnchoredPosition(), engine::Vector2(-300, 40));
    EXPECT_EQ(curtain->endObjectForBlick->AnchoredPosition(), engine::Vector2(300, 40));

    eng.Scenes().Register("Main", 0, [](engine::Scene&) {});
    eng.Scenes().LoadScene("Main");
    EXPECT_FALSE(curtain->IsDestroyed()) << "lives through scene changes";
}

TEST_F(LoadingCurtainTest, HideFadesOutIn41FramesThenDeactivatesAndCallsBackOnce) {
    int calls = 0;
    bool activeWhenCalled = true;
    curtain->Hide([&] {
        ++calls;
        activeWhenCalled = Active();
    });
    EXPECT_EQ(Alpha(), 1 - LoadingCurtain::FADE_OUT_STEP) << "the first step runs inside Hide";
    // The 1 from before Hide is put in by hand, because RunUntil starts with the value after the
    // first step. Then come 40 falling frames and one that only ends the fade. Dropping that last
    // one leaves 42 values for 41 steps.
    std::vector<float> alphas{1.0f};
    auto rest = RunUntil([&] { return calls > 0; });
    alphas.insert(alphas.end(), rest.begin(), rest.end());
    alphas.pop_back(); // the frame that ends the fade changes nothing
    ExpectOneStepPerFrame(alphas, -LoadingCurtain::FADE_OUT_STEP, 41);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(activeWhenCalled) << "called after the deactivation";
    eng.RunFrames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(LoadingCurtainTest, ShowFadesInIn29FramesAndThenRaisesTheShownEvent) {
    HideFully();
    curtain->Show();
    EXPECT_TRUE(Active());
    EXPECT_EQ(Alpha(), LoadingCurtain::FADE_IN_STEP);
    // Counted like the fade out: one step inside Show, 28 in frames, and the event in the 29th
    // frame, whose unchanged opacity is dropped. That makes 30 values for 29 steps.
    std::vector<float> alphas{0.0f};
    auto rest = RunUntil([&] { return shown > 0; });
    alphas.insert(alphas.end(), rest.begin(), rest.end());
    alphas.pop_back();
    ExpectOneStepPerFrame(alphas, LoadingCurtain::FADE_IN_STEP, 29);
    EXPECT_EQ(shown, 1) << "raised once fully opaque";
    eng.RunFrames(5);
    EXPECT_EQ(shown, 1);
}

TEST_F(LoadingCurtainTest, ShowOnAnOpaqueCurtainRaisesTheEventInsideShow) {
    OneShotListener listener{curtain};
    curtain->SubscribeCurtainShowListener(Action::Of<&OneShotListener::OnCurtainShowed>(listener));
    curtain->Show();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(listener.calls, 1);
    curtain->Show();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(listener.calls, 1) << "it took itself off";
    // Taking off a listener that is no longer subscribed must pass without effect.
    curtain->UnsubscribeCurtainShowListener(Action::Of<&OneShotListener::OnCurtainShowed>(listener)); // not there
}

TEST_F(LoadingCurtainTest, ANewFadeTurnsTheCurtainAroundFromTheCurrentOpacity) {
    int hidden = 0;
    curtain->Hide([&] { ++hidden; });
    // Together with the step inside Hide this makes 11 steps down, so the way back up is much
    // shorter than the 29 steps of a full rise.
    eng.RunFrames(10);
    const float fallen = Alpha();
    ASSERT_LT(fallen, 0.8f);
    curtain->Show();
    EXPECT_NEAR(Alpha(), fallen + LoadingCurtain::FADE_IN_STEP, 1e-6f) << "up again from where it was";
    auto rising = RunUntil([&] { return shown > 0; });
    EXPECT_LT(rising.size(), 12u) << "a short way up, not a fade from 0";
    EXPECT_EQ(Alpha(), 1);
    EXPECT_TRUE(Active());
    EXPECT_EQ(hidden, 0) << "the stopped fall never calls back";

    HideFully();
    // The first half of the test raised the event once, so the count starts again before the rise
    // that gets interrupted.
    shown = 0;
    curtain->Show();
    eng.RunFrames(10);
    const float risen = Alpha();
    curtain->Hide([&] { ++hidden; });
    EXPECT_NEAR(Alpha(), risen - LoadingCurtain::FADE_OUT_STEP, 1e-6f);
    RunUntil([&] { return hidden > 0; });
    EXPECT_FALSE(Active());
    EXPECT_EQ(shown, 0) << "the stopped rise raises nothing";
    // 40 frames are more than a full rise needs, so a rise still running unseen would have raised
    // the event by now.
    eng.RunFrames(40);
    EXPECT_EQ(shown, 0);
}

TEST_F(LoadingCurtainTest, HidingAHiddenCurtainDoesNothing) {
    HideFully();
    engine::Log::Capture log;
    int calls = 0;
    // The callback is dropped, not called at once, so nobody may wait for it after hiding a
    // curtain that is already hidden. 50 frames are more than a whole fade out takes.
    curtain->Hide([&] { ++calls; });
    curtain->HideLetters();
    eng.RunFrames(50);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Active());
    EXPECT_EQ(Alpha(), 0);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LoadingCurtainTest, OpenCurtainSignalFadesTheShownCurtainOut) {
    bus.Fire<App::Signals::OpenCurtainSignal>();
    // The first step is already visible when Fire returns, so the signal is handled inside the
    // call.
    EXPECT_EQ(Alpha(), 1 - LoadingCurtain::FADE_OUT_STEP);
    RunUntil([&] { return !Active(); });
    EXPECT_FALSE(Active());
    EXPECT_EQ(Alpha(), 0);

    curtain->Show(); // the subscription outlives a hide
    RunUntil([&] { return shown > 0; });
    bus.Fire<App::Signals::OpenCurtainSignal>();
    RunUntil([&] { return !Active(); });
    EXPECT_FALSE(Active());
}

TEST_F(LoadingCurtainTest, ShowPulsesTheLogoAndSweepsTheHighlightOnce) {
    // Counted relative to what already runs, so tweens from elsewhere do not disturb the check.
    const int before = engine::TweenManager::Get().ActiveCount();
    curtain->Show();
    EXPECT_EQ(engine::TweenManager::Get().ActiveCount(), before + 2) << "the pulse and the sweep";
    curtain->Show();
    EXPECT_EQ(engine::TweenManager::Get().ActiveCount(), before + 2) << "a later Show leaves them running";

    eng.RunSeconds(0.8f);
    EXPECT_NEAR(curtain->logo->GetTransform().LocalScale().x, 1.0f, 0.01f);
    EXPECT_EQ(curtain->blick->GetColor().a, 1.0f) << "faded in over 0.6 s";
    eng.RunSeconds(0.8f);
    // The logo grows to full size in 0.8 s and is back at 0.92 after 1.6 s.
    EXPECT_NEAR(curtain->logo->GetTransform().LocalScale().x, 0.92f, 0.01f) << "and back";
    // At 300 units a second, 1.6 s lead to x = 180. The tolerance of 15 units equals 0.05 s of
    // travel.
    EXPECT_NEAR(curtain->blickTr->AnchoredPosition().x, -300 + 600 * 1.6f / 2, 15) << "a linear sweep over 2 s";
    eng.RunSeconds(0.6f);
    // 2.2 s in total are 0.2 s into the second sweep, so x is back near -240.
    EXPECT_NEAR(curtain->blickTr->AnchoredPosition().x, -300 + 600 * 0.2f / 2, 15) << "from the start again";
}

TEST(LoadingCurtainWithoutContainer, SaysSoAndStillWorks) {
    engine::Engine eng;
    RegisterLoadingCurtainTemplate(engine::Templates::Get());
    engine::Log::Capture log;
    // Made straight from the template, the curtain gets nothing from the project scope, and no
    // signal bus is installed. It must log that and still fade and call back when told directly;
    // 45 frames leave room for the 41 a hide takes.
    auto* curtain = engine::Templates::Get().Instantiate(LOADING_CURTAIN_TEMPLATE)->GetComponent<LoadingCurtain>();
    eng.Step();
    EXPECT_TRUE(log.Contains("LoadingCurtain was not made through the container"));
    int calls = 0;
    curtain->Hide([&] { ++calls; });
    eng.RunFrames(45);
    EXPECT_EQ(calls, 1);
}
