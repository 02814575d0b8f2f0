/*
 * Drives toggles, sprite buttons and touch effects with a simulated finger and checks their looks
 * and events. The fixture sets up both ways of being hit: a canvas for UI buttons and a camera
 * with a physics raycaster for sprites with colliders. A test builds an object, adds the button
 * under test, then presses, moves and releases, stepping the engine so that the components start
 * and the input takes effect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/RectTransform.h"
#include "ui/buttons/Buttons2D.h"
#include "ui/buttons/ToggleButton.h"
#include "ui/buttons/TouchButtons.h"

using namespace Library::Buttons;

namespace {

// A canvas for UI buttons, and a 2D world seen one unit a pixel from the screen's centre (540, 960).
class ButtonsTest : public ::testing::Test {
protected:
    // The engine member is built before this body runs, so the objects created here already have
    // an engine to live in.
    ButtonsTest() {
        canvas = engine::RectTransform::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject::Create("Camera")->AddComponent<engine::Physics2DRaycaster>();
    }
    // A 200 by 100 button with an image at the screen's centre.
    engine::GameObject* UiButton() {
        // Spans 440 to 640 across and 910 to 1010 upwards on screen, with one canvas unit a pixel.
        // Every button made here lands in the same place, a later one in front.
        auto* object = engine::RectTransform::Create("Button", canvas);
        object->GetComponent<engine::RectTransform>()->SetSizeDelta({200, 100});
        object->AddComponent<engine::Image>();
        object->AddComponent<engine::Button>();
        return object;
    }
    // A 100 by 100 sprite with a collider at world (x, 0).
    engine::GameObject* Sprite(float x, const char* sprite) {
        // World x shows at screen x 540 + x, so a sprite at 300 is touched at 840 and covers 790
        // to 890.
        auto* object = engine::GameObject::Create("Sprite");
        object->GetTransform().SetPosition({x, 0, 0});
        object->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
        object->AddComponent<engine::BoxCollider2D>()->SetSize({100, 100});
        return object;
    }

    engine::Engine eng;
    engine::PointerDriver finger{eng};
    engine::GameObject* canvas = nullptr;
};

} // namespace

TEST_F(ButtonsTest, ACrossToggleFlipsOnEachClickAndReportsEveryAssignment) {
    auto* object = UiButton();
    auto* cross = engine::GameObject::Create("Cross", object);
    auto* toggle = object->AddComponent<CrossToggleButton>();
    // The cross marks the unchecked state: it is hidden while the toggle is checked and shown
    // again when it is not.
    toggle->_crossObject = cross;
    std::vector<bool> heard;
    toggle->OnCheckChanged.Add([&](bool checked) { heard.push_back(checked); });
    eng.Step();
    // Starting does not refresh the look or raise the event, so the state set up in the editor
    // stays until the first change.
    EXPECT_TRUE(cross->ActiveSelf()) << "the editor's look stands at start";

    finger.Tap(*object);
    EXPECT_TRUE(toggle->IsChecked());
    EXPECT_FALSE(cross->ActiveSelf());
    finger.Tap(*object);
    EXPECT_TRUE(cross->ActiveSelf());
    toggle->SetIsChecked(false); // unchanged: still refreshed and told
    // Two taps give true and false, and the assignment of an unchanged false adds the third entry.
    EXPECT_EQ(heard, (std::vector<bool>{true, false, false}));
}

TEST_F(ButtonsTest, ASpriteSwapToggleShowsTheSpriteOfItsStateAndItsButtonIsClearedWhenDestroyed) {
    auto* object = UiButton();
    auto* toggle = object->AddComponent<SpriteSwapToggleButton>();
    toggle->_checkedSprite = "on";
    toggle->_uncheckedSprite = "off";
    eng.Step();
    finger.Tap(*object);
    EXPECT_EQ(object->GetComponent<engine::Image>()->Sprite(), "on");
    toggle->SetIsChecked(false);
    EXPECT_EQ(object->GetComponent<engine::Image>()->Sprite(), "off");

    auto* button = object->GetComponent<engine::Button>();
    // A listener that does not belong to the toggle: the count of 0 below shows that destroying
    // the toggle clears the whole click event, not just its own entry.
    button->OnClick().AddListener([] {});
    engine::GameObject::Destroy(toggle);
    // Destruction is carried out by the end of a frame, so the button is cleared after this step.
    eng.Step();
    EXPECT_EQ(button->OnClick().ListenerCount(), 0);
}

TEST_F(ButtonsTest, APressedSpriteButtonReleasedElsewhereLooksNormalAndDoesNotClick) {
    auto* object = Sprite(0, "normal");
    auto* button = object->AddComponent<SpriteSwap2DButton>();
    button->_pressedSprite = "pressed";
    int clicks = 0;
    button->OnClick.Add([&] { ++clicks; });
    auto* renderer = object->GetComponent<engine::SpriteRenderer>();

    finger.Press({540, 960});
    eng.Step();
    EXPECT_EQ(renderer->sprite, "pressed");
    // The sprite reaches 50 pixels from the centre and this point is 540 away. The press still
    // belongs to the button, but a release out here must not count as a click.
    finger.MoveTo({540, 1500}); // off it
    eng.Step();
    finger.Release();
    eng.Step();
    EXPECT_EQ(renderer->sprite, "normal");
    EXPECT_EQ(clicks, 0);

    finger.TapAt({540, 960});
    EXPECT_EQ(clicks, 1);
    // The button is not pressed at this moment, so the new normal sprite shows at once.
    button->SetNormalSprite("other");
    EXPECT_EQ(renderer->sprite, "other");
}

TEST_F(ButtonsTest, ATintButtonTakesItsPressedColourWhilePressedAndTheDetectorHearsClicks) {
    auto* object = Sprite(300, "tile");
    // A half-transparent colour, so the check after release can tell the restored original from
    // plain white.
    object->GetComponent<engine::SpriteRenderer>()->color = {1, 1, 1, 0.5f};
    auto* button = object->AddComponent<Tint2DButton>();
    button->_pressedColor = {0.5f, 0.5f, 0.5f, 1};
    // The detector sits beside the tint button on one object, and both must receive the same press
    // and release.
    auto* detector = object->AddComponent<Physics2DClickDetector>();
    int clicks = 0;
    detector->OnClick.Add([&] { ++clicks; });
    auto* renderer = object->GetComponent<engine::SpriteRenderer>();

    finger.Press({840, 960});
    eng.Step();
    EXPECT_EQ(renderer->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    finger.Release();
    eng.Step();
    EXPECT_EQ(renderer->color, (engine::Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(clicks, 1);
    // The sprite begins at x = 790, so a tap at 540 meets no collider and the driver returns null.
    EXPECT_EQ(finger.TapAt({540, 960}), nullptr) << "nothing there";
}

TEST_F(ButtonsTest, AScaleButtonShrinksWhilePressed) {
    auto* object = UiButton();
    // Starting from 2 instead of 1 shows that the shrink is relative: 2 * 0.8 = 1.6. After release
    // the object's own scale of 2 returns, not 1.
    object->GetTransform().SetLocalScale({2, 2, 1});
    object->AddComponent<ScaleTouchButton>();
    eng.Step();
    finger.Press({540, 960});
    eng.Step();
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 1.6f);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().y, 1.6f);
    finger.Release();
    eng.Step();
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 2);
}

TEST_F(ButtonsTest, TouchesOnTheTransparentPartsOfAnOpaqueButtonPassThrough) {
    auto* behind = UiButton();
    auto* front = UiButton();
    // The front image is opaque on its left half only.
    front->GetComponent<engine::Image>()->SetAlphaMask([](engine::Vector2 uv) { return uv.x < 0.5f ? 1.0f : 0.2f; });
    // x = 600 lies (600 - 440) / 200 = 0.8 of the way across, where the mask gives 0.2. x = 480
    // lies at 0.2, where it gives 1.
    EXPECT_EQ(finger.TapAt({600, 960}), front) << "without a threshold every pixel hits";
    front->AddComponent<OpaqueClickButton>();
    eng.Step();
    // The threshold now lies above 0.2, so the front image lets this tap through to the button
    // behind it.
    EXPECT_EQ(finger.TapAt({600, 960}), behind);
    EXPECT_EQ(finger.TapAt({480, 960}), front);
}
