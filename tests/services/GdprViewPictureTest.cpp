/*
 * Starts the game at two window sizes, draws one frame off screen and checks that the consent view
 * can be seen and read. ConsentPicture does the whole preparation in its constructor, so the test
 * only reads pixels and rectangles afterwards. Pixels show that the accept button is really
 * painted over its panel; rectangles show that the panel and the labels fit.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/OffscreenFrame.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "startup/Game.h"
#include "tests/engine/render/DrawTestFolder.h"

namespace {

// A first start, drawn at a size a desktop window has, once the consent view has opened.
struct ConsentPicture {
    engine::Engine eng;
    engine::OffscreenFrame frame;
    // The order matters: the screen gets its size before the game starts, so the view is laid out
    // for it, and drawing comes last so the frame holds the finished view.
    ConsentPicture(int width, int height) : frame(width, height) {
        engine::Screen::Get().SetSize(width, height);
        CodeBase::Infrastructure::StartGame();
        eng.RunSeconds(1); // the view's pop-in is over
        engine::FrameDrawer(frame.Renderer()).Draw();
    }
    engine::Rect RectOf(const std::string& name) {
        return engine::GameObject::Find(name)->GetComponent<engine::RectTransform>()->ScreenRect();
    }
};

} // namespace

TEST(GdprViewPicture, TheAcceptButtonShowsItsColourOverThePanelAndEveryLabelFitsTheScreen) {
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // Made anew for each size and destroyed at the end of the pass, so the second size gets
        // its own engine and a first start of its own.
        ConsentPicture picture(width, height);
        auto* accept = engine::GameObject::Find("AcceptButton");
        ASSERT_NE(accept, nullptr);
        const engine::Color color = accept->GetComponent<engine::Image>()->GetColor();
        const engine::Color panel = engine::GameObject::Find("Panel")->GetComponent<engine::Image>()->GetColor();
        // If the two colours were close, the pixel checks below would pass even with the button
        // missing, so the test stops here.
        ASSERT_FALSE(drawtest::Near(color, panel)) << "the button stands out from its panel";
        const engine::Rect button = picture.RectOf("AcceptButton");
        // Inside, near the corners (the label is in the middle), and just outside on the panel.
        const float inset = 4;
        // Four pixels in from three of the corners. For a button at x 100 that is 200 wide, the
        // columns read are 104 and 296.
        for (auto [x, y] : {std::pair{button.x + inset, button.y + inset},
                            std::pair{button.x + button.width - inset, button.y + button.height - inset},
                            std::pair{button.x + inset, button.y + button.height - inset}})
            EXPECT_TRUE(drawtest::Near(picture.frame.PixelAt(static_cast<int>(x), static_cast<int>(y)), color))
                << x << "," << y;
        // Four pixels to the left of the button the panel must show, so the button's colour ends
        // at its own rectangle.
        EXPECT_TRUE(drawtest::Near(
            picture.frame.PixelAt(static_cast<int>(button.x - inset), static_cast<int>(button.y)), panel));

        // Readable: the panel and every label lie inside the screen, the labels inside the panel.
        const engine::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
        const engine::Rect shown = picture.RectOf("Panel");
        // Touching edges count as inside, so a panel exactly as large as the screen passes.
        auto inside = [](const engine::Rect& outer, const engine::Rect& inner) {
            return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
                   inner.y + inner.height <= outer.y + outer.height;
        };
        EXPECT_TRUE(inside(screen, shown));
        for (auto* text : engine::GameObject::FindObjectsOfType<engine::Text>(false)) {
            const auto rect = text->GetComponent<engine::RectTransform>()->ScreenRect();
            EXPECT_TRUE(inside(shown, rect)) << text->Owner().Path();
            EXPECT_FALSE(text->GetText().empty()) << text->Owner().Path();
            // Height on screen divided by the label's own height is the scale it is drawn at. A
            // font of 24 in a label 40 high that covers 60 pixels gives 24 * 60 / 40 = 36, which
            // is above the limit of 18.
            EXPECT_GE(text->FontSize() * rect.height / text->GetComponent<engine::RectTransform>()->Size().y, 18)
                << text->Owner().Path() << ": large enough to read";
        }
    }
}
