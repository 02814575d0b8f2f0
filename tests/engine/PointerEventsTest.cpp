/*
 * Plays finger movements into the UI and checks which objects get down, up, click and drag calls,
 * and in what order. The fixture holds an Engine, a PointerDriver bound to it, a base canvas and
 * one string log, which buttons and recorder components append to and tests compare as a whole.
 * Tap, TapAt and Drag run the frames they need, while Press, MoveTo and Release are followed here
 * by an explicit Step. Positions are screen pixels, and an image without an offset sits at the
 * centre, (540, 960).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// The casts cut off fractions, so positions and deltas are compared in whole pixels.
std::string Format(Vector2 v) { return "(" + std::to_string(int(v.x)) + "," + std::to_string(int(v.y)) + ")"; }

// Takes presses and clicks only.
class PressRecorder : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
public:
    explicit PressRecorder(Log& log) : _log(log) {}
    void OnPointerDown(PointerEventData&) override { _log.push_back("down " + Owner().Name()); }
    void OnPointerUp(PointerEventData&) override { _log.push_back("up " + Owner().Name()); }
    void OnPointerClick(PointerEventData& data) override {
        _log.push_back("click " + Owner().Name());
        lastClickTime = data.clickTime;
        lastClickCount = data.clickCount;
    }
    // Negative until the first click arrives, which no real click time would be.
    float lastClickTime = -1;
    int lastClickCount = 0;

private:
    Log& _log;
};

// Takes every pointer event, writing the drags' movements.
class Recorder : public PressRecorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // The base keeps its reference private, so this class holds a second one to the same log.
    explicit Recorder(Log& log) : PressRecorder(log), _log(log) {}
    void OnBeginDrag(PointerEventData& data) override {
        _log.push_back("begin " + Owner().Name() + " " + Format(data.delta));
        pressPosition = data.pressPosition;
        // Clearing the dragged object ends the drag: neither drag nor end calls follow, though the
        // pointer up still comes.
        if (stopDragOnBegin) data.pointerDrag.Reset();
    }
    void OnDrag(PointerEventData& data) override {
        _log.push_back("drag " + Owner().Name() + " " + Format(data.delta));
    }
    void OnEndDrag(PointerEventData& data) override {
        // Writes the final position, where the other drag calls write the movement since the last
        // one.
        _log.push_back("end " + Owner().Name() + " " + Format(data.position));
    }
    bool stopDragOnBegin = false;
    Vector2 pressPosition{};

private:
    Log& _log;
};

class PointerEventsTest : public ::testing::Test {
protected:
    Engine eng;
    // Needs eng, so it has to be declared after it.
    PointerDriver finger{eng};
    Log log;
    GameObject* canvas = MakeCanvas("Canvas", 0);

    static GameObject* MakeCanvas(const std::string& name, int sortOrder) {
        auto* object = RectTransform::Create(name);
        object->AddComponent<Canvas>()->SetSortOrder(sortOrder);
        return object;
    }
    // An image centred `offset` pixels from its parent's centre.
    static GameObject* MakeImage(const std::string& name, GameObject* parent, Vector2 offset = {},
                                 Vector2 size = {200, 100}) {
        auto* object = RectTransform::Create(name, parent);
        auto* rect = object->GetComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(offset);
        object->AddComponent<Image>();
        return object;
    }
    Button* MakeButton(const std::string& name, GameObject* parent, Vector2 offset = {}) {
        auto* button = MakeImage(name, parent, offset)->AddComponent<Button>();
        // The name is captured by value because the listener runs long after this function has
        // returned; this is captured to reach the fixture's log.
        button->OnClick().AddListener([this, name] { log.push_back("click " + name); });
        return button;
    }
};

} // namespace

TEST_F(PointerEventsTest, TapReachesOnlyTheTopmostButton) {
    auto* under = MakeButton("Under", canvas, {-50, 0});
    auto* over = MakeButton("Over", canvas, {50, 0});
    // Under's centre is at x = 490, which is exactly Over's left edge, and the edge counts as
    // inside.
    EXPECT_EQ(finger.Tap(under->Owner()), &over->Owner()); // the centres overlap under the later sibling
    EXPECT_EQ(log, (Log{"click Over"}));
    log.clear();
    // Under spans x from 390 to 590 and Over starts at 490, so 400 lies on the first alone.
    finger.TapAt({400, 960}); // only the first button reaches here
    EXPECT_EQ(log, (Log{"click Under"}));
}

TEST_F(PointerEventsTest, CoveringElementTakesTheTapFromTheButton) {
    auto* button = MakeButton("Button", canvas);
    // As large as the screen and without any handler: being hit is enough to keep the tap from
    // what lies beneath.
    auto* cover = MakeImage("Cover", canvas, {}, {1080, 1920});
    EXPECT_EQ(finger.Tap(button->Owner()), cover);
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerEventsTest, CoversThatLetTouchesThrough) {
    struct Case {
        const char* name;
        // A plain function pointer suffices, as none of the lambdas captures anything.
        void (*change)(GameObject& cover, GameObject& holder);
        bool buttonClicked;
    };
    const Case cases[] = {
        {"nothing changed", [](GameObject&, GameObject&) {}, false},
        {"cover inactive", [](GameObject& cover, GameObject&) { cover.SetActive(false); }, true},
        {"holder inactive", [](GameObject&, GameObject& holder) { holder.SetActive(false); }, true},
        {"not a raycast target",
         [](GameObject& cover, GameObject&) { cover.GetComponent<Image>()->SetRaycastTarget(false); }, true},
        {"image disabled", [](GameObject& cover, GameObject&) { cover.GetComponent<Image>()->SetEnabled(false); },
         true},
        {"group lets touches through",
         [](GameObject&, GameObject& holder) { holder.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, true},
        {"group invisible but blocking",
         [](GameObject&, GameObject& holder) { holder.AddComponent<CanvasGroup>()->SetAlpha(0); }, false},
        {"group not interactable still blocks",
         [](GameObject&, GameObject& holder) { holder.AddComponent<CanvasGroup>()->SetInteractable(false); }, false},
        {"clipped away by a mask",
         [](GameObject&, GameObject& holder) {
             holder.AddComponent<RectMask2D>();
             // Moves the 300 pixel mask so that its near edge is 350 pixels from the screen's
             // centre. The cover moves along but, being 1920 tall, still lies over the button, so
             // only the clipping can let the tap through.
             holder.GetComponent<RectTransform>()->SetAnchoredPosition({0, 500});
         },
         true},
        {"shrunk to nothing",
         [](GameObject& cover, GameObject&) {
             cover.GetTransform().SetLocalScale({0, 0, 0});
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own engine and scene, so a change made by one cannot leak into the
        // next.
        Engine local;
        PointerDriver tapper{local};
        Log clicks;
        auto* root = MakeCanvas("Canvas", 0);
        auto* button = MakeImage("Button", root)->AddComponent<Button>();
        button->OnClick().AddListener([&] { clicks.push_back("click"); });
        // Created after the button and under the same parent, so it and the cover inside it lie on
        // top.
        auto* holder = RectTransform::Create("Holder", root);
        holder->GetComponent<RectTransform>()->SetSizeDelta({300, 300});
        auto* cover = MakeImage("Cover", holder, {}, {1080, 1920});
        // Applied to the finished scene just before the tap, so the change has to take effect
        // without the objects being rebuilt.
        c.change(*cover, *holder);
        tapper.Tap(button->Owner());
        EXPECT_EQ(clicks.size(), c.buttonClicked ? 1u : 0u);
    }
}

TEST_F(PointerEventsTest, SortOrderAndCanvasOrderDecideWhichCanvasIsOnTop) {
    auto* high = MakeCanvas("High", 5);
    MakeButton("OnHigh", high);
    MakeButton("OnFirst", canvas); // sort order 0, made before High
    auto* later = MakeCanvas("Later", 0);
    // All the buttons share the screen's centre, so the canvas order alone decides which one a tap
    // reaches.
    MakeButton("OnLater", later);
    finger.TapAt({540, 960});
    EXPECT_EQ(log, (Log{"click OnHigh"}));

    log.clear();
    high->GetComponent<Canvas>()->SetEnabled(false); // a disabled canvas shows and hits nothing
    finger.TapAt({540, 960});
    EXPECT_EQ(log, (Log{"click OnLater"})); // equal order: the later canvas

    log.clear();
    auto* nested = RectTransform::Create("Nested", canvas);
    auto* nestedCanvas = nested->AddComponent<Canvas>();
    MakeButton("OnNested", nested);
    finger.TapAt({540, 960});
    EXPECT_EQ(log, (Log{"click OnLater"})); // shares the order of its canvas
    log.clear();
    // With an order of its own, 1 against Later's 0, the nested canvas comes out on top although
    // its parent lies below.
    nestedCanvas->SetOverrideSorting(true);
    nestedCanvas->SetSortOrder(1);
    finger.TapAt({540, 960});
    EXPECT_EQ(log, (Log{"click OnNested"}));
}

TEST_F(PointerEventsTest, NonInteractableButtonDoesNotClick) {
    // Lies in the same place beneath the tested button and would show up in the log if a refused
    // tap fell through.
    MakeButton("Behind", canvas);
    auto* panel = RectTransform::Create("Panel", canvas);
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* button = MakeButton("Button", panel);

    button->SetInteractable(false);
    EXPECT_EQ(finger.Tap(button->Owner()), &button->Owner());
    EXPECT_TRUE(log.empty()); // not clicked, and not passed to the button behind

    button->SetInteractable(true);
    // The button itself is interactable again; now the group on its parent holds it back.
    group->SetInteractable(false);
    finger.Tap(button->Owner());
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(button->IsInteractable());

    // A group that ignores the groups above it decides for itself.
    auto* own = button->Owner().AddComponent<CanvasGroup>();
    own->SetIgnoreParentGroups(true);
    finger.Tap(button->Owner());
    EXPECT_EQ(log, (Log{"click Button"}));
    // Once it heeds its parents again, the panel's group, still not interactable, blocks the
    // button.
    own->SetIgnoreParentGroups(false);
    EXPECT_FALSE(button->IsInteractable());
}

TEST_F(PointerEventsTest, DragEventsArriveInOrderAtTheNearestHandler) {
    auto* outer = RectTransform::Create("Outer", canvas);
    // Would record the same events if they went on past the nearest handler; its name must not
    // appear in the log.
    outer->AddComponent<Recorder>(log);
    auto* list = RectTransform::Create("List", outer);
    auto* recorder = list->AddComponent<Recorder>(log);
    // Neither the item nor the cell handles events, so they have to climb two levels to reach the
    // list.
    auto* item = MakeImage("Item", RectTransform::Create("Cell", list)); // no handlers of its own

    finger.Drag(*item, *item, 1); // no movement: a tap
    EXPECT_EQ(log, (Log{"down List", "up List", "click List"}));

    log.clear();
    // 300 pixels in 3 moves are 100 each. The first already passes the threshold and gives a begin
    // and a drag, so one begin is followed by three drags.
    finger.Drag({540, 960}, {540, 1260}, 3);
    EXPECT_EQ(log, (Log{"down List", "begin List (0,100)", "drag List (0,100)", "drag List (0,100)",
                        "drag List (0,100)", "up List", "end List (540,1260)"}));
    EXPECT_EQ(recorder->pressPosition, (Vector2{540, 960}));
}

TEST_F(PointerEventsTest, MovesWithinTheDragThresholdStillClick) {
    auto* target = MakeImage("Target", canvas)->AddComponent<Recorder>(log);
    // 9 pixels in all, which stays within the default threshold, so the press still ends in a
    // click.
    finger.Drag({540, 960}, {549, 960}, 3);
    EXPECT_EQ(log, (Log{"down Target", "up Target", "click Target"}));
    log.clear();
    // With moves of 3 pixels the first stays within 5 and the second, at 6, passes it. The drag
    // begins there, which leaves two drag calls, at 6 and at 9.
    EventSystem::Current().SetDragThreshold(5);
    finger.Drag({540, 960}, {549, 960}, 3);
    EXPECT_EQ(log, (Log{"down Target", "begin Target (3,0)", "drag Target (3,0)", "drag Target (3,0)", "up Target",
                        "end Target (549,960)"}));
    EXPECT_EQ(target->pressPosition, (Vector2{540, 960}));
}

TEST_F(PointerEventsTest, DraggingAButtonInAListScrollsTheListAndReleasesTheButton) {
    auto* list = RectTransform::Create("List", canvas);
    list->AddComponent<Recorder>(log);
    auto* item = MakeImage("Item", list);
    // Takes presses but no drags, so the press and the drag go to different objects.
    item->AddComponent<PressRecorder>(log);
    // When the list takes over the drag, the item gets its pointer up at once, ahead of the begin,
    // and no click. Where one object handles both, the up waits for the release.
    finger.Drag({540, 960}, {540, 1160}, 2);
    EXPECT_EQ(log, (Log{"down Item", "up Item", "begin List (0,100)", "drag List (0,100)", "drag List (0,100)",
                        "end List (540,1160)"}));
}

TEST_F(PointerEventsTest, ReleaseOutsideGivesPointerUpButNoClick) {
    MakeImage("Target", canvas)->AddComponent<PressRecorder>(log);
    finger.Press({540, 960});
    eng.Step();
    // Well outside the target, which spans x from 440 to 640 and y from 910 to 1010. The up still
    // goes to the object that was pressed, not to what is under the finger.
    finger.MoveTo({100, 100});
    eng.Step();
    finger.Release();
    eng.Step();
    EXPECT_EQ(log, (Log{"down Target", "up Target"}));
}

TEST_F(PointerEventsTest, ClickCarriesTheTimeOfTheRelease) {
    auto* target = MakeImage("Target", canvas)->AddComponent<PressRecorder>(log);
    // Moves the clock on from its start, so a click time left at zero would not pass.
    eng.RunFrames(10);
    finger.TapAt({540, 960});
    EXPECT_FLOAT_EQ(target->lastClickTime, Time::Get().UnscaledTime());
    EXPECT_EQ(target->lastClickCount, 1);
    // A second tap soon after at the same place raises the count to 2.
    finger.TapAt({540, 960});
    EXPECT_EQ(target->lastClickCount, 2);
    // After a second's pause the taps no longer belong together, and the count starts again at 1.
    eng.RunSeconds(1);
    finger.TapAt({540, 960});
    EXPECT_EQ(target->lastClickCount, 1);
}

TEST_F(PointerEventsTest, HandlerCanEndTheDragEarly) {
    auto* target = MakeImage("Target", canvas)->AddComponent<Recorder>(log);
    target->stopDragOnBegin = true;
    // Cancelling the drag does not turn the gesture back into a click: only the up follows.
    finger.Drag({540, 960}, {540, 1260}, 3);
    EXPECT_EQ(log, (Log{"down Target", "begin Target (0,100)", "up Target"}));
}

TEST_F(PointerEventsTest, PressedObjectDestroyedDuringThePressGetsNoMore) {
    auto* target = MakeImage("Target", canvas);
    target->AddComponent<PressRecorder>(log);
    finger.Press({540, 960});
    eng.Step();
    GameObject::Destroy(target);
    // Lets the destruction take effect while the finger is still down, so the release finds the
    // pressed object gone.
    eng.Step();
    finger.Release();
    eng.Step();
    EXPECT_EQ(log, (Log{"down Target"}));
}

TEST_F(PointerEventsTest, TwoFingersPressTwoButtons) {
    MakeButton("Left", canvas, {-300, 0});
    MakeButton("Right", canvas, {300, 0});
    // A second pointer with its own index, independent of the fixture's finger.
    PointerDriver second{eng, 1};
    finger.Press({240, 960});
    second.Press({840, 960});
    eng.Step();
    // Released first, so Right clicks first although Left was pressed before it. The buttons are
    // centred at 540 - 300 = 240 and 540 + 300 = 840.
    second.Release();
    eng.Step();
    finger.Release();
    eng.Step();
    EXPECT_EQ(log, (Log{"click Right", "click Left"}));
}

TEST_F(PointerEventsTest, OtherRaycastersRankByPriority) {
    // A stand-in for the 2D world's sprites: hits `target` everywhere with the given priority.
    struct WorldRaycaster : IPointerRaycaster {
        WorldRaycaster(GameObject* t, int p) : target(t), priority(p) {}
        GameObject* target;
        int priority;
        void Raycast(Vector2 screen, std::vector<RaycastResult>& hits) const override {
            hits.push_back({target, screen, priority, 0, 0});
        }
    };
    auto* sprite = GameObject::Create("Sprite");
    sprite->AddComponent<PressRecorder>(log);
    MakeButton("Button", canvas);
    // The negative priority ranks the sprite below the UI, so the button takes the tap where both
    // are hit.
    WorldRaycaster world{sprite, -1};
    auto& events = EventSystem::Current();
    events.AddRaycaster(world);
    finger.TapAt({540, 960});
    // Here the sprite is the sole hit and gets the full press and click, though it is no UI
    // element.
    finger.TapAt({10, 10}); // no UI there
    EXPECT_EQ(log, (Log{"click Button", "down Sprite", "up Sprite", "click Sprite"}));
    // Lists the sprite's hit along with the button's, although only the button received the tap.
    EXPECT_EQ(events.RaycastAll({540, 960}).size(), 2u);
    // The raycaster is a local variable, so it is taken out before it goes out of scope.
    events.RemoveRaycaster(world);
    EXPECT_EQ(events.RaycastAll({10, 10}).size(), 0u);
}
