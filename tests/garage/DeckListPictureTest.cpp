#include <gtest/gtest.h>

#include <string>

#include "engine/assets/DataFile.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/OffscreenFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/engine/render/DrawTestFolder.h"
#include "tests/garage/GarageGame.h"

namespace {

using DeckListPicture = garage_test::GarageGame;

// A sprite's colour as the game's looks give it ("#RRGGBB").
engine::Color LookColor(const std::string& sprite) {
    const auto looks = engine::ReadDataFile(std::string(VORREL_SOURCE_DIR) + "/data/engine/sprites.json");
    const std::string hex = looks.at("sprites").at(sprite).at("color");
    auto channel = [&](int at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255; };
    return {channel(1), channel(3), channel(5), 1};
}

int PixelsOf(const engine::OffscreenFrame& frame, engine::Rect area, engine::Color color) {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
            if (drawtest::Near(frame.PixelAt(x, y), color)) ++count;
    return count;
}

} // namespace

TEST_F(DeckListPicture, TheWeaponsDialogsDeckListDrawsTheStoredCards) {
    const engine::Color panel = LookColor("Panels/List"), body = LookColor("Cards/Body"),
                        weapon = LookColor("Cards/Weapons/*");
    for (int cards : {6, 0}) {
        SCOPED_TRACE(std::to_string(cards) + " cards in the deck");
        Prepare(cards, 3);
        Start();
        Play("tap WeaponsButton\nwait 1.5\n");
        auto* list = engine::GameObject::Find("DeckList");
        ASSERT_TRUE(list) << "the weapons dialog opened";
        const engine::Rect area = list->GetComponent<engine::RectTransform>()->ScreenRect();
        const auto& screen = engine::Screen::Get();
        ASSERT_GT(area.width, 0);
        ASSERT_GE(area.x, 0);
        ASSERT_LE(area.x + area.width, static_cast<float>(screen.Width()));

        engine::OffscreenFrame frame(screen.Width(), screen.Height());
        engine::FrameDrawer(frame.Renderer()).Draw();
        EXPECT_GT(PixelsOf(frame, area, panel), 0) << "the list's own panel shows around its cards";
        // Each card is a few thousand pixels of body and of weapon picture on this screen.
        const int bodies = PixelsOf(frame, area, body), weapons = PixelsOf(frame, area, weapon);
        if (cards == 0) {
            EXPECT_EQ(bodies, 0) << "no card, no card's body";
            EXPECT_EQ(weapons, 0);
        } else {
            EXPECT_GT(bodies, cards * 500) << "the cards' bodies are drawn in the list";
            EXPECT_GT(weapons, cards * 500) << "and their weapons' pictures";
        }
        Stop();
    }
}
