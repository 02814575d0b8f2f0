/*
 * Checks what reaches the pixels when the world is drawn, and the arithmetic between world and
 * screen. The first fixture renders into an offscreen frame: a test builds objects through the
 * engine, has the drawer draw, and then reads pixels or counts the inked ones. Pixel reads show
 * the last drawn frame, so a change to an object is visible to them only after another draw. The
 * second fixture draws nothing and checks a camera's projection and its inverse as plain numbers.
 * Expected values follow from the screen size, the camera's position and its orthographic size, so
 * changing one of these moves the coordinates in the tests.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/OffscreenFrame.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Screen.h"
#include "tests/engine/render/DrawTestFolder.h"

using namespace engine;
using drawtest::Near;

namespace {

// Size 5 is half the visible height, so 200 pixels show 10 units. A world point (x, y) lands at
// (160 + 20x, 100 + 20y) while the camera stands over the origin.
constexpr int WIDTH = 320, HEIGHT = 200; // with the camera's size 5: 20 pixels a world unit
constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
constexpr Color WHITE{1, 1, 1, 1};

struct WorldFixture : ::testing::Test {
    // Declared before the engine because members are built in order and the engine's constructor
    // takes this folder's settings. The layer list given here is also the sorting order that the
    // layer test relies on.
    drawtest::LooksFolder folder{R"({"default": {"color": "#00FF00"},
        "sprites": {"block": {"color": "#FFFFFF", "size": [2, 1]},
                    "gem": {"shape": "DIAMOND", "color": "#FFFFFF", "size": [2, 2]},
                    "Particles/*": {"color": "#FFFFFF", "size": [2, 2]}}})",
                                 R"(, "sortingLayers": ["Back", "Default", "Front"])"};
    Engine eng{folder.Settings()};
    GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;
    // The drawer holds on to this frame's renderer, so the frame is declared first and thus
    // destroyed after it.
    OffscreenFrame frame{WIDTH, HEIGHT};
    std::unique_ptr<FrameDrawer> drawer;

    void SetUp() override {
        // The screen gets the frame's own size, so that screen coordinates and frame pixels are
        // the same numbers.
        Screen::Get().SetSize(WIDTH, HEIGHT);
        cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
        // Ten units in front of the plane z = 0 where the tests put their objects; a smaller z is
        // nearer to the camera.
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Camera>();
        drawer = std::make_unique<FrameDrawer>(frame.Renderer());
    }
    SpriteRenderer* Sprite(const std::string& name, Vector3 at, Color color, const std::string& sprite = "block") {
        auto* object = GameObject::Create(name);
        object->GetTransform().SetPosition(at);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = sprite;
        renderer->color = color;
        return renderer;
    }
    // Draws before it counts, so the result belongs to the state set just before the call. The
    // frame stays as drawn, and At or Pixels can look at it afterwards.
    int Ink() {
        drawer->Draw();
        return drawtest::InkIn(frame, {0, 0, WIDTH, HEIGHT});
    }
    Color At(int x, int y) const { return frame.PixelAt(x, y); }
    // The smallest rectangle holding every pixel of the colour (screen pixels, origin bottom-left), and
    // how many there are.
    struct Found {
        // The bounds start inside out so that the first match sets all four. With no match they
        // stay so: Height() gives -200 and CentreX() a plausible 159.5, hence count has to be
        // checked first.
        int left = WIDTH, bottom = HEIGHT, right = -1, top = -1, count = 0;
        float CentreX() const { return (left + right) / 2.0f; }
        float CentreY() const { return (bottom + top) / 2.0f; }
        // Both edges are pixels that matched, hence the + 1: rows 110 to 129 are 20 high.
        int Height() const { return top - bottom + 1; }
    };
    Found Pixels(Color color, float tolerance = 0.1f) const {
        Found found;
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x)
                if (Near(At(x, y), color, tolerance)) {
                    found.left = std::min(found.left, x), found.right = std::max(found.right, x);
                    found.bottom = std::min(found.bottom, y), found.top = std::max(found.top, y);
                    ++found.count;
                }
        return found;
    }
};

} // namespace

TEST_F(WorldFixture, ASpriteIsItsLookSizedInWorldUnitsWhereTheMainCameraSeesIt) {
    auto* sprite = Sprite("Block", {2, 1, 0}, RED); // 2 by 1 units: 40 by 20 pixels around (200, 120)
    // The block covers x 180 to 219 and y 110 to 129, so the two points read next lie just inside
    // opposite corners.
    EXPECT_EQ(Ink(), 40 * 20);
    EXPECT_TRUE(Near(At(181, 111), RED));
    EXPECT_TRUE(Near(At(219, 129), RED));

    cameraObject->GetTransform().SetPosition({2, 1, -10}); // now in the middle
    // The comma operator draws first and then reads the pixel; without the draw this would look at
    // the old frame.
    EXPECT_TRUE(Near((drawer->Draw(), At(160, 100)), RED));
    // Now 20 units fill the 200 pixels, 10 pixels each, so the 2 by 1 block shrinks to 20 by 10.
    camera->SetOrthographicSize(10); // twice the world seen: half the size
    EXPECT_EQ(Ink(), 20 * 10);

    // The negative x scale must not make the sprite vanish or change its width; the y scale of 2
    // makes it 2 * 10 = 20 pixels high.
    sprite->GetTransform().SetLocalScale({-1, 2, 1}); // mirrored and stretched
    EXPECT_EQ(Ink(), 20 * 20);
    sprite->GetTransform().SetLocalRotation(90); // turned: 20 wide, 20 high still, about the middle
    EXPECT_EQ(Ink(), 20 * 20);
    EXPECT_TRUE(Near(At(160, 100), RED));
}

TEST_F(WorldFixture, MirroredShapesKeepTheirShape) {
    auto* gem = Sprite("Gem", {0, 0, 0}, RED, "gem"); // 40 by 40 pixels around the middle
    for (const Vector3 scale : {Vector3{1, 1, 1}, Vector3{-1, 1, 1}, Vector3{1, -1, 1}}) {
        gem->GetTransform().SetLocalScale(scale);
        drawer->Draw();
        // A diamond of half size 20 holds the points whose x and y distances from (160, 100) add
        // up to at most 20. The tips tested here are 17 away along one axis.
        for (const auto& [x, y] : {std::pair{160, 83}, {143, 100}, {160, 117}, {177, 100}, {160, 100}})
            EXPECT_TRUE(Near(At(x, y), RED)) << "inside at " << x << "," << y << ", scale x " << scale.x;
        // These are 16 away along both axes, 32 in sum: inside the 40 by 40 box but outside the
        // diamond. A shape drawn as its full box would fail here.
        for (const auto& [x, y] : {std::pair{144, 84}, {176, 84}, {144, 116}, {176, 116}})
            EXPECT_TRUE(Near(At(x, y), {0, 0, 0, 1})) << "a corner at " << x << "," << y << ", scale x " << scale.x;
    }
}

TEST_F(WorldFixture, NothingOfTheWorldIsDrawnWithoutAMainCameraOrWhenHidden) {
    // The five sprites stand 3 units, or 60 pixels, apart, so they do not overlap and one drawn by
    // mistake would add to the count of 800.
    auto* sprite = Sprite("Block", {0, 0, 0}, RED);
    Sprite("Clear", {3, 0, 0}, {1, 0, 0, 0});
    Sprite("NoPicture", {-3, 0, 0}, RED, "");
    Sprite("Inactive", {0, 3, 0}, RED)->Owner().SetActive(false);
    Sprite("Disabled", {0, -3, 0}, RED)->SetEnabled(false);
    EXPECT_EQ(Ink(), 40 * 20) << "only the visible sprite";
    // The object keeps its enabled camera; losing the tag alone is enough to empty the picture at
    // the next draw.
    cameraObject->SetTag("Untagged");
    EXPECT_EQ(Ink(), 0) << "a camera that is not the main one shows nothing";
    cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
    camera->SetEnabled(false);
    EXPECT_EQ(Ink(), 0);
    camera->SetEnabled(true);
    // The block's look is white, so the renderer's colour shows unchanged: 0.5 * 1 + 0.5 * 0 = 0.5
    // in each channel.
    sprite->color = {1, 1, 1, 0.5f}; // white at half alpha over black
    drawer->Draw();
    EXPECT_TRUE(Near(At(160, 100), {0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(WorldFixture, SortingLayersThenOrderThenTheNearerOneIsOnTop) {
    struct Case {
        const char* name;
        const char* firstLayer;
        int firstOrder;
        float firstZ;
        const char* secondLayer;
        int secondOrder;
        float secondZ;
        Color expected; // first is red, second (later in the hierarchy) blue
    };
    // Each pair differs so that the rule named has to decide. In the first, order 9 would win if
    // orders were compared before layers; in the fifth, z -1 is 9 units from the camera and z 1 is
    // 11.
    const Case cases[] = {
        {"a later layer wins over a higher order", "Front", 0, 0, "Default", 9, 0, RED},
        {"a layer not given counts as Default", "Nowhere", 1, 0, "Default", 0, 0, RED},
        {"the back layer is below the default one", "Default", 0, 0, "Back", 5, 0, RED},
        {"a higher order in one layer", "Default", 2, 0, "Default", 1, 0, RED},
        {"the nearer at one order", "Default", 0, -1, "Default", 0, 1, RED},
        {"the later in the hierarchy when all else is equal", "Default", 0, 0, "Default", 0, 0, BLUE},
    };
    for (const auto& c : cases) {
        auto* first = Sprite("First", {0, 0, c.firstZ}, RED);
        first->sortingLayerName = c.firstLayer;
        first->sortingOrder = c.firstOrder;
        // Created after the red one, which makes it the later in the hierarchy; the last case
        // depends on this order.
        auto* second = Sprite("Second", {0, 0, c.secondZ}, BLUE);
        second->sortingLayerName = c.secondLayer;
        second->sortingOrder = c.secondOrder;
        drawer->Draw();
        EXPECT_TRUE(Near(At(160, 100), c.expected)) << c.name;
        // The objects outlive the loop's turn, so they are switched off or they would cover the
        // next pair at the same spot.
        first->Owner().SetActive(false);
        second->Owner().SetActive(false);
    }
}

TEST_F(WorldFixture, CanvasesAreDrawnOverTheWorld) {
    // The high order counts among world sprites only and must not lift the block above a canvas.
    Sprite("Block", {0, 0, 0}, RED)->sortingOrder = 1000;
    auto* canvas = RectTransform::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* image = RectTransform::Create("Cover", canvas);
    // As large as the screen, so the cover hides the middle where the block stands.
    image->GetComponent<RectTransform>()->SetSizeDelta({WIDTH, HEIGHT});
    image->AddComponent<Image>()->SetColor(BLUE);
    drawer->Draw();
    EXPECT_TRUE(Near(At(160, 100), BLUE));
}

TEST_F(WorldFixture, ALineIsABandThroughItsPointsFromItsStartColourToItsEnd) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->startColor = RED;
    line->endColor = BLUE;
    line->startWidth = line->endWidth = 0.5f; // 10 pixels
    line->SetPositionCount(3);
    // The points fall on pixels (40, 100), (160, 100) and (160, 180). The colours are read 2
    // pixels inside either end, where the blend is still within the tolerance of the pure colour.
    line->SetPosition(0, {-6, 0, 0});
    line->SetPosition(1, {0, 0, 0});
    line->SetPosition(2, {0, 4, 0}); // a corner, then straight up
    drawer->Draw();
    EXPECT_TRUE(Near(At(42, 100), RED, 0.1f));
    EXPECT_TRUE(Near(At(160, 178), BLUE, 0.1f));
    // The band reaches 5 pixels to either side of its middle line, so 10 above it is background.
    EXPECT_TRUE(Near(At(42, 110), {0, 0, 0, 1})) << "10 pixels wide";
    EXPECT_TRUE(Near(At(100, 150), {0, 0, 0, 1})) << "nothing across the corner";
    line->SetPositionCount(1);
    EXPECT_EQ(Ink(), 0) << "one point is no line";
}

TEST_F(WorldFixture, ATrailFollowsItsObjectForItsTimeAndAClearForgetsIt) {
    auto* object = GameObject::Create("Droplet");
    auto* trail = object->AddComponent<TrailRenderer>();
    trail->startColor = trail->endColor = WHITE;
    trail->startWidth = trail->endWidth = 0.5f;
    trail->time = 0.5f;
    for (int i = 0; i <= 10; ++i) { // from x -5 to 0 in a sixth of a second
        // Eleven positions half a unit apart. Drawing and stepping at each one gives the trail
        // both a new place and a later time.
        object->GetTransform().SetPosition({-5 + 0.5f * static_cast<float>(i), 0, 0});
        drawer->Draw();
        eng.Step();
    }
    drawer->Draw();
    // Pixel 80 is x -4, passed at i = 2. Some eight frames have gone by since, well within the
    // trail's half second.
    EXPECT_TRUE(Near(At(80, 100), WHITE)) << "where it has been";
    // The trail is 10 pixels wide, so 12 above its middle must be empty.
    EXPECT_TRUE(Near(At(80, 112), {0, 0, 0, 1}));

    trail->Clear(); // teleported
    object->GetTransform().SetPosition({5, 0, 0});
    // One position since the clear is not yet a trail, although the object has jumped 5 units.
    EXPECT_EQ(Ink(), 0) << "no streak across the screen";

    // No Step comes between these two draws: a draw after a move is enough to extend the trail
    // from x 5 to 6.
    object->GetTransform().SetPosition({6, 0, 0});
    EXPECT_GT(Ink(), 0);
    eng.RunSeconds(1); // standing still past the trail's time
    EXPECT_EQ(Ink(), 0) << "the tail has died away";
}

TEST_F(WorldFixture, APlayingParticleSystemIsARingOfDotsAndAStoppedOneNothing) {
    auto* particles = GameObject::Create("Boom")->AddComponent<ParticleSystem>();
    EXPECT_EQ(Ink(), 0);
    particles->Play();
    // Kept in a variable because the next check reads the same frame without drawing again.
    const int ink = Ink();
    EXPECT_GT(ink, 0);
    // A 2 by 2 look is 40 pixels wide around (160, 100). This area leaves 10 more on each side, so
    // equal counts mean that no dot lies outside it.
    EXPECT_EQ(drawtest::InkIn(frame, {130, 70, 60, 60}), ink) << "within its look's size around it";
    particles->Stop();
    EXPECT_EQ(Ink(), 0);
}

TEST_F(WorldFixture, AWorldLabelIsItsTextCentredOnItsObjectAtItsWorldSizeAndDrawnOverItsSprite) {
    auto* object = GameObject::Create("Timer");
    object->GetTransform().SetPosition({2, 1, 0}); // at (200, 120)
    auto* label = object->AddComponent<RichTextWorld>();
    label->SetText("88:88");
    label->SetFontSize(10); // a line of one unit: 20 pixels
    drawer->Draw();
    const Found small = Pixels(WHITE, 0.5f);
    // Stops the test here if hardly anything was drawn, since the centre and height of an empty
    // find mean nothing and the height is a divisor below.
    ASSERT_GT(small.count, 20);
    EXPECT_NEAR(small.CentreX(), 200, 3);
    EXPECT_NEAR(small.CentreY(), 120, 4);
    EXPECT_LE(small.Height(), 20);
    EXPECT_GE(small.Height(), 8);

    // Either doubling the font size or doubling the object's y scale has to double the height; the
    // tolerance leaves room for the rounding of glyphs to pixels.
    for (const auto& [fontSize, scale] : {std::pair{20.0f, 1.0f}, std::pair{10.0f, 2.0f}}) {
        label->SetFontSize(fontSize);
        object->GetTransform().SetLocalScale({1, scale, 1});
        drawer->Draw();
        const Found large = Pixels(WHITE, 0.5f);
        EXPECT_NEAR(static_cast<float>(large.Height()) / static_cast<float>(small.Height()), 2, 0.4f)
            << "font size " << fontSize << ", scale " << scale;
        EXPECT_NEAR(large.CentreX(), 200, 3);
    }
    label->SetFontSize(10);
    object->GetTransform().SetLocalScale({1, 1, 1});

    label->SetText("<color=red>88</color>");
    drawer->Draw();
    EXPECT_GT(Pixels(RED, 0.3f).count, 10) << "its rich-text colours";
    // The label's own colour is still white, so white pixels here would be text that the tag
    // failed to colour.
    EXPECT_EQ(Pixels(WHITE, 0.5f).count, 0);

    label->SetText("88:88");
    auto* chest = Sprite("Chest", {2, 1, 0}, BLUE); // 40 by 20 pixels around the label
    object->SetParent(&chest->Owner(), true);
    drawer->Draw();
    EXPECT_GT(Pixels(WHITE, 0.5f).count, 20) << "the label on its chest";
    // Two pixels in from the chest's lower left corner at (180, 110), beside the digits.
    EXPECT_TRUE(Near(At(182, 112), BLUE)) << "the chest around it";
    chest->Owner().SetActive(false);

    // Taken off the switched-off chest, so that the blank frames below come from the label's own
    // state and not from its parent's.
    object->SetParent(nullptr, true);
    label->SetText("");
    EXPECT_EQ(Ink(), 0) << "an empty text";
    label->SetText("88:88");
    label->SetColor({1, 1, 1, 0});
    EXPECT_EQ(Ink(), 0) << "a transparent label";
    // Each setting is put back before the next is tried, so that every zero has a single cause.
    label->SetColor(WHITE);
    label->SetEnabled(false);
    EXPECT_EQ(Ink(), 0) << "a label switched off";
    label->SetEnabled(true);
    object->SetActive(false);
    EXPECT_EQ(Ink(), 0) << "a label on an inactive object";
}

// A camera at (1, 1, -10) over a 400 by 200 screen, 50 pixels a unit.
struct CameraView : ::testing::Test {
    Engine eng;
    GameObject* object = nullptr;
    Camera* camera = nullptr;
    // The camera gets no tag here, which the projection test needs in order to see Camera::Main()
    // empty at first.
    void SetUp() override {
        Screen::Get().SetSize(400, 200);
        object = GameObject::Create("Camera");
        object->GetTransform().SetPosition({1, 1, -10});
        camera = object->AddComponent<Camera>();
        // Four units over 200 pixels make 50 pixels a unit, with the camera's own position at
        // screen (200, 100).
        camera->SetOrthographicSize(2);
    }
};

TEST_F(CameraView, ProjectsTheWorldOrthographicallyAndTiltedByItsPitch) {
    struct Case {
        float pitch;
        Vector3 world;
        Vector3 screen;
    };
    // The third number is the distance ahead of the camera. For {3, 0, 5} that gives 200 + 2 * 50
    // = 300, 100 - 50 = 50 and 5 + 10 = 15. In the last case z is 1 above the camera, so y is 150,
    // and the point lies 2 behind it, so the depth is -2.
    const Case cases[] = {
        {0, {1, 1, 0}, {200, 100, 10}},
        {0, {3, 0, 5}, {300, 50, 15}},
        {90, {1, 1, 0}, {200, 600, 0}}, // looking straight down: up is z, ahead is -y
        {90, {1, 3, -9}, {200, 150, -2}},
    };
    for (const auto& c : cases) {
        camera->SetPitch(c.pitch);
        const Vector3 at = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(at.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(at.y, c.screen.y, 1e-3f) << c.pitch;
        EXPECT_NEAR(at.z, c.screen.z, 1e-3f) << c.pitch;
    }
    EXPECT_EQ(Camera::Main(), nullptr);
    object->SetTag(Camera::MAIN_CAMERA_TAG);
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(CameraView, MapsAScreenPointBackToTheWorldsPlaneItShows) {
    // The inverse of the second case above in x and y: 1 + 100 / 50 = 3 and 1 - 50 / 50 = 0. A
    // screen point carries no depth, so the result is taken on z = 0.
    const Vector3 straight = camera->ScreenToWorldPoint({300, 50});
    EXPECT_NEAR(straight.x, 3, 1e-4f);
    EXPECT_NEAR(straight.y, 0, 1e-4f);
    EXPECT_NEAR(straight.z, 0, 1e-4f);
    // Tilted, and turned about z: still the point of the plane z = 0 that shows there.
    object->GetTransform().SetRotation(30);
    // The pitches stay away from 90 degrees, where the view runs parallel to the plane z = 0 and a
    // screen point has no single place on it.
    for (float pitch : {0.0f, 30.0f, -45.0f}) {
        camera->SetPitch(pitch);
        for (Vector2 screen : {Vector2{200, 100}, Vector2{300, 50}, Vector2{17, 190}}) {
            const Vector3 world = camera->ScreenToWorldPoint(screen);
            EXPECT_NEAR(world.z, 0, 1e-3f) << pitch;
            const Vector3 back = camera->WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, screen.x, 1e-2f) << pitch;
            EXPECT_NEAR(back.y, screen.y, 1e-2f) << pitch;
        }
    }
}
