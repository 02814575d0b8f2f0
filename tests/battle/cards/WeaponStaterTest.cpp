/*
 * Plays cards through their drag component as a pointer would, in a battle brought to the
 * preparing phase. A drop that is accepted must change several things together: the weapon on the
 * mount or the bomb slot, the card's used state and visibility, the mana and the fold signal. A
 * refused drop must leave them as they were, also when making the weapon throws. The derived
 * fixtures run the same set-up with broken weapon templates or with the tutorial not yet done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "CardBarWorld.h"
#include "battle/VorrelStatsHandler.h"
#include "battle/WeaponEquipingHandler.h"
#include "battle/cards/WeaponStater.h"
#include "battle/fasteners/Fastener.h"
#include "core/Signals.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Transform.h"

using namespace App::Battle;
using App::SetupsScript::WeaponActionType;
using App::SetupsScript::WeaponType;

namespace {

class WeaponStaterTest : public ::testing::Test {
protected:
    // The deck has just four cards, so the opening hand holds them all whatever the shuffle, and
    // tests can ask for a kind without refilling. The two blasters allow a second drop of the same
    // kind, and the two different bombs test the shared bomb slot.
    explicit WeaponStaterTest(bool tutorialDone = true, const std::set<WeaponType>& broken = {})
        : world({WeaponType::BLASTER, WeaponType::BOMB_ILLNESS, WeaponType::MINA_BOMB, WeaponType::BLASTER},
                tutorialDone, 12345, broken) {}

    void SetUp() override {
        auto& battle = world.battle.Start();
        // The drags work only once the preparing phase has enabled them, so set-up fails here if
        // the battle never reaches it.
        ASSERT_TRUE(world.battle.RunUntil(
            [&] { return dynamic_cast<PlayerPreparingState*>(battle.StateMachine()->ActiveState()) != nullptr; }));
        world.battle.engine.Step(); // the cards' drags, enabled for the preparation, start
        // Mana is set in two places: the stats are what a played card spends from, and the signal
        // is what the cards hear to know whether they can be paid for.
        Stats().CurrentManaPoint(10);
        world.battle.bus.Fire(App::Signals::ManaChangedSignal{true, 10});
    }

    VorrelStatsHandler& Stats() { return *world.battle.Player().GetVorrelInfo().StatsHandler; }
    WeaponEquipingHandler& Equipping() { return *world.battle.Player().GetVorrelInfo().EquipingHandler.Get(); }
    ::Card& CardOf(WeaponType kind) {
        // Used cards are passed over, so asking for a blaster again after playing one gives the
        // other. A missing card throws, because the result is a reference and cannot be null.
        for (auto* card : world.Hand().GetCards())
            if (card->GetCardInfo()->GetCardType() == static_cast<int>(kind) &&
                !card->CardStateHandlerProperty()->IsUsed())
                return *card;
        throw std::logic_error("no such card in the hand");
    }
    static WeaponStater& DragOf(::Card& card) { return *dynamic_cast<WeaponStater*>(card.drag); }
    // Keeps the handler's order, so the first entry is the mount a lifted card should take.
    std::vector<Fastener*> LongMounts() {
        std::vector<Fastener*> mounts;
        for (auto* mount : world.battle.Player().GetVorrelInfo().BathFastenersHandler->GetFasteners())
            if (mount->GetActionType() == WeaponActionType::ATTACK_LONG_DISTANCE)
                mounts.push_back(dynamic_cast<Fastener*>(mount));
        return mounts;
    }
    // Picks the card's picture up, moves it to the world point and lets it go.
    void DropAt(::Card& card, engine::Vector3 at) {
        // The calls follow the order of a real drag. Setting the position directly replaces the
        // pointer's movement, and the drop is decided on release from where the picture then is.
        auto& drag = DragOf(card);
        engine::PointerEventData pointer;
        drag.OnPointerDown(pointer);
        drag.OnBeginDrag(pointer);
        drag.GetTransform().SetPosition(at);
        drag.OnPointerUp(pointer);
    }
    engine::Vector3 RestingPlace(::Card& card) { return DragOf(card).GetTransform().Position(); }

    CardBarTest::World world;
};

TEST_F(WeaponStaterTest, AReleaseWithinOneUnitOfAFreeMountEquipsAndFurtherAwayInTheCardBarFliesBack) {
    struct Case {
        float distance;
        bool equips;
    };
    // (Exactly 1 is the rules' own test: through the canvas's transforms a world point is not exact.)
    for (const Case& c : {Case{1.01f, false}, Case{0.99f, true}}) {
        // The refused distance comes first: that drop leaves the card in the hand and the mount
        // free, so the second pass can use both again. In the other order the blaster would
        // already be used.
        auto& card = CardOf(WeaponType::BLASTER);
        const auto rest = RestingPlace(card);
        // A mount beside the card bar, so that only the distance decides (the picture is not lifted).
        auto* mount = LongMounts().front();
        mount->GetTransform().SetPosition(rest + engine::Vector3{c.distance, 0, 0});
        // The other mounts move 50 units away, so none of them can take the card in place of the
        // one being tested.
        for (auto* other : LongMounts())
            if (other != mount) other->GetTransform().SetPosition(rest + engine::Vector3{50, 0, 0});
        std::vector<int> folded;
        auto heard = world.battle.bus.Subscribe<App::Signals::FoldCardSignal>(
            [&](const App::Signals::FoldCardSignal& signal) { folded.push_back(signal.CardInfo->GetCardType()); });

        DropAt(card, rest);
        EXPECT_EQ(mount->GetCurrentEquipment() != nullptr, c.equips) << c.distance;
        EXPECT_EQ(card.CardStateHandlerProperty()->IsUsed(), c.equips) << c.distance;
        EXPECT_EQ(card.Owner().ActiveSelf(), !c.equips) << c.distance;
        EXPECT_EQ(folded.size(), c.equips ? 1u : 0u) << c.distance;
        EXPECT_EQ(Stats().CurrentManaPoint(), c.equips ? 10 - world.Weapons().Require(WeaponType::BLASTER).Mana : 10);
        // The handler holds a reference to this pass's list, so it must be removed before the list
        // goes out of scope.
        world.battle.bus.Unsubscribe(heard);
    }
}

TEST_F(WeaponStaterTest, ALiftedCardTakesTheFirstFreeMountAndFliesBackWhenNoneIsLeft) {
    auto& first = CardOf(WeaponType::BLASTER);
    DropAt(first, RestingPlace(first) + engine::Vector3{30, 3, 0}); // far above the bar, far from every mount
    EXPECT_NE(LongMounts()[0]->GetCurrentEquipment(), nullptr);
    // The mount that took the first card is blocked as well, which does no harm as it was not free
    // anyway. No free mount is left for the second card.
    for (auto* mount : LongMounts()) mount->BlockFastener();
    auto& second = CardOf(WeaponType::BLASTER);
    DropAt(second, RestingPlace(second) + engine::Vector3{30, 3, 0});
    EXPECT_FALSE(second.CardStateHandlerProperty()->IsUsed());
}

TEST_F(WeaponStaterTest, ACardThatCannotBePaidForFliesBackEvenOnAFreeMount) {
    // Only the signal changes. The stats keep the 10 from the set-up, so the refusal comes from
    // what the card last heard.
    world.battle.bus.Fire(App::Signals::ManaChangedSignal{true, 0});
    auto& card = CardOf(WeaponType::BLASTER);
    DropAt(card, LongMounts().front()->GetTransform().Position());
    EXPECT_TRUE(LongMounts().front()->IsFreeFastener(WeaponType::NONE));
    EXPECT_FALSE(card.CardStateHandlerProperty()->IsUsed());
}

TEST_F(WeaponStaterTest, ABombIsThrownAtTheEnemysBathAndASecondOneInThePhaseFliesBack) {
    const auto enemyBath = Equipping().GetFastenerByWeaponActionType(WeaponActionType::ONE_ACTION_BOMB);
    auto& bomb = CardOf(WeaponType::BOMB_ILLNESS);
    DropAt(bomb, enemyBath);
    EXPECT_TRUE(bomb.CardStateHandlerProperty()->IsUsed());
    EXPECT_TRUE(Equipping().IsBombEquipped());
    // A different kind of bomb, so the refusal shows that the slot is shared by all bombs and not
    // kept per kind.
    auto& mine = CardOf(WeaponType::MINA_BOMB);
    DropAt(mine, enemyBath);
    EXPECT_FALSE(mine.CardStateHandlerProperty()->IsUsed()) << "one bomb per preparing phase";
}

// The blaster's and the illness bomb's weapons cannot be made (their templates throw).
class WeaponStaterBrokenWeaponTest : public WeaponStaterTest {
protected:
    WeaponStaterBrokenWeaponTest() : WeaponStaterTest(true, {WeaponType::BLASTER, WeaponType::BOMB_ILLNESS}) {}
};

TEST_F(WeaponStaterBrokenWeaponTest, ACardWhoseWeaponCannotBeMadeStaysInTheHandAndTheErrorIsLogged) {
    const auto enemyBath = Equipping().GetFastenerByWeaponActionType(WeaponActionType::ONE_ACTION_BOMB);
    // The two cards take different routes, one onto a mount and one to the enemy's bath, and both
    // must undo a failed weapon in the same way.
    for (auto [kind, at] : {std::pair{WeaponType::BLASTER, LongMounts().front()->GetTransform().Position()},
                            std::pair{WeaponType::BOMB_ILLNESS, enemyBath}}) {
        SCOPED_TRACE(engine::EnumName(kind));
        // Made anew on each pass, so the error found below belongs to this card and not to the one
        // before.
        engine::Log::Capture log;
        auto& card = CardOf(kind);
        const int place = card.Owner().SiblingIndex();
        EXPECT_NO_THROW(DropAt(card, at)) << "a refused card must not break the frame";
        EXPECT_TRUE(card.Owner().ActiveSelf());
        EXPECT_FALSE(card.CardStateHandlerProperty()->IsUsed());
        EXPECT_EQ(card.Owner().SiblingIndex(), place) << "the card keeps its place in the hand";
        EXPECT_EQ(Stats().CurrentManaPoint(), 10);
        EXPECT_FALSE(Equipping().IsBombEquipped());
        // The mount must be free again after the failure; one left half filled would refuse the
        // next card.
        for (auto* mount : LongMounts()) EXPECT_TRUE(mount->IsFreeFastener(WeaponType::NONE));
        const auto entries = log.Entries();
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [&](const engine::LogEntry& entry) {
            return entry.type == engine::LogType::Error && entry.text.find(engine::EnumName(kind)) != std::string::npos;
        })) << "the refusal is logged as an error naming the card";
        // Destruction takes effect with the frame, so a card wrongly marked for it would show only
        // after a step.
        world.battle.engine.Step();
        EXPECT_FALSE(card.Owner().IsDestroyed());
    }
    // A working card still plays, and the next refill deals the refused cards no second time.
    auto& mine = CardOf(WeaponType::MINA_BOMB);
    DropAt(mine, enemyBath);
    EXPECT_TRUE(mine.CardStateHandlerProperty()->IsUsed());
    // The draw pile is empty in a deck of four, so this refill deals from the fold pile, which
    // should hold only the mine. A refused card put there by mistake could appear twice in the
    // hand.
    world.Hand().AddNextCard();
    auto kinds = world.UnplayedKinds();
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds,
              (std::vector{WeaponType::BLASTER, WeaponType::BLASTER, WeaponType::BOMB_ILLNESS, WeaponType::MINA_BOMB}));
}

class WeaponStaterTutorialTest : public WeaponStaterTest {
protected:
    WeaponStaterTutorialTest() : WeaponStaterTest(false) {}
};

TEST_F(WeaponStaterTutorialTest, PlayingACardCompletesTheStepOnlyDuringTheBattleTutorial) {
    int completed = 0;
    auto heard = world.battle.bus.Subscribe<App::Signals::CompleteTutorialSignal>([&] { ++completed; });
    // Set after the set-up, just before the drop, so the step is read when the card is played and
    // not when the battle starts.
    world.battle.data.SetTutorialCurrentStep(App::Tutorial::TutorialStepType::SHOOT_POINTER);
    auto& first = CardOf(WeaponType::BLASTER);
    DropAt(first, LongMounts()[0]->GetTransform().Position());
    EXPECT_EQ(completed, 1);
    world.battle.data.SetTutorialCurrentStep(App::Tutorial::TutorialStepType::AFTER_WIN);
    auto& second = CardOf(WeaponType::BLASTER);
    // The first mount already holds a weapon, so the second card needs the next one. It must still
    // be played, which shows that the step affects only the signal.
    DropAt(second, LongMounts()[1]->GetTransform().Position());
    EXPECT_TRUE(second.CardStateHandlerProperty()->IsUsed());
    EXPECT_EQ(completed, 1) << "after the battle tutorial a played card completes nothing";
    world.battle.bus.Unsubscribe(heard);
}

} // namespace
