/*
 * Checks the components that fit the UI and the camera to the screen. Each test sets the screen or
 * scene state first, adds the component under test, and then reads back what it wrote to its
 * neighbours on the same object. The resizers and the first safe area anchors are expected as soon
 * as the component is added, while orientation changes and camera following need an engine step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "ui/screen/CameraFollow.h"
#include "ui/screen/CameraResizer.h"
#include "ui/screen/CanvasResizer.h"
#include "ui/screen/SafeArea.h"

using namespace Library::Fitting;
using engine::DeviceOrientation;

TEST(SafeArea, AnchorsFollowTheSafeAreaAndRefreshOnlyInLandscape) {
    engine::Engine engine;
    auto& screen = engine::Screen::Get();
    screen.SetSize(2340, 1080);
    screen.SetSafeArea({80, 0, 2180, 1080});
    auto* canvas = engine::RectTransform::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* panel = engine::RectTransform::Create("Panel", canvas);
    panel->AddComponent<SafeArea>();
    auto* rect = panel->GetComponent<engine::RectTransform>();
    // The area starts 80 pixels in and is 2180 wide, so the anchors are 80 / 2340 = 0.0342 and
    // 2260 / 2340 = 0.9658.
    EXPECT_NEAR(rect->AnchorMin().x, 0.0342f, 1e-4f);
    EXPECT_NEAR(rect->AnchorMax().x, 0.9658f, 1e-4f);
    EXPECT_FLOAT_EQ(rect->AnchorMin().y, 0);
    EXPECT_FLOAT_EQ(rect->AnchorMax().y, 1);

    struct Case {
        DeviceOrientation orientation;
        bool refreshed;
    };
    for (const Case& c : std::vector<Case>{{DeviceOrientation::LandscapeRight, true},
                                           {DeviceOrientation::Portrait, false},
                                           {DeviceOrientation::FaceUp, false},
                                           {DeviceOrientation::Unknown, false},
                                           {DeviceOrientation::LandscapeLeft, true}}) {
        SCOPED_TRACE(engine::EnumName(c.orientation));
        // Full-screen anchors are put back before each case, so a left anchor above 0 can only
        // come from a new refresh.
        rect->SetAnchors({0, 0}, {1, 1});
        screen.SetOrientation(c.orientation);
        engine.Step();
        EXPECT_EQ(rect->AnchorMin().x > 0, c.refreshed);
    }
}

TEST(CanvasResizer, KeepsTheDesignSizeOnLandscapeScreensAndScalesTheCanvas) {
    struct Case {
        int width, height;
        float referenceHeight;
    };
    // The design size is 1280 by 720. A 1080x2400 screen is 1.25 times as tall for its width as
    // 1080x1920, and 720 * 1.25 = 900.
    for (const Case& c :
         std::vector<Case>{{1920, 1080, 720}, {1440, 1080, 720}, {1080, 1920, 720}, {1080, 2400, 900}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Engine engine;
        engine::Screen::Get().SetSize(c.width, c.height);
        auto* canvas = engine::RectTransform::Create("Canvas");
        // The scaler goes on before the resizer, which writes the reference resolution into it.
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<CanvasResizer>();
        EXPECT_FLOAT_EQ(scaler->ReferenceResolution().x, 1280);
        EXPECT_NEAR(scaler->ReferenceResolution().y, c.referenceHeight, 0.01f);
        EXPECT_EQ(canvas->GetTransform().LocalScale(), engine::Vector3(0.01f, 0.01f, 0.01f));
    }
}

TEST(CameraResizer, WidensTheViewBelowThreeToTwo) {
    struct Case {
        int width, height;
        float size;
    };
    // 1500x1000 is exactly 3:2 and keeps size 5. The ratios 1.33 and 0.56 both give 7, so the
    // wider view is one fixed size, not a scaled one.
    for (const Case& c : std::vector<Case>{{1024, 768, 7}, {1920, 1080, 5}, {1500, 1000, 5}, {1080, 1920, 7}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Engine engine;
        engine::Screen::Get().SetSize(c.width, c.height);
        auto* object = engine::GameObject::Create("Camera");
        auto* camera = object->AddComponent<engine::Camera>();
        object->AddComponent<CameraResizer>();
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.size);
    }
}

TEST(CameraFollow, StaysBehindTheFollowedObjectAtItsAngleAfterTheFrame) {
    engine::Engine engine;
    auto* object = engine::GameObject::Create("Camera");
    auto* camera = object->AddComponent<engine::Camera>();
    auto* follow = object->AddComponent<CameraFollow>();
    follow->Distance = 10;
    follow->OffsetY = 2;
    engine.Step();
    EXPECT_EQ(object->GetTransform().Position(), engine::Vector3(0, 0, 0)); // following nothing

    auto* creature = engine::GameObject::Create("Creature");
    creature->GetTransform().SetPosition({3, 1, 0});
    follow->Follow(*creature);
    engine.Step();
    const auto at = object->GetTransform().Position();
    // The creature is at (3, 1, 0): x is copied, y is 1 + OffsetY = 3, and z lies Distance behind
    // at -10.
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_FLOAT_EQ(at.y, 3);
    EXPECT_FLOAT_EQ(at.z, -10);

    follow->RotationAngleX = 30; // looking down from above and behind
    engine.Step();
    const auto tilted = object->GetTransform().Position();
    // The distance of 10 turns about the raised point: sin 30 = 0.5 lifts the camera by 5 to 8,
    // and cos 30 = 0.866 leaves it 8.66 behind.
    EXPECT_NEAR(tilted.y, 3 + 10 * 0.5f, 1e-4f);
    EXPECT_NEAR(tilted.z, -10 * 0.8660254f, 1e-4f);
    EXPECT_FLOAT_EQ(camera->Pitch(), 30);
}
