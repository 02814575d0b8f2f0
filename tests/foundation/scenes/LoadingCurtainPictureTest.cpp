/*
 * Renders real frames offscreen to check that the curtain hides the scene under it and lets all of
 * it through once it has faded out. A full-screen red image on a lower canvas stands for the
 * scene, so counting red pixels tells how much of it is visible. The same count is taken before
 * and after the curtain is hidden.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Signals.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/Templates.h"
#include "engine/container/Scopes.h"
#include "engine/container/SignalBus.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/OffscreenFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "foundation/scenes/LoadingCurtain.h"
#include "foundation/scenes/LoadingCurtainTemplate.h"

using CodeBase::Infrastructure::LoadingCurtain;

namespace {

constexpr int WIDTH = 1280, HEIGHT = 720;

bool IsRed(engine::Color c) { return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f; }

} // namespace

TEST(LoadingCurtainPicture, WhileShownItCoversTheWholeFrameAndOnceHiddenTheSceneShows) {
    engine::Engine eng;
    engine::Screen::Get().SetSize(WIDTH, HEIGHT);
    auto& bus = engine::Scopes::Project().InstallSignalBus();
    bus.DeclareSignal<App::Signals::OpenCurtainSignal>();
    CodeBase::Infrastructure::RegisterLoadingCurtainTemplate(engine::Templates::Get());
    auto* curtain =
        engine::Scopes::Project().Instantiate<LoadingCurtain>(CodeBase::Infrastructure::LOADING_CURTAIN_TEMPLATE);
    // The scene below: a red screen on a canvas sorted just under the curtain's.
    auto* scene = engine::RectTransform::Create("Scene");
    scene->AddComponent<engine::Canvas>()->SetSortOrder(curtain->GetComponent<engine::Canvas>()->SortOrder() - 1);
    auto* red = engine::RectTransform::Create("Red", scene);
    red->GetComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    // Anchors from corner to corner with no extra size make the image exactly as large as its
    // parent.
    red->GetComponent<engine::RectTransform>()->SetSizeDelta({0, 0});
    red->AddComponent<engine::Image>()->SetColor({1, 0, 0, 1});
    eng.RunSeconds(0.5f);

    engine::OffscreenFrame frame(WIDTH, HEIGHT);
    engine::FrameDrawer drawer(frame.Renderer());
    auto redPixels = [&] {
        drawer.Draw();
        int count = 0;
        // Every fourth pixel in both directions is read, which gives 320 * 180 = 57600 samples,
        // the number expected when the scene is fully visible.
        for (int y = 0; y < HEIGHT; y += 4)
            for (int x = 0; x < WIDTH; x += 4) count += IsRed(frame.PixelAt(x, y)) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(redPixels(), 0) << "shown: nothing of the scene shows through";
    // Reads the frame that the last redPixels call drew. The far corners at 1279 and 719 are not
    // multiples of 4, so the sampling above never touches them.
    const auto corner = frame.PixelAt(0, 0);
    for (auto [x, y] : {std::pair{WIDTH - 1, 0}, std::pair{0, HEIGHT - 1}, std::pair{WIDTH - 1, HEIGHT - 1}})
        EXPECT_EQ(frame.PixelAt(x, y), corner) << "the background reaches every corner";

    curtain->HideLetters();
    // The curtain switches its object off at the end of the fade, so waiting for that avoids
    // drawing a half-transparent frame.
    ASSERT_TRUE(eng.RunUntil([&] { return !curtain->Owner().ActiveSelf(); }, 300));
    EXPECT_EQ(redPixels(), (WIDTH / 4) * (HEIGHT / 4)) << "hidden: the whole scene shows";
}
