/*
 * Checks the card widget by what it displays: numbers, pictures, drag switch and turning
 * animation. The fixture makes one Card from the template in a fresh world, and its Show fills the
 * card through Card::Setup; the tests then read sprites, texts and active flags from the card's
 * parts. Many expected values come from the world's own settings, so a catalogue change does not
 * break those checks. The last two tests work without the fixture: one checks that incomplete
 * settings are refused, the other the sign in front of a number.
 */
#include <gtest/gtest.h>

#include "GarageWorld.h"
#include "core/BathInCollectionData.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/MergeCostSetup.h"
#include "garage/card/Card.h"
#include "garage/card/CardCharacteristicViewHandler.h"
#include "garage/card/CardFaceSettings.h"
#include "garage/card/CardStateHandler.h"
#include "garage/card/CardView.h"
#include "garage/card/Characteristic.h"
#include "garage/card/FastenerOnCardViewHandler.h"
#include "garage/drag/AbstractDrag.h"

using namespace GarageTest;

namespace {

struct CardWidget : ::testing::Test {
    World world;
    // Uses world, and members are initialised in the order of their declaration, so this has to
    // stay below it.
    Card* card = world.container.Instantiate<Card>(App::Garage::CARD_TEMPLATE, world.Panel("Hand"));

    // Fills the face, whereas Card::Show, used further down, plays the entrance animation. The ID
    // is needed for the new mark and stays 0 in the other tests.
    Card& Show(WeaponType type, int level, int id = 0) {
        auto info = std::make_shared<CardInfo>();
        info->WeaponType = type;
        info->Level = level;
        info->ID = id;
        return card->Setup(info);
    }
    static bool Shown(App::Utils::Characteristic* number) { return number->Owner().ActiveSelf(); }
    static std::string TextOf(App::Utils::Characteristic* number) {
        return number->GetComponent<engine::Text>()->GetText();
    }
};

TEST_F(CardWidget, AWeaponFaceShowsItsRowAndOnlyTheNumbersAboveZero) {
    Show(WeaponType::BLASTER, 1); // a long-distance weapon: attack, no health bonus
    auto& numbers = *card->handler;
    const auto& row = world.Weapons().Require(WeaponType::BLASTER);
    EXPECT_EQ(card->cardView->cardIcon->Sprite(), row.WeaponSprite);
    // The frame goes by card type and level: Weapon_1 here, Bath_2 for the level 2 bath in the
    // next test.
    EXPECT_EQ(card->cardView->border->Sprite(), "Borders/Weapon_1");
    EXPECT_EQ(TextOf(numbers.mana), std::to_string(row.Mana));
    EXPECT_EQ(TextOf(numbers.workDuration), std::to_string(row.RoundDuration));
    EXPECT_EQ(TextOf(numbers.lvl), "1");
    // BLASTER at level 1 has attack 21 and 0 for health and armour, and a number at 0 is switched
    // off instead of showing "0".
    EXPECT_TRUE(Shown(numbers.attack));
    EXPECT_FALSE(Shown(numbers.health));
    EXPECT_FALSE(Shown(numbers.armor));
    EXPECT_TRUE(card->cardView->lifeDuration->Owner().ActiveSelf());
    EXPECT_EQ(card->cardView->fastener->fastener->Sprite(), card->cardView->fastener->attack);
}

TEST_F(CardWidget, ABathFaceShowsOnlyHealthAndLevel) {
    auto bath = std::make_shared<App::DAO::BathInCollectionData>();
    bath->VorrelBathType = App::SetupsScript::BathType::BATH_TYPE_10;
    bath->Level = 2;
    card->Setup(bath);
    auto& numbers = *card->handler;
    EXPECT_EQ(TextOf(numbers.health), "84"); // 60 x 1.18^2, rounded
    EXPECT_EQ(TextOf(numbers.lvl), "2");
    EXPECT_FALSE(Shown(numbers.attack));
    EXPECT_FALSE(Shown(numbers.mana));
    EXPECT_FALSE(Shown(numbers.workDuration));
    EXPECT_EQ(card->cardView->border->Sprite(), "Borders/Bath_2");
    EXPECT_FALSE(card->cardView->lifeDuration->Owner().ActiveSelf());
    EXPECT_EQ(card->cardView->fastener->fastener->Sprite(), card->cardView->fastener->heal);
    // The record given to Setup decides which handler exists. For a bath the weapon handler is
    // null, so code that handles both types must check before using it.
    EXPECT_EQ(card->WeaponCardHandlerProperty(), nullptr);
    EXPECT_NE(card->BathCardHandlerProperty(), nullptr);
}

TEST_F(CardWidget, TheManaCostColoursAndLightsTheCardFromExactlyItsCost) {
    Show(WeaponType::PADDLE, 1);
    const int cost = world.Weapons().Require(WeaponType::PADDLE).Mana;
    auto* mana = card->handler->mana;
    auto* label = mana->GetComponent<engine::Text>();
    // The comparison includes the cost itself: a card that costs 4 keeps the alternate colour at 3
    // mana and lights up at 4.
    card->CardStateHandlerProperty()->UpdateCardUsing(cost - 1);
    EXPECT_EQ(label->GetColor(), mana->altColor);
    EXPECT_FALSE(card->cardView->_particles->ActiveSelf());
    card->CardStateHandlerProperty()->UpdateCardUsing(cost);
    EXPECT_EQ(label->GetColor(), mana->BaseColor());
    EXPECT_TRUE(card->cardView->_particles->ActiveSelf());
}

TEST_F(CardWidget, MountPicturesGoByKindThenFamily) {
    auto* fastener = card->cardView->fastener;
    struct Case {
        WeaponType type;
        std::string expected;
    };
    // SNAKE_TUBE and UMBRELLA both give armour, yet each has its own picture field, so the kind
    // has to be looked at before the family. The two bombs share the picture of BLASTER.
    const Case cases[] = {
        {WeaponType::SNAKE_TUBE, fastener->defenceClose}, {WeaponType::UMBRELLA, fastener->defence},
        {WeaponType::BRUSH, fastener->closeAttack},       {WeaponType::BLASTER, fastener->attack},
        {WeaponType::MINA_BOMB, fastener->attack},        {WeaponType::BOMB_ILLNESS, fastener->attack},
        {WeaponType::LIFEBUOY, fastener->heal},
    };
    for (const auto& c : cases) {
        // Resets the picture for each case. Three cases in a row expect the attack picture, and
        // one that set nothing would otherwise pass on the sprite left by the case before it.
        fastener->fastener->SetSprite("template");
        fastener->Setup(c.type);
        EXPECT_EQ(fastener->fastener->Sprite(), c.expected) << engine::EnumName(c.type);
    }
}

TEST_F(CardWidget, TheNewMarkNeedsACollectionEntryWithTheCardsId) {
    Show(WeaponType::BRUSH, 1, 7);
    auto* mark = card->cardView->newCardIcon;
    auto deckCopy = std::make_shared<BattleCardInfo>();
    deckCopy->ID = 7;
    // Written straight into the world's list with no signal sent, so the test calls
    // ActivateNewCardIcon itself.
    world.info.GetNewCardsInfo().push_back(deckCopy);
    card->ActivateNewCardIcon();
    EXPECT_FALSE(mark->ActiveSelf()) << "a deck card with the ID does not mark it";
    auto collectionCopy = std::make_shared<CardInfo>();
    collectionCopy->ID = 7;
    world.info.GetNewCardsInfo().push_back(collectionCopy);
    card->ActivateNewCardIcon();
    EXPECT_TRUE(mark->ActiveSelf());
    card->Owner().SetActive(false);
    EXPECT_FALSE(mark->ActiveSelf()) << "cleared when the card is disabled";
}

TEST_F(CardWidget, SetDragWithoutATargetOnlySwitchesTheDrag) {
    Show(WeaponType::BRUSH, 1);
    card->SetDrag(true);
    EXPECT_TRUE(card->drag->Enabled());
    card->SetDrag(false);
    EXPECT_FALSE(card->drag->Enabled());
    // With a target, the drop set-up enables it whatever `activate` says.
    card->SetDrag(false, &world.canvas->GetTransform(), [] {});
    EXPECT_TRUE(card->drag->Enabled());
    // Passing true blocks the drag; the gesture tests rely on this to hold a card still.
    card->Interactable(true);
    EXPECT_TRUE(card->drag->DragBlocked());
}

TEST_F(CardWidget, ShowSlidesInFromBelowTurnedEdgeOn) {
    Show(WeaponType::BRUSH, 1);
    world.engine.Step();
    auto& face = card->cardView->GetTransform();
    // Measured before the entrance moves the face, as the later positions are compared with it.
    const engine::Vector3 rest = face.Position(); // x 0: the left side
    // The face starts 5 units below its place at -90 degrees, edge-on to the viewer, and within
    // 0.6 s is back in place at 180.
    card->Show(0);
    EXPECT_FLOAT_EQ(face.Position().x, rest.x);
    EXPECT_FLOAT_EQ(face.Position().y, rest.y - 5);
    EXPECT_FLOAT_EQ(card->FaceTurn(), -90);
    world.engine.RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(face.Position().y, rest.y);
    EXPECT_FLOAT_EQ(card->FaceTurn(), 180);

    // The argument shifts the start sideways: 0 left x unchanged, 0.3 starts 3.6 units to the
    // left.
    card->Show(0.3f);
    EXPECT_NEAR(face.Position().x, rest.x - 3.6f, 1e-5);
}

TEST_F(CardWidget, RotateShowsTheFrontAtHalfWay) {
    Show(WeaponType::BRUSH, 1);
    // Starting from the back makes sure that the front side seen at 0.15 s was switched on by
    // Rotate.
    card->CardStateHandlerProperty()->ShowBackside();
    card->Rotate();
    world.engine.RunSeconds(0.15f);
    EXPECT_TRUE(card->cardView->frontSide->ActiveSelf());
    world.engine.RunSeconds(1);
    EXPECT_FLOAT_EQ(card->FaceTurn(), -180);
    // Any scaling during the turn has to be undone by its end, or the card would keep the wrong
    // size.
    EXPECT_EQ(card->cardView->GetTransform().LocalScale(), engine::Vector3::One());
}

TEST_F(CardWidget, ALevelWithoutAFrameIsAConfigurationError) {
    // Setup throws for a level beyond the frames instead of showing a card without a border.
    EXPECT_THROW(Show(WeaponType::BRUSH, 99), std::out_of_range);
}

TEST(CardSettingsCheck, AGapInTheCardSettingsStopsTheLoad) {
    // The variable shares its name with the namespace. That is legal: before "::" the language
    // ignores variables, so engine::Settings below still means the namespace.
    engine::Engine engine;
    const auto& weapons = engine::Settings::Load<App::SetupsScript::WeaponSetup>();
    const auto& baths = engine::Settings::Load<App::SetupsScript::BathSetup>();
    const auto& borders = engine::Settings::Load<App::SetupsScript::CardsBorderSetup>();
    const auto& merges = engine::Settings::Load<App::Dialogs::Merge::MergeCostSetup>();
    EXPECT_NO_THROW(App::Cards::CheckCardFaceSettings(weapons, baths, borders, merges));

    // A copy with the last row removed, so the loaded settings stay complete for the next check.
    App::SetupsScript::WeaponSetup missingRow{weapons.WeaponsContainer};
    missingRow.WeaponsContainer.pop_back();
    EXPECT_THROW(App::Cards::CheckCardFaceSettings(missingRow, baths, borders, merges), engine::DataError);

    App::SetupsScript::CardsBorderSetup missingFrame = borders;
    missingFrame.bathBorders.pop_back();
    // EXPECT_THROW would discard the error, and its file and text are checked here. Removing the
    // last bath frame takes away the one for level 10, so the message must name that level.
    try {
        App::Cards::CheckCardFaceSettings(weapons, baths, missingFrame, merges);
        ADD_FAILURE() << "a level without a bath frame passed";
    } catch (const engine::DataError& error) {
        EXPECT_EQ(error.File(), "CardsBorderSetup");
        EXPECT_NE(std::string(error.what()).find("level 10"), std::string::npos) << error.what();
    }
}

TEST(Characteristic, TheSignGoesBeforeTheValue) {
    engine::Engine engine;
    auto* object = engine::RectTransform::Create("Number");
    object->AddComponent<engine::Text>();
    auto* number = object->AddComponent<App::Utils::Characteristic>();
    struct Case {
        bool sign, decrease;
        const char* shown;
    };
    // decrease picks minus over plus when isSignNeed is set and has no effect without it. The
    // cases reuse one object, so the last one also shows that the sign of the case before is gone.
    for (const Case& c : {Case{true, false, "+12"}, Case{true, true, "-12"}, Case{false, true, "12"}}) {
        number->isSignNeed = c.sign;
        number->decrease = c.decrease;
        number->SetupCharacteristic("12");
        EXPECT_EQ(object->GetComponent<engine::Text>()->GetText(), c.shown);
    }
}

} // namespace
