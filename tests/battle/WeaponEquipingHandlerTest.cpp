/*
 * Plays cards onto a fighter's bath and follows what they cost, what they add and how they leave
 * again. Equipping goes through the fighter's equipping handler, which charges mana, raises the
 * stats and puts the item either on a mount or in the bath's single pending slot; the remover or a
 * replacement later undoes that. Tests set the mana first and read the stats before equipping, so
 * costs and gains show as differences. Objects are destroyed at the next engine step, which is why
 * checks that a widget or item is gone come after one.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "BattleTestWorld.h"
#include "battle/VorrelStatsHandler.h"
#include "battle/WeaponEquipingHandler.h"
#include "battle/WeaponRemover.h"
#include "battle/equipment/EquipmentBase.h"
#include "battle/fasteners/Fastener.h"
#include "core/CardInfo.h"
#include "engine/container/Scopes.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "garage/CardCharactaristicsUtils.h"
#include "garage/CardsBorderSetup.h"
#include "garage/GarageTemplates.h"
#include "garage/card/Card.h"
#include "garage/card/CardStateHandler.h"
#include "ui/UiTemplates.h"
#include "ui/audio/AudioMixerController.h"
#include "ui/audio/SoundPlayer.h"

using namespace App::Battle;
using App::SetupsScript::WeaponActionType;
using App::SetupsScript::WeaponType;

namespace {

// An item that does nothing but keep its kind and stage.
struct PlainItem : EquipmentBase {};

// The action type is read from the data attached to the enum value, so a card's kind and type
// cannot disagree.
std::shared_ptr<ICardInfo> CardOf(WeaponType kind, int level = 1) {
    auto card = std::make_shared<App::Cards::CardInfo>();
    card->WeaponType = kind;
    card->Level = level;
    card->type = Library::Utils::ReflectionUtils::GetAttribute<App::SetupsScript::WeaponData>(kind)->ActionType();
    return card;
}

// How a kind's weapon template fails to make its weapon.
enum class Broken { NO, THROWS, NO_EQUIPMENT };

class WeaponEquipingHandlerTest : public ::testing::Test {
protected:
    // The set-up sits in the constructor and not in SetUp so that a derived fixture can hand in
    // the kinds whose templates should fail before anything is registered.
    explicit WeaponEquipingHandlerTest(std::map<WeaponType, Broken> broken = {}) {
        auto& templates = engine::Templates::Get();
        for (auto kind : {WeaponType::BLASTER, WeaponType::UMBRELLA, WeaponType::TUBE, WeaponType::BOMB_ILLNESS,
                          WeaponType::MINA_BOMB}) {
            const auto& name = Weapons().Require(kind).WeaponObject;
            // A name that is already registered keeps its template, so the map decides only for
            // the names registered in this loop.
            if (templates.IsRegistered(name)) continue;
            const Broken how = broken.count(kind) ? broken[kind] : Broken::NO;
            // Kind and failure are captured by value because the template runs long after this
            // loop has ended.
            templates.Register(name, [kind, how](engine::GameObject& root, const nlohmann::json&) {
                if (how == Broken::THROWS) throw std::runtime_error("a broken weapon template");
                // NO_EQUIPMENT passes both checks, which leaves an object without any equipment
                // component on it.
                if (how == Broken::NO) root.AddComponent<PlainItem>()->type = kind;
            });
        }
        engine::Scopes::Project().BindInstance(world.bus); // the scene scope the mounts make items in
        Library::RegisterUiTemplates(templates);
        App::Garage::RegisterCardTemplates(templates);
        // The world binds the mixer and the sound player.
        world.container.BindInstance(engine::Settings::Load<App::SetupsScript::BathSetup>());
        world.container.BindInstance(Weapons());
        world.container.BindInstance(engine::Settings::Load<App::SetupsScript::CardsBorderSetup>());
        // Templates and bindings have to be complete by now, since the start builds the baths and
        // their handlers out of them.
        world.Start();
        world.engine.Step();
    }

    static const App::SetupsScript::WeaponSetup& Weapons() {
        return engine::Settings::Load<App::SetupsScript::WeaponSetup>();
    }

    // A card widget in the hand showing the card.
    ::Card& Widget(const std::shared_ptr<ICardInfo>& card) {
        // Created for the first widget and shared by the later ones.
        if (!hand) hand = engine::GameObject::Create("Hand");
        auto* widget = world.container.Instantiate<::Card>(App::Garage::CARD_TEMPLATE, hand);
        widget->Setup(card);
        return *widget;
    }

    WeaponEquipingHandler& Equipping(VorrelController& fighter) {
        return *fighter.GetVorrelInfo().EquipingHandler.Get();
    }
    VorrelStatsHandler& Stats(VorrelController& fighter) { return *fighter.GetVorrelInfo().StatsHandler; }
    BathFastenersHandler& Hub(VorrelController& fighter) { return *fighter.GetVorrelInfo().BathFastenersHandler.Get(); }
    // Throws when no mount matches, so callers can use the reference without checking it. The
    // mount found must be a Fastener, because the tests set its round counter and read its card
    // directly.
    Fastener& FirstMount(VorrelController& fighter, WeaponActionType type) {
        for (auto* mount : Hub(fighter).GetFasteners())
            if (mount->GetActionType() == type) return *dynamic_cast<Fastener*>(mount);
        throw std::logic_error("the bath has no such mount");
    }
    // Plays the card from its widget onto the first mount of its action type (none for bath items).
    void Equip(VorrelController& fighter, ::Card& widget, bool onMount = true) {
        const auto& card = widget.GetCardInfo();
        // The mount is derived from the card's own kind, so a test cannot put a card on a mount of
        // the wrong type by mistake.
        IFastener* target =
            onMount ? &FirstMount(fighter, Weapons().GetWeaponActionType(static_cast<WeaponType>(card->GetCardType())))
                    : nullptr;
        Equipping(fighter).EquipWeapon(card, &widget, target, card->GetLevel());
    }
    int Attack(WeaponType kind, int level) {
        return App::SetupsScript::CardCharactaristicsUtils().GetAttackValueByLevel(level, kind);
    }

    BattleTest::World world;
    engine::GameObject* hand = nullptr;
};

TEST_F(WeaponEquipingHandlerTest, AMountItemIsChargedAndMountedAndLeavesOnceItsRoundsAreSpent) {
    auto& player = world.Player();
    auto& stats = Stats(player);
    // A known amount makes the card's price visible as the difference from 10.
    stats.CurrentManaPoint(10);
    auto& widget = Widget(CardOf(WeaponType::BLASTER, 2));
    const int64_t attack = stats.CurrentAttackPointProperty();
    Equip(player, widget);

    auto& mount = FirstMount(player, WeaponActionType::ATTACK_LONG_DISTANCE);
    ASSERT_NE(mount.GetCurrentEquipment(), nullptr);
    EXPECT_EQ(stats.CurrentManaPoint(), 10 - Weapons().Require(WeaponType::BLASTER).Mana);
    EXPECT_EQ(stats.CurrentAttackPointProperty(), attack + Attack(WeaponType::BLASTER, 2));
    // The mount remembers the widget, which is how the remover can later name the card that has to
    // go.
    EXPECT_EQ(mount.CardObject.Get(), &widget);

    std::vector<::Card*> removed;
    auto heard = world.bus.Subscribe<App::Signals::RemoveCardFromListSignal>(
        [&](const App::Signals::RemoveCardFromListSignal& signal) { removed.push_back(signal.Card.Get()); });
    WeaponRemover remover(player, world.Enemy(), world.bus);
    // The weapon leaves when the count reaches the duration: with a duration of 3 it would stay at
    // 2 and go at 3.
    mount.ActiveRoundCount = mount.RoundsDuration - 1;
    remover.RemoveWeapons(); // one activation left: it stays
    EXPECT_NE(mount.GetCurrentEquipment(), nullptr);
    mount.ActiveRoundCount = mount.RoundsDuration;
    remover.RemoveWeapons();
    EXPECT_TRUE(mount.IsFreeFastener(WeaponType::NONE));
    EXPECT_EQ(removed, (std::vector<::Card*>{&widget}));
    EXPECT_EQ(stats.CurrentAttackPointProperty(), attack);
    // The widget is only marked for destruction so far, so it can still be referred to here; the
    // reference turns false once the step has destroyed it.
    const engine::Ref<::Card> held(&widget);
    world.engine.Step();
    EXPECT_FALSE(held) << "the player's spent card leaves the hand";
    world.bus.Unsubscribe(heard);
}

TEST_F(WeaponEquipingHandlerTest, TheEnemysSpentWeaponLeavesButItsCardSlotWidgetStays) {
    auto& enemy = world.Enemy();
    auto& widget = Widget(CardOf(WeaponType::BLASTER));
    Equip(enemy, widget);
    auto& mount = FirstMount(enemy, WeaponActionType::ATTACK_LONG_DISTANCE);
    mount.ActiveRoundCount = mount.RoundsDuration;
    // One remover looks after both fighters, so the same call that clears the player's spent
    // weapons clears the enemy's.
    WeaponRemover(world.Player(), enemy, world.bus).RemoveWeapons();
    world.engine.Step();
    EXPECT_TRUE(mount.IsFreeFastener(WeaponType::NONE));
    EXPECT_FALSE(widget.IsDestroyed());
}

TEST_F(WeaponEquipingHandlerTest, ArmourSwitchesOnFirstAndStaysWhileActiveWhateverTheRounds) {
    auto& player = world.Player();
    auto& stats = Stats(player);
    const float armor =
        static_cast<float>(App::SetupsScript::CardCharactaristicsUtils().GetArmorValueByLevel(1, WeaponType::UMBRELLA));
    std::vector<float> armorWhenSwitched;
    auto heard =
        world.bus.Subscribe<App::Signals::SwitchArmorSignal>([&](const App::Signals::SwitchArmorSignal& signal) {
            // The signal is matched by the umbrella's own maximum, and the armour is read inside
            // the handler to catch its value at that very moment.
            if (signal.IsActive && signal.MaxArmor == armor) armorWhenSwitched.push_back(stats.CurrentArmorProperty());
        });
    auto& widget = Widget(CardOf(WeaponType::UMBRELLA, 1));
    Equip(player, widget);
    EXPECT_EQ(armorWhenSwitched, (std::vector<float>{0})) << "the signal comes before the armour rises";
    EXPECT_EQ(stats.CurrentArmorProperty(), armor);
    ASSERT_TRUE(stats.IsArmorActive());

    auto& mount = FirstMount(player, WeaponActionType::DEFENCE);
    player.GetVorrelInfo().LongDistanceImmun = true; // as the umbrella sets it
    // Three rounds past the duration, where a weapon without armour would already have been
    // removed.
    mount.ActiveRoundCount = mount.RoundsDuration + 3;
    WeaponRemover remover(player, world.Enemy(), world.bus);
    remover.RemoveWeapons();
    EXPECT_NE(mount.GetCurrentEquipment(), nullptr) << "active armour stays past its rounds";
    EXPECT_TRUE(player.GetVorrelInfo().LongDistanceImmun);

    // Armour switches off when it falls below zero, so the value has to be -1 and not 0.
    stats.CurrentArmorProperty(-1); // a hit used it up
    ASSERT_FALSE(stats.IsArmorActive());
    remover.RemoveWeapons();
    EXPECT_TRUE(mount.IsFreeFastener(WeaponType::NONE));
    // The immunity belongs to the umbrella, so it must end with it; otherwise the bath would stay
    // immune with an empty mount.
    EXPECT_FALSE(player.GetVorrelInfo().LongDistanceImmun);
    world.bus.Unsubscribe(heard);
}

TEST_F(WeaponEquipingHandlerTest, AHealReplacingAPendingBombRefundsItAndTheBombCardComesBackToTheHand) {
    auto& player = world.Player();
    auto& stats = Stats(player);
    auto& equipping = Equipping(player);
    stats.CurrentManaPoint(10);
    const int64_t attack = stats.CurrentAttackPointProperty();
    auto& bomb = Widget(CardOf(WeaponType::BOMB_ILLNESS, 1));
    bomb.Owner().SetActive(false); // the drag hides a played card
    // Hidden and marked as used by hand, so that the refund further down has both states to undo.
    bomb.CardStateHandlerProperty()->SetCardUsed(true);
    // Without a mount the item hangs on the bath itself and waits in the pending slot.
    Equip(player, bomb, false);
    auto* bombItem = Hub(player).PendingItem();
    ASSERT_NE(bombItem, nullptr);
    // This reference can be asked later whether the object is gone; the raw item pointer cannot,
    // and is only compared before the next step.
    engine::Ref<engine::GameObject> bombObject(bombItem->GetObject());
    EXPECT_EQ(bombObject->Parent(), Hub(player).BathRigidbody()->GetGameObject());
    EXPECT_TRUE(equipping.IsBombEquipped());
    const int bombMana = Weapons().Require(WeaponType::BOMB_ILLNESS).Mana;
    EXPECT_EQ(stats.CurrentManaPoint(), 10 - bombMana);
    EXPECT_EQ(stats.CurrentAttackPointProperty(), attack + Attack(WeaponType::BOMB_ILLNESS, 1));

    std::vector<::Card*> removed;
    auto heard = world.bus.Subscribe<App::Signals::RemoveCardFromListSignal>(
        [&](const App::Signals::RemoveCardFromListSignal& signal) { removed.push_back(signal.Card.Get()); });
    auto& heal = Widget(CardOf(WeaponType::TUBE, 1));
    // The slot holds one item, so playing the heal first gives the bomb back and then charges for
    // the heal.
    Equip(player, heal, false);
    auto* healItem = Hub(player).PendingItem();
    ASSERT_NE(healItem, nullptr);
    EXPECT_NE(healItem, bombItem);
    EXPECT_EQ(healItem->GetObject()->Layer(), engine::LayerMask::NameToLayer("Player"));
    EXPECT_EQ(healItem->GetObject()->GetTransform().LocalScale().x, 0.8f);
    // If the bomb cost 3 and the heal 2, mana would go 10, 7, back to 10 and then to 8, as if the
    // bomb had never been played.
    EXPECT_EQ(stats.CurrentManaPoint(), 10 - Weapons().Require(WeaponType::TUBE).Mana) << "the bomb's mana is back";
    EXPECT_EQ(stats.CurrentAttackPointProperty(), attack) << "the bomb's attack is taken off";
    EXPECT_TRUE(bomb.Owner().ActiveSelf());
    EXPECT_FALSE(bomb.CardStateHandlerProperty()->IsUsed()) << "the refunded bomb can be played again";
    EXPECT_TRUE(equipping.IsBombEquipped()) << "but not in this preparing phase";
    // Only the heal is reported as spent; the bomb's card is back in the hand and must stay in the
    // list.
    EXPECT_EQ(removed, (std::vector<::Card*>{&heal}));
    const engine::Ref<::Card> healHeld(&heal);
    world.engine.Step();
    EXPECT_EQ(bombObject.Get(), nullptr);
    EXPECT_FALSE(healHeld) << "the heal card's widget goes";

    // The heal item's object going first (it destroys itself after healing) leaves nothing to give back.
    engine::GameObject::Destroy(healItem->GetObject());
    world.engine.Step();
    EXPECT_EQ(Hub(player).PendingItem(), nullptr);
    // With the slot empty, neither resetting nor activating may touch the destroyed item or refund
    // it, so the mana stays where the heal left it.
    Hub(player).ResetOneActionWeapons();
    Hub(player).ActivateOneActionWeapons();
    EXPECT_EQ(stats.CurrentManaPoint(), 10 - Weapons().Require(WeaponType::TUBE).Mana);
    world.bus.Unsubscribe(heard);
}

TEST_F(WeaponEquipingHandlerTest, BothSidesBombSlotsFreeUpWhenTheFightStarts) {
    auto& player = Equipping(world.Player());
    auto& enemy = Equipping(world.Enemy());
    Stats(world.Enemy()).CurrentManaPoint(10);
    Stats(world.Player()).CurrentManaPoint(10);
    Equip(world.Player(), Widget(CardOf(WeaponType::BOMB_ILLNESS)), false);
    // A different kind from the player's, and it takes up the bomb slot just the same.
    Equip(world.Enemy(), Widget(CardOf(WeaponType::MINA_BOMB)), false);
    ASSERT_TRUE(player.IsBombEquipped());
    ASSERT_TRUE(enemy.IsBombEquipped());
    // The fight starts out of the player's preparing state, so the world has to reach that state
    // before the signal is fired.
    ASSERT_TRUE(world.RunUntil([&] {
        return dynamic_cast<PlayerPreparingState*>(
                   static_cast<BattleController&>(*world.controller).StateMachine()->ActiveState()) != nullptr;
    }));
    world.bus.Fire<App::Signals::WeaponEquippedSignal>();
    // One signal frees the slots of both sides, whichever of them played a bomb.
    EXPECT_FALSE(player.IsBombEquipped());
    EXPECT_FALSE(enemy.IsBombEquipped());
}

// A card whose weapon cannot be made (its template fails, or makes no equipment) is refused, and the side keeps
// its mana, armour, attack and free mount.
class WeaponEquipingFailureTest : public WeaponEquipingHandlerTest {
protected:
    // Both failures are tried both ways: on a mount with the blaster and the umbrella, and on the
    // bath itself with the tube and the bomb.
    WeaponEquipingFailureTest()
        : WeaponEquipingHandlerTest({{WeaponType::BLASTER, Broken::NO_EQUIPMENT},
                                     {WeaponType::UMBRELLA, Broken::THROWS},
                                     {WeaponType::TUBE, Broken::NO_EQUIPMENT},
                                     {WeaponType::BOMB_ILLNESS, Broken::THROWS}}) {}
};

TEST_F(WeaponEquipingFailureTest, AWeaponThatCannotBeMadeCostsNothing) {
    auto& player = world.Player();
    auto& stats = Stats(player);
    int armourSwitches = 0;
    auto heard = world.bus.Subscribe<App::Signals::SwitchArmorSignal>(
        [&](const App::Signals::SwitchArmorSignal&) { ++armourSwitches; });
    for (auto [kind, onMount] : {std::pair{WeaponType::BLASTER, true}, std::pair{WeaponType::UMBRELLA, true},
                                 std::pair{WeaponType::TUBE, false}, std::pair{WeaponType::BOMB_ILLNESS, false}}) {
        SCOPED_TRACE(engine::EnumName(kind));
        // Set again for each kind, so that a wrong charge for one does not upset the checks of the
        // next.
        stats.CurrentManaPoint(10);
        const int64_t attack = stats.CurrentAttackPointProperty();
        const float health = stats.CurrentHealthPointProperty();
        auto& widget = Widget(CardOf(kind));
        // A template that makes no equipment has to end in an exception as well, not just one that
        // throws by itself.
        EXPECT_ANY_THROW(Equip(player, widget, onMount));
        EXPECT_EQ(stats.CurrentManaPoint(), 10);
        EXPECT_EQ(stats.CurrentArmorProperty(), 0);
        EXPECT_FALSE(stats.IsArmorActive());
        EXPECT_EQ(stats.CurrentAttackPointProperty(), attack);
        EXPECT_EQ(stats.CurrentHealthPointProperty(), health);
        EXPECT_EQ(Hub(player).PendingItem(), nullptr);
        EXPECT_FALSE(Equipping(player).IsBombEquipped());
        if (onMount) {
            auto& mount = FirstMount(player, Weapons().GetWeaponActionType(kind));
            EXPECT_TRUE(mount.IsFreeFastener(kind));
            EXPECT_EQ(mount.CardObject.Get(), nullptr);
            EXPECT_EQ(mount.GetWeaponObject(), nullptr);
        }
        // Destruction waits for the step, so only after it do a lost widget or a leftover object
        // show.
        world.engine.Step();
        EXPECT_FALSE(widget.IsDestroyed()) << "the card stays the player's";
        // An instantiated object carries its template's name with this suffix, so a search by name
        // finds any remains.
        EXPECT_EQ(engine::GameObject::Find(Weapons().Require(kind).WeaponObject + "(Clone)"), nullptr)
            << "nothing half-made is left";
    }
    // Counted over all four kinds. A successful umbrella sends this signal before its armour
    // rises, so zero shows that the weapon is made before anything is announced.
    EXPECT_EQ(armourSwitches, 0);
    world.bus.Unsubscribe(heard);
}

} // namespace
