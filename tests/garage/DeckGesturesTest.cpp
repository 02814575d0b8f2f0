/*
 * Plays touch gestures on cards and checks what reaches the deck and the collection. A
 * PointerDriver presses, moves and lifts, and an engine step after the action lets the widgets
 * handle it. The finger's positions are in pixels, 100 to one world unit, while the drop limits
 * are in units. The tests watch the two card lists, a counter for the list update signal and a
 * counter for the completion action. The first fixture covers list items that are dragged
 * themselves; CloneDrag extends it for cards that stay in place and drag a copy.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GarageWorld.h"
#include "core/Signals.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerDriver.h"
#include "garage/card/Card.h"
#include "garage/deck/DeckCard.h"
#include "garage/deck/DeckUtils.h"
#include "garage/deck/DragCardsBeforeBattle.h"
#include "ui/lists/RecycleListView.h"

using namespace GarageTest;

namespace {

constexpr engine::Vector2 CENTRE{540, 960}; // the screen's centre, where the cell sits

// A list as the dialog lays it out: Canvas / Dialog / List (its canvas group) / Content / Cell / item.
struct Gestures : ::testing::Test {
    World world;
    // Each nested panel names an earlier one as its parent, so the order of these members builds
    // the tree. The depth matters too: a lifted card goes three levels above its cell, which is
    // this dialog.
    engine::GameObject* dialog = world.Panel("Dialog");
    engine::GameObject* list = world.Panel("List", dialog);
    engine::CanvasGroup* listGroup = list->AddComponent<engine::CanvasGroup>();
    engine::GameObject* content = world.Panel("Content", list);
    Library::Lists::RecycleListView* contentList = content->AddComponent<Library::Lists::RecycleListView>(); // scrolled
    engine::GameObject* cell = world.Panel("Cell", content);
    engine::GameObject* deckTarget = world.Panel("DeckTarget");
    engine::PointerDriver finger{world.engine};
    int updates = 0;

    void SetUp() override {
        world.bus.Subscribe<App::Signals::UpdateItemsInListSignal>([this] { ++updates; });
        // Three equal cards that differ by ID let a test tell whether the dragged record or a
        // look-alike was moved. With the next line, the collection starts with three cards and the
        // deck with one.
        for (int i = 0; i < 3; ++i) world.AddCard(world.Collection(), WeaponType::BRUSH, 1);
        world.AddCard(world.Deck(), WeaponType::PADDLE, 2);
        world.Store();
    }

    // The item carries a new BattleCardInfo built from the collection's record, so the two are
    // different objects for one card and the tests match them by ID.
    DeckCard& CollectionItem(int index = 0) {
        auto* item = world.container.Instantiate<DeckCard>(App::Garage::DECK_CARD_TEMPLATE, cell);
        item->GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}); // centred in its cell
        // The flag after the target tells the side: false for an item of the collection, true for
        // one of the deck.
        item->Setup(world.Weapons(),
                    std::make_shared<BattleCardInfo>(static_cast<const ICardInfo&>(*world.Collection()[index])),
                    &deckTarget->GetTransform(), false, [this] { ++completed; });
        world.engine.Step();
        return *item;
    }
    // Press at the centre, one move by `movement`, then `more` further, release.
    void Swipe(engine::Vector2 movement, engine::Vector2 more = {}) {
        finger.Press(CENTRE);
        world.engine.Step();
        finger.MoveTo(CENTRE + movement);
        world.engine.Step();
        // The second leg lets the first movement settle the kind of gesture while the total
        // distance decides the drop.
        if (more != engine::Vector2{}) {
            finger.MoveTo(CENTRE + movement + more);
            world.engine.Step();
        }
        finger.Release();
        world.engine.Step();
    }
    // 0 degrees points right and 90 up: 45 degrees at length 40 gives about (28.3, 28.3).
    static engine::Vector2 AtAngle(float degrees, float length) {
        const float radians = degrees * engine::DEG_TO_RAD;
        return {std::cos(radians) * length, std::sin(radians) * length};
    }

    int completed = 0;
};

// Flat movements lift the card and steep ones scroll the list: 0, 45 and 140 degrees drag, 60 and
// 100 scroll.
TEST_F(Gestures, TheFirstMovementTellsACardDragFromAScroll) {
    auto& item = CollectionItem();
    struct Case {
        float angle;
        bool cardDrag;
    };
    for (const Case c : {Case{45, true}, Case{60, false}, Case{140, true}, Case{100, false}, Case{0, true}}) {
        finger.Press(CENTRE);
        world.engine.Step();
        // Read again for each case, since an earlier scroll may have left the list elsewhere.
        const float contentY = content->GetTransform().Position().y;
        finger.MoveTo(CENTRE + AtAngle(c.angle, 40));
        world.engine.Step();
        // A lifted card leaves its cell for a parent higher up, so the parent tells whether a drag
        // began. During a scroll the list's group stops blocking raycasts, and the release has to
        // restore that.
        EXPECT_EQ(item.Owner().Parent() != cell, c.cardDrag) << c.angle << " degrees";
        EXPECT_EQ(listGroup->BlocksRaycasts(), c.cardDrag) << c.angle << " degrees";
        if (!c.cardDrag) {
            EXPECT_NE(content->GetTransform().Position().y, contentY) << "a scroll moves the list";
        }
        finger.Release();
        world.engine.Step();
        EXPECT_EQ(item.Owner().Parent(), cell) << "back in its cell";
        EXPECT_TRUE(listGroup->BlocksRaycasts());
    }
    EXPECT_EQ(world.Deck().size(), 1u) << "40 pixels is not far enough to move a card";
}

TEST_F(Gestures, ACardReleasedFarEnoughMovesToTheDeck) {
    auto& item = CollectionItem(1);
    const int id = item.GetCardInfo()->GetId();
    const engine::Vector3 start = item.GetTransform().Position();
    // The limit lies between 1.29 and 1.31 units. The shorter drag must leave no trace: position,
    // deck size and update count stay as they were.
    Swipe({129, 0}); // 1.29 units
    EXPECT_EQ(world.Deck().size(), 1u);
    EXPECT_EQ(item.GetTransform().Position(), start);
    EXPECT_EQ(updates, 0);
    Swipe({131, 0}); // 1.31 units
    ASSERT_EQ(world.Deck().size(), 2u);
    EXPECT_EQ(world.Deck()[1]->ID, id) << "the dragged card itself, not the first equal one";
    EXPECT_EQ(world.Collection().size(), 2u);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(updates, 1);
}

TEST_F(Gestures, TwoQuickTapsMoveTheCard) {
    auto& item = CollectionItem();
    // The longest gap of a double tap lies between 0.74 and 0.76 s. The slow pair comes first
    // because it must leave the card in place for the quick one.
    finger.DoubleTap(item.Owner(), 0.76f);
    EXPECT_EQ(world.Deck().size(), 1u) << "0.76 s apart is too slow";
    finger.DoubleTap(item.Owner(), 0.74f);
    EXPECT_EQ(world.Deck().size(), 2u);
}

TEST_F(Gestures, ACardMovedByADragNeedsTwoNewTaps) {
    auto& item = CollectionItem();
    // Longer than the gap of a double tap, so the next tap counts as the first of a pair.
    world.engine.RunSeconds(1);
    finger.Tap(item.Owner());
    world.engine.RunSeconds(0.25f);
    Swipe({200, 0});
    ASSERT_EQ(world.Deck().size(), 2u);
    // The widget is set up again for another card. The tap before the drag is still recent, so the
    // move must have made the widget forget it, or the single tap below would complete a pair.
    item.Setup(world.Weapons(), std::make_shared<BattleCardInfo>(static_cast<const ICardInfo&>(*world.Collection()[0])),
               &deckTarget->GetTransform(), false, {});
    finger.Tap(item.Owner());
    EXPECT_EQ(world.Deck().size(), 2u) << "one tap after the move is not a double tap";
}

// The way back from the deck: the record returns to the collection, 3 + 1 = 4, and the update
// signal goes out, but the action passed to Setup is not run.
TEST_F(Gestures, ADeckCardMovesBackWithoutTheAction) {
    auto* item = world.container.Instantiate<DeckCard>(App::Garage::DECK_CARD_TEMPLATE, cell);
    item->Setup(world.Weapons(), std::make_shared<BattleCardInfo>(static_cast<const ICardInfo&>(*world.Deck()[0])),
                &deckTarget->GetTransform(), true, [this] { ++completed; });
    world.engine.Step();
    finger.DoubleTap(item->Owner(), 0.3f);
    EXPECT_TRUE(world.Deck().empty());
    EXPECT_EQ(world.Collection().size(), 4u);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(updates, 1);
}

TEST_F(Gestures, ASecondFingerEndsTheDragAsALiftWould) {
    auto& item = CollectionItem();
    engine::PointerDriver second(world.engine, 1);
    finger.Press(CENTRE);
    world.engine.Step();
    finger.MoveTo(CENTRE + engine::Vector2{200, 0});
    world.engine.Step();
    // Lands away from the card. The touch alone ends the first finger's drag where it stands, 200
    // pixels or 2 units from the start and so beyond the drop limit.
    second.Press({100, 100});
    world.engine.Step();
    finger.MoveTo(CENTRE + engine::Vector2{400, 0});
    world.engine.Step();
    EXPECT_EQ(world.Deck().size(), 2u) << "released 2 units away: moved";
    EXPECT_EQ(item.Owner().Parent(), cell);
    finger.MoveTo(CENTRE + engine::Vector2{500, 0});
    world.engine.Step();
    finger.Release();
    second.Release();
    world.engine.Step();
    EXPECT_EQ(world.Deck().size(), 2u) << "the rest of the gesture does nothing";
}

// For these cards the directions are swapped: an up or down movement drags, and a flat one is left
// to the list. What moves is a clone, while the card keeps its cell and fades to half.
struct CloneDrag : Gestures {
    Card* card = nullptr;
    DragCardsBeforeBattle* drag = nullptr;

    void SetUp() override {
        // Has to run first: it fills the collection, from which the card below takes index 2.
        Gestures::SetUp();
        deckTarget->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 500}); // 5 units up
        card = world.container.Instantiate<Card>(App::Garage::CARD_TEMPLATE, cell);
        card->Setup(std::make_shared<CardInfo>(static_cast<const ICardInfo&>(*world.Collection()[2])));
        card->SetDrag(true, &deckTarget->GetTransform(), [this] { ++completed; });
        drag = card->GetComponent<DragCardsBeforeBattle>();
        world.engine.Step();
    }
    // Adds cards up to the size and takes none away, so successive calls need rising sizes.
    void FillDeckTo(int size) {
        while (static_cast<int>(world.Deck().size()) < size) world.AddCard(world.Deck(), WeaponType::BLASTER, 1);
        world.Store();
    }
    float CardAlpha() const { return card->GetComponent<engine::Image>()->GetColor().a; }
};

TEST_F(CloneDrag, ACloneDroppedNearTheDeckAddsTheCard) {
    // Leaves one free place, so the drop brings the deck to 50, the size at which the next test
    // sees a drop refused.
    FillDeckTo(49);
    const int id = world.Collection()[2]->ID;
    finger.Press(CENTRE);
    world.engine.Step();
    finger.MoveTo(CENTRE + engine::Vector2{0, 100});
    world.engine.Step();
    // Fatal, because the checks below dereference the clone.
    ASSERT_NE(drag->Clone(), nullptr);
    EXPECT_EQ(card->Owner().Parent(), cell) << "the card itself stays";
    // The product is negative when one of the two is flipped in x and the other is not, whichever
    // carries the minus.
    EXPECT_LT(card->GetTransform().LocalScale().x * drag->Clone()->GetTransform().LocalScale().x, 0) << "mirrored";
    finger.MoveTo(CENTRE + engine::Vector2{0, 210}); // the clone 2.9 units from the target
    world.engine.Step();
    // Gives the card time to fade before its alpha is read.
    world.engine.RunSeconds(0.3f);
    EXPECT_NEAR(CardAlpha(), 0.5f, 1e-5);
    finger.Release();
    world.engine.Step();
    ASSERT_EQ(world.Deck().size(), 50u);
    EXPECT_EQ(world.Deck().back()->ID, id);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(drag->Clone(), nullptr);
}

TEST_F(CloneDrag, AFullDeckOrAFarDropPutsTheCloneBack) {
    for (float up : {150.0f, 210.0f}) {
        // Each pass has a single reason to refuse the drop. At 150 pixels the clone is 5 - 1.5 =
        // 3.5 units from the target, with a place free in the deck; at 210 it is 2.9 units away,
        // near enough, but the deck holds 50.
        FillDeckTo(up == 150 ? 49 : 50); // 3.5 units away, or a full deck
        Swipe({0, 100}, {0, up - 100});
        world.engine.RunSeconds(0.3f);
        EXPECT_EQ(world.Collection().size(), 3u) << up;
        EXPECT_EQ(drag->Clone(), nullptr);
        EXPECT_FLOAT_EQ(CardAlpha(), 1) << up;
    }
    EXPECT_EQ(completed, 0);
}

TEST_F(CloneDrag, OnlyAnUpOrDownMovementMakesAClone) {
    int fades = 0;
    // Counts the signals with Value 0. The four gestures below must send four in all, though two
    // of them make no clone.
    world.bus.Subscribe<App::Signals::FadeTutorPointerSignal>([&](const auto& signal) { fades += signal.Value == 0; });
    // The limits lie 15 degrees off the horizontal on both sides, and each is tried a tenth of a
    // degree to either side.
    for (float angle : {14.9f, 165.1f, 15.1f, 164.9f}) {
        finger.Press(CENTRE);
        world.engine.Step();
        finger.MoveTo(CENTRE + AtAngle(angle, 40));
        world.engine.Step();
        const bool clone = drag->Clone() != nullptr;
        EXPECT_EQ(clone, angle > 15 && angle < 165) << angle;
        EXPECT_EQ(listGroup->BlocksRaycasts(), clone) << angle;
        finger.Release();
        world.engine.Step();
    }
    EXPECT_EQ(fades, 4);
}

TEST_F(Gestures, ACardTouchedAtItsCornerKeepsThatCornerUnderTheFinger) {
    world.canvas->GetTransform().SetLocalPosition({0, 0, -10}); // the camera's plane away from depth 0
    auto& item = CollectionItem();
    const engine::Vector3 start = item.GetTransform().Position();
    // Off the centre on purpose: a card that jumped to put its centre under the finger would end
    // 0.7 units too far left and 1 unit too low.
    const engine::Vector2 corner = CENTRE + engine::Vector2{-70, -100};
    finger.Press(corner);
    world.engine.Step();
    // The flat first movement makes this a card drag; the next one may then also go upwards.
    finger.MoveTo(corner + engine::Vector2{100, 0});
    world.engine.Step();
    finger.MoveTo(corner + engine::Vector2{300, 50});
    world.engine.Step();
    // Read while the finger is still down, because 3 units is beyond the drop limit and the
    // release would complete a move.
    const engine::Vector3 now = item.GetTransform().Position();
    EXPECT_NEAR(now.x, start.x + 3, 1e-4);
    EXPECT_NEAR(now.y, start.y + 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(now.z, start.z);
    finger.Release();
    world.engine.Step();
}

TEST_F(Gestures, ABlockedCardStaysPutButTheLiftIsFoundSafely) {
    auto& item = CollectionItem();
    EXPECT_EQ(item.ParentWhileDragging(), dialog) << "three levels above the cell";
    // This cell hangs too close to the root for a parent three levels up, so the lift falls back
    // to the canvas.
    auto* shallow = world.container.Instantiate<Card>(App::Garage::CARD_TEMPLATE, world.Panel("LoneCell"));
    shallow->Setup(std::make_shared<CardInfo>(static_cast<const ICardInfo&>(*world.Collection()[0])));
    shallow->SetDrag(true, &deckTarget->GetTransform(), {});
    world.engine.Step();
    EXPECT_EQ(shallow->drag->ParentWhileDragging(), world.canvas) << "too shallow: the root canvas";

    // Blocks the drag. The movement below goes straight up, which makes a clone of an unblocked
    // card, so the missing clone is due to the block.
    shallow->Interactable(true);
    const engine::Vector3 start = shallow->GetTransform().Position();
    finger.Press(engine::PointerDriver::CenterOf(shallow->Owner()));
    world.engine.Step();
    finger.MoveTo(engine::PointerDriver::CenterOf(shallow->Owner()) + engine::Vector2{0, 300});
    world.engine.Step();
    EXPECT_EQ(shallow->GetTransform().Position(), start);
    EXPECT_EQ(shallow->GetComponent<DragCardsBeforeBattle>()->Clone(), nullptr) << "a blocked card makes no clone";
    finger.Release();
    world.engine.Step();
}

} // namespace
