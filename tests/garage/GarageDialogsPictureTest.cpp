#include <gtest/gtest.h>

#include <string>

#include "engine/render/FrameDrawer.h"
#include "engine/render/OffscreenFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/engine/render/DrawTestFolder.h"
#include "tests/garage/GarageGame.h"

namespace {

using GarageDialogsPicture = garage_test::GarageGame;

} // namespace

// Whatever a dialog puts into its panel, its close button is drawn over it: the player sees where
// the dialog closes.
TEST_F(GarageDialogsPicture, EveryDialogOfTheGarageShowsItsCloseButtonOverItsContent) {
    const engine::Color close = drawtest::LookColor("Buttons/Close");
    Prepare(6, 3);
    Start();
    for (const char* button :
         {"WeaponsButton", "BathsButton", "MergeButton", "SettingsButton", "BattlePassButton", "AchievementsButton"}) {
        SCOPED_TRACE(button);
        Play(std::string("tap ") + button + "\nwait 1\n");
        auto* closeButton = engine::GameObject::Find("CloseButton");
        ASSERT_NE(closeButton, nullptr);
        const engine::Rect area = closeButton->GetComponent<engine::RectTransform>()->ScreenRect();
        const auto& screen = engine::Screen::Get();
        engine::OffscreenFrame frame(screen.Width(), screen.Height());
        engine::FrameDrawer(frame.Renderer()).Draw();
        // The round button covers three quarters of its square, less its "X".
        EXPECT_GT(drawtest::PixelsOf(frame, area, close), area.width * area.height / 2);
        Play("tap CloseButton\nwait 0.5\n");
    }
}
