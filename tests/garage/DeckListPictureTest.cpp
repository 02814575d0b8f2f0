/*
 * Plays the weapons dialog open in a running garage, draws one frame off screen and counts pixels
 * of the look colours inside the deck list's rectangle. The same steps run with six cards and with
 * none. The empty run shows that the card colours counted in the full one come from the cards and
 * not from the list.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/FrameDrawer.h"
#include "engine/render/OffscreenFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/engine/render/DrawTestFolder.h"
#include "tests/garage/GarageGame.h"

namespace {

using DeckListPicture = garage_test::GarageGame;

} // namespace

TEST_F(DeckListPicture, TheWeaponsDialogsDeckListDrawsTheStoredCards) {
    const engine::Color panel = drawtest::LookColor("Panels/List"), body = drawtest::LookColor("Cards/Body"),
                        weapon = drawtest::LookColor("Cards/Weapons/*");
    for (int cards : {6, 0}) {
        SCOPED_TRACE(std::to_string(cards) + " cards in the deck");
        Prepare(cards, 3);
        Start();
        Play("tap WeaponsButton\nwait 1.5\n");
        auto* list = engine::GameObject::Find("DeckList");
        ASSERT_TRUE(list) << "the weapons dialog opened";
        const engine::Rect area = list->GetComponent<engine::RectTransform>()->ScreenRect();
        const auto& screen = engine::Screen::Get();
        // A rectangle without width or off the screen would hold no pixels, and the empty deck's
        // zero counts would then prove nothing.
        ASSERT_GT(area.width, 0);
        ASSERT_GE(area.x, 0);
        ASSERT_LE(area.x + area.width, static_cast<float>(screen.Width()));

        engine::OffscreenFrame frame(screen.Width(), screen.Height());
        engine::FrameDrawer(frame.Renderer()).Draw();
        EXPECT_GT(drawtest::PixelsOf(frame, area, panel), 0) << "the list's own panel shows around its cards";
        // Each card is a few thousand pixels of body and of weapon picture on this screen.
        const int bodies = drawtest::PixelsOf(frame, area, body), weapons = drawtest::PixelsOf(frame, area, weapon);
        if (cards == 0) {
            EXPECT_EQ(bodies, 0) << "no card, no card's body";
            EXPECT_EQ(weapons, 0);
        } else {
            // Six cards must give more than 6 * 500 = 3000 pixels of each colour.
            EXPECT_GT(bodies, cards * 500) << "the cards' bodies are drawn in the list";
            EXPECT_GT(weapons, cards * 500) << "and their weapons' pictures";
        }
        Stop();
    }
}
