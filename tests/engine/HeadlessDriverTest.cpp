/*
 * Runs small driver scripts against a real Engine and checks what the scene's objects received.
 * Each script is parsed, then played by HeadlessDriver, which advances frames, finds objects by
 * name or path and sends them pointer input. The handlers note clicks and drag positions, which
 * the tests read once Run returns. A step that cannot be carried out raises std::runtime_error
 * with its script line.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

using namespace engine;

namespace {

// Builds a 200 by 100 panel with an Image. That alone is enough to block a tap meant for something
// beneath it, as the Cover panels rely on.
GameObject* AddPanel(const std::string& name, GameObject* parent) {
    auto* panel = RectTransform::Create(name, parent);
    panel->GetComponent<RectTransform>()->SetSizeDelta({200, 100});
    panel->AddComponent<Image>();
    return panel;
}

// Shows a button after a delay, as a dialog that opens later.
struct LateButton : Component {
    // The test must set canvas and clicks before frames run, since Update uses both without a
    // check. The counter belongs to the test and has to outlive the button's listener.
    GameObject* canvas = nullptr;
    int* clicks = nullptr;
    // Game time in seconds; a negative value means the button has already been made.
    float showAt = 0.5f;
    void Update() override {
        if (showAt < 0 || Time::Get().GameTime() < showAt) return;
        // Without this the next Update would pass the time check again and add another button on
        // each frame.
        showAt = -1;
        AddPanel("Go", canvas)->AddComponent<Button>()->OnClick().AddListener([this] { ++*clicks; });
    }
};

// A world object that counts the taps its collider takes.
struct Tapped : Component, IPointerClickHandler {
    int taps = 0;
    void OnPointerClick(PointerEventData&) override { ++taps; }
};

// googletest builds a new fixture for each test, so each one starts with its own Engine and
// Canvas. The engine is a member, hence it exists before SetUp creates objects and lasts until the
// test body is over.
struct DriverFixture : ::testing::Test {
    Engine eng;
    GameObject* canvas = nullptr;
    void SetUp() override {
        canvas = RectTransform::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // No screenshot callback is passed, so a screenshot step played this way fails. Repeated calls
    // in one test go on with the same engine, scene and time.
    void Play(const std::string& script) { HeadlessDriver(eng, ParseDriverScript(script)).Run(); }
};

} // namespace

TEST_F(DriverFixture, ATapWaitsForItsButtonToBeShown) {
    int clicks = 0;
    auto* late = GameObject::Create("Late")->AddComponent<LateButton>();
    late->canvas = canvas;
    late->clicks = &clicks;
    // Go does not exist yet when the step begins. The driver has to keep running frames until
    // LateButton creates it at 0.5 s.
    Play("tap Go\n");
    EXPECT_EQ(clicks, 1);
    EXPECT_GE(Time::Get().GameTime(), 0.5f);
}

TEST_F(DriverFixture, AMissingOrCoveredTargetIsAnErrorNamingTheLine) {
    int clicks = 0;
    AddPanel("Go", canvas)->AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    AddPanel("Cover", canvas); // later sibling: drawn on top
    for (const char* script : {"wait 0.1\ntap Nowhere\n", "wait 0.1\ntap Go\n"}) {
        try {
            Play(script);
            ADD_FAILURE() << script;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("script line 2"), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(DriverFixture, QuitStopsTheScript) {
    Play("wait 0.5\nquit\nwait 100\n");
    EXPECT_TRUE(eng.QuitRequested());
    // Far below the 100 s of the last wait, so the step after quit cannot have run.
    EXPECT_LT(Time::Get().GameTime(), 1.0f);
}

TEST_F(DriverFixture, AClockStepMovesTheWallClockWithoutAFrame) {
    const int64_t before = eng.Clock().UtcNowTicks();
    const int frames = Time::Get().FrameCount();
    Play("clock 960\n");
    // The step's number is in seconds and the clock counts in ticks, hence the factor.
    EXPECT_EQ(eng.Clock().UtcNowTicks() - before, 960 * IUtcClock::TICKS_PER_SECOND);
    EXPECT_EQ(Time::Get().FrameCount(), frames);
}

TEST_F(DriverFixture, AScreenshotStepGoesToTheDisplayAndWithoutOneIsAnError) {
    std::vector<std::pair<std::string, float>> shots;
    // The callback stands in for a display and notes the game time of each request, which shows
    // that the steps run in script order.
    HeadlessDriver(eng, ParseDriverScript("wait 0.5\nscreenshot a.png\nwait 0.5\nscreenshot b.png\n"),
                   [&](const std::string& file) { shots.emplace_back(file, Time::Get().GameTime()); })
        .Run();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].first, "a.png");
    EXPECT_NEAR(shots[0].second, 0.5f, 0.02f) << "taken where the step stands";
    EXPECT_EQ(shots[1].first, "b.png");
    try {
        Play("wait 0.1\nscreenshot c.png\n");
        ADD_FAILURE() << "a screenshot without a display";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("script line 2"), std::string::npos) << error.what();
    }
}

namespace {

// Notes the clicks' times and the drags' first movement.
struct GestureRecorder : Component, IPointerClickHandler, IBeginDragHandler, IDragHandler {
    std::vector<float> clickTimes;
    Vector2 firstMovement{};
    Vector2 lastPosition{};
    void OnPointerClick(PointerEventData& data) override { clickTimes.push_back(data.clickTime); }
    // The delta of the first drag event shows how far a single step of the gesture moves.
    void OnBeginDrag(PointerEventData& data) override { firstMovement = data.delta; }
    void OnDrag(PointerEventData& data) override { lastPosition = data.position; }
};

} // namespace

TEST_F(DriverFixture, ADoubleTapReleasesTheSecondTapNoLaterThanItsInterval) {
    auto* card = AddPanel("Card", canvas)->AddComponent<GestureRecorder>();
    for (float interval : {0.3f, 0.74f, 0.76f}) {
        // The same recorder serves each interval, so earlier clicks must go before the size check
        // below.
        card->clickTimes.clear();
        Play("doubletap Card " + std::to_string(interval) + "\n");
        ASSERT_EQ(card->clickTimes.size(), 2u);
        const float apart = card->clickTimes[1] - card->clickTimes[0];
        EXPECT_LE(apart, interval + 1e-4f) << interval;
        // Clicks can only fall on frames, so the gap may be shorter than asked by less than one
        // frame, but not longer. The 1e-4 absorbs float error in the summed times.
        EXPECT_GT(apart, interval - eng.GetSettings().frameTime - 1e-4f) << interval;
    }
}

TEST_F(DriverFixture, ADragByAnOffsetMovesFromTheObjectsCentre) {
    auto* card = AddPanel("Card", canvas)->AddComponent<GestureRecorder>();
    Play("drag Card 300 -40\n");
    const Vector2 centre = PointerDriver::CenterOf(card->Owner());
    EXPECT_EQ(card->lastPosition, (centre + Vector2{300, -40}));
    // A tenth of (300, -40) is (30, -4).
    EXPECT_EQ(card->firstMovement, (Vector2{30, -4})) << "ten equal steps";
}

TEST_F(DriverFixture, ATapReachesAWorldObjectWhereTheMainCameraShowsItUnlessTheUiCoversIt) {
    auto* eye = GameObject::Create("MainCamera");
    eye->SetTag(Camera::MAIN_CAMERA_TAG);
    // The camera stands away from the origin and the chest away from the camera's axis, at (-5, 1)
    // from it. A tap at the screen's centre, or one that ignored the camera, would miss the small
    // collider.
    eye->GetTransform().SetPosition({2, 1, -10});
    eye->AddComponent<Camera>();
    eye->AddComponent<Physics2DRaycaster>(); // maps the screen through the camera beside it
    auto* chest = GameObject::Create("Chest");
    chest->GetTransform().SetPosition({-3, 2, 0});
    chest->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    auto* tapped = chest->AddComponent<Tapped>();
    Play("tap Chest\n");
    EXPECT_EQ(tapped->taps, 1);

    // A panel over it takes the finger: the chest is covered.
    auto* cover = AddPanel("Cover", canvas);
    // WorldToScreenPoint counts from the screen's corner and the panel's anchored position from
    // its centre, so half the screen size is taken off to lay the panel over the chest.
    cover->GetComponent<RectTransform>()->SetAnchoredPosition(Camera::Main()->WorldToScreenPoint({-3, 2, 0}).XY() -
                                                              Screen::Get().Size() / 2);
    EXPECT_THROW(Play("tap Chest\n"), std::runtime_error);
    EXPECT_EQ(tapped->taps, 1);
}

TEST_F(DriverFixture, ADragOfSeveralNamedObjectsTakesTheFirstThatMoves) {
    auto& row = *RectTransform::Create("Row", canvas);
    std::vector<GestureRecorder*> cards;
    // Cards 200 wide placed 300 apart leave gaps of 100, so none covers another. They share one
    // name, which makes the path ambiguous on purpose.
    for (float x : {-300.0f, 0.0f, 300.0f}) {
        auto* card = AddPanel("Card", &row);
        card->GetComponent<RectTransform>()->SetAnchoredPosition({x, 0});
        cards.push_back(card->AddComponent<GestureRecorder>());
    }
    cards[0]->SetEnabled(false); // a card the hand does not let go
    Play("drag Canvas/Row/Card 0 200\n");
    // A card that got no drag event keeps its initial zero position.
    EXPECT_EQ(cards[0]->lastPosition, Vector2{});
    EXPECT_NE(cards[1]->lastPosition, Vector2{});
    EXPECT_EQ(cards[2]->lastPosition, Vector2{});
}

// "[k]" picks the k-th card that moves, so a script can try every card of a hand in turn.
TEST_F(DriverFixture, ADragStartRankedByPlaceTakesThatCardOfThoseThatMove) {
    auto& row = *RectTransform::Create("Row", canvas);
    std::vector<GestureRecorder*> cards;
    for (float x : {-450.0f, -150.0f, 150.0f, 450.0f}) {
        auto* card = AddPanel("Card", &row);
        card->GetComponent<RectTransform>()->SetAnchoredPosition({x, 0});
        cards.push_back(card->AddComponent<GestureRecorder>());
    }
    cards[1]->SetEnabled(false); // not counted
    // Ranks start at 1 and count only cards that can move: here cards 0, 2 and 3, so [2] means
    // cards[2] and [3] means cards[3]. If the disabled card counted, [2] would pick cards[1].
    Play("drag Canvas/Row/Card[2] 0 200\n");
    EXPECT_NE(cards[2]->lastPosition, Vector2{});
    for (int other : {0, 1, 3}) EXPECT_EQ(cards[other]->lastPosition, Vector2{}) << other;

    Play("drag Card[3] 0 200\n"); // by name as well
    EXPECT_NE(cards[3]->lastPosition, Vector2{});
    // Fewer cards move than the rank: the step waits and fails, naming its line.
    EXPECT_THROW(Play("wait 0\ndrag Canvas/Row/Card[4] 0 200\n"), std::runtime_error);
}
