/*
 * Tests the mounts on a bath and the hub that owns them, with counting items in place of real
 * weapons. A mount builds its weapon from the template named in the catalogue, starts and stops it
 * by stage, kind or action type, and gives it up again when the card goes back. The hub supplies
 * special parents, targets for bath items, the glue booster and the hit flash. Mounts are wired by
 * hand, so each test runs one frame after making them and before using them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/BathFastenersHandler.h"
#include "battle/IEquipment.h"
#include "battle/equipment/EquipmentBase.h"
#include "battle/fasteners/Fastener.h"
#include "core/CardInfo.h"
#include "core/SignalDeclarations.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Settings.h"
#include "engine/assets/Templates.h"
#include "engine/container/Scopes.h"
#include "engine/physics/Rigidbody2D.h"
#include "garage/WeaponSetup.h"

using namespace App::Battle;
using App::SetupsScript::WeaponActionType;
using App::SetupsScript::WeaponType;

namespace {

// An item that counts what the mount asks of it.
struct CountingItem : EquipmentBase {
    int starts = 0, stops = 0;
    void StartAction() override { ++starts; }
    void StopAction() override { ++stops; }
};

std::shared_ptr<ICardInfo> CardOf(WeaponType kind, int level) {
    auto card = std::make_shared<App::Cards::CardInfo>();
    card->WeaponType = kind;
    card->Level = level;
    return card;
}

class FastenersTest : public ::testing::Test {
protected:
    FastenersTest() {
        App::Signals::DeclareAllSignals(engine::Scopes::Project().InstallSignalBus());
        for (auto kind : {WeaponType::BLASTER, WeaponType::PADDLE, WeaponType::UMBRELLA}) {
            auto state = kind == WeaponType::BLASTER ? ActivationState::BEFORE_TIMER : ActivationState::CLOSE_DISTANCE;
            // Registered under the catalogue's own object name, so SetupWeapon finds this template
            // by its normal route and the tests can read the item's counters.
            engine::Templates::Get().Register(Weapons().Require(kind).WeaponObject,
                                              [kind, state](engine::GameObject& root, const nlohmann::json&) {
                                                  auto* item = root.AddComponent<CountingItem>();
                                                  item->type = kind;
                                                  item->_state = state;
                                              });
        }
        bath = engine::GameObject::Create("Bath");
        hub = bath->AddComponent<BathFastenersHandler>();
        hub->bathRigidbody = bath->AddComponent<engine::Rigidbody2D>();
        hub->_weaponSetup = &Weapons();
        // Must be the first child of the bath, so it is made here, before any test adds a mount
        // under the same parent.
        engine::GameObject::Create("Body", bath); // the hub's first child shakes
    }

    static const App::SetupsScript::WeaponSetup& Weapons() {
        return engine::Settings::Load<App::SetupsScript::WeaponSetup>();
    }

    // Sets by hand the references a scene would provide. The weapon goes under the parent object,
    // and the glue starts hidden so that a test can see it appear. The mount also joins the hub's
    // list, which the booster picks from.
    Fastener* Mount(WeaponActionType type) {
        auto* object = engine::GameObject::Create("Fastener", bath);
        auto* mount = object->AddComponent<Fastener>();
        mount->_setup = &Weapons();
        mount->_actionType = type;
        mount->parent = engine::GameObject::Create("Parent", object);
        mount->fastenerBlocker = engine::GameObject::Create("Glue", object);
        mount->fastenerBlocker->SetActive(false);
        hub->_fasteners.push_back(mount);
        return mount;
    }

    engine::Engine engine;
    engine::GameObject* bath = nullptr;
    BathFastenersHandler* hub = nullptr;
};

TEST_F(FastenersTest, AMountMakesTheCardsWeaponCountsItsStageAndFreesItselfAgain) {
    auto* mount = Mount(WeaponActionType::ATTACK_LONG_DISTANCE);
    std::vector<int> heard;
    // Records the level when a weapon is mounted and -1 when one is taken off, so the list shows
    // both the event and its order.
    mount->AddListener([&](IEquipment*, bool hasFastener, int level) { heard.push_back(hasFastener ? level : -1); });
    engine.Step();
    ASSERT_TRUE(mount->IsFreeFastener(WeaponType::NONE));

    mount->SetupWeapon(CardOf(WeaponType::BLASTER, 2), true, 1, nullptr, false);
    auto* item = dynamic_cast<CountingItem*>(mount->GetCurrentEquipment());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(mount->GetWeaponObject()->Parent(), mount->parent);
    EXPECT_EQ(item->GetWeaponView()->Type, WeaponType::BLASTER);
    EXPECT_EQ(item->Level(), 2);
    EXPECT_EQ(mount->RoundsDuration, Weapons().Require(WeaponType::BLASTER).RoundDuration);
    EXPECT_EQ(heard, (std::vector<int>{2}));
    EXPECT_FALSE(mount->IsFreeFastener(WeaponType::NONE));
    EXPECT_EQ(mount->GetCard()->GetCardType(), static_cast<int>(WeaponType::BLASTER));

    // The blaster's item belongs to BEFORE_TIMER, so this call must neither count nor start
    // anything. That is why the count is 1 after two calls.
    mount->ActivateWeapon(ActivationState::CLOSE_DISTANCE); // not its stage
    mount->ActivateWeapon(ActivationState::BEFORE_TIMER);
    EXPECT_EQ(mount->ActiveRoundCount, 1);
    EXPECT_EQ(item->starts, 1);
    mount->ActivateWeapon(WeaponType::BLASTER); // by kind: started, not counted
    EXPECT_EQ(item->starts, 2);
    EXPECT_EQ(mount->ActiveRoundCount, 1);
    // A paddle's type does not match, so the item is not stopped here. Only the next call reaches
    // it, which gives a single stop.
    mount->DeactivateWeapon(WeaponActionType::ATTACK_CLOSE_DISTANCE);
    mount->DeactivateWeapon(WeaponActionType::ATTACK_LONG_DISTANCE); // the catalogue's action type
    EXPECT_EQ(item->stops, 1);

    // Taken while the mount still has the weapon, because the mount forgets it afterwards. The
    // reference turns null once the object is really gone, which takes a frame.
    engine::Ref<engine::GameObject> weapon(mount->GetWeaponObject());
    // Set so that the check below proves something: giving the card back must also clear the bot's
    // claim, or the bot would treat a free mount as taken.
    mount->BotWillUseThisFastener(true);
    mount->BackCardFromFastener();
    EXPECT_TRUE(mount->IsFreeFastener(WeaponType::NONE));
    EXPECT_FALSE(mount->BotWillUseThisFastener());
    EXPECT_EQ(mount->GetCard(), nullptr);
    engine.Step();
    EXPECT_EQ(weapon.Get(), nullptr);
    mount->BackCardFromFastener(); // a free mount: nothing
}

TEST_F(FastenersTest, APaddleIsCountedButNotStartedByItsStage) {
    auto* mount = Mount(WeaponActionType::ATTACK_CLOSE_DISTANCE);
    engine.Step();
    mount->SetupWeapon(CardOf(WeaponType::PADDLE, 0), true, 1, nullptr, false);
    // This is the paddle's own stage, so the round is counted, but its start is left to other
    // code. Compare the blaster, where the same kind of call does both.
    mount->ActivateWeapon(ActivationState::CLOSE_DISTANCE);
    EXPECT_EQ(mount->ActiveRoundCount, 1);
    EXPECT_EQ(dynamic_cast<CountingItem*>(mount->GetCurrentEquipment())->starts, 0);
}

TEST_F(FastenersTest, TheUmbrellaGoesUnderItsSpecialParentOrTheSceneRoot) {
    auto* mount = Mount(WeaponActionType::DEFENCE);
    engine.Step();
    mount->SetupWeapon(CardOf(WeaponType::UMBRELLA, 0), true, 1, nullptr, false);
    // The mount has a parent of its own, and the umbrella still does not use it.
    EXPECT_EQ(mount->GetWeaponObject()->Parent(), nullptr); // no special parent: at the root
    mount->BackCardFromFastener();

    auto* special = engine::GameObject::Create("UmbrellaPlace", bath);
    // Added after the first umbrella was mounted, so the parent must be looked up each time a
    // weapon is set up and not remembered from before.
    hub->parentsForWeapons.push_back({WeaponType::UMBRELLA, special});
    EXPECT_EQ(hub->GetFastenerByType(WeaponType::UMBRELLA), &special->GetTransform());
    // A kind without an entry gives null, so callers have to handle it.
    EXPECT_EQ(hub->GetFastenerByType(WeaponType::SNAKE_TUBE), nullptr);
    mount->SetupWeapon(CardOf(WeaponType::UMBRELLA, 0), true, 1, nullptr, false);
    EXPECT_EQ(mount->GetWeaponObject()->Parent(), special);
}

TEST_F(FastenersTest, GlueBlocksOneAttackMountForGoodWhateverItHolds) {
    auto* defence = Mount(WeaponActionType::DEFENCE);
    auto* attack = Mount(WeaponActionType::ATTACK_LONG_DISTANCE);
    engine.Step();
    attack->SetupWeapon(CardOf(WeaponType::BLASTER, 0), true, 1, nullptr, false);
    // Only one attack mount exists, so the booster's choice is certain. The defence mount is first
    // in the list and must be passed over.
    hub->ActivateBlockFastenerBooster();
    EXPECT_TRUE(attack->IsBlocked());
    EXPECT_TRUE(attack->fastenerBlocker->ActiveSelf());
    EXPECT_NE(attack->GetCurrentEquipment(), nullptr); // the weapon stays
    EXPECT_FALSE(defence->IsBlocked());

    attack->BackCardFromFastener();
    // Taking the weapon off does not lift the block: being empty and being free are two different
    // things.
    EXPECT_EQ(attack->GetCurrentEquipment(), nullptr);
    EXPECT_FALSE(attack->IsFreeFastener(WeaponType::NONE)); // blocked for the rest of the battle

    // The list now has no attack mount, and the booster must cope with finding nothing to block.
    hub->_fasteners = {defence};
    hub->ActivateBlockFastenerBooster(); // no attack mount: nothing
    EXPECT_FALSE(defence->IsBlocked());
}

TEST_F(FastenersTest, TheHubsTargetsAndItsHitFlash) {
    auto* other = engine::GameObject::Create("OtherBath");
    // A bomb is aimed at the bath given here, while a heal goes to the hub's own bath, so the two
    // must not be swapped.
    hub->SetForOneActionBomb(other);
    EXPECT_EQ(hub->GetFastenerTransformByWeaponActionType(WeaponActionType::ONE_ACTION_BOMB), &other->GetTransform());
    EXPECT_EQ(hub->GetFastenerTransformByWeaponActionType(WeaponActionType::ONE_ACTION_HEAL), &bath->GetTransform());

    auto* skeleton = bath->AddComponent<engine::SkeletonAnimation>();
    skeleton->animations = {{"take_damage", 0.5f, {}}, {"idle", 1, {}}, {"win_anim", 1, {}}};
    hub->vorr = skeleton;
    engine.Step();
    hub->HitEffect(true);
    EXPECT_TRUE(hub->IsShakePlaying());
    EXPECT_EQ(skeleton->CurrentAnimation(0), "take_damage");
    // Put in by hand as a marker. If the second hit were not ignored, it would start take_damage
    // again and replace this animation.
    skeleton->SetAnimation(0, "idle", true);
    hub->HitEffect(true); // during the shake: nothing
    EXPECT_EQ(skeleton->CurrentAnimation(0), "idle");
    // Half a second is enough for the shake to end. The skeleton's red must then be back at 1,
    // within a small tolerance because the colour is changed in steps.
    engine.RunSeconds(0.5f);
    EXPECT_FALSE(hub->IsShakePlaying());
    EXPECT_NEAR(skeleton->skeletonColor.r, 1, 1e-4f); // the flash is over
}

} // namespace
