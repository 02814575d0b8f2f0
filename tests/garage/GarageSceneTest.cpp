#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/garage/GarageGame.h"

using App::Cards::BattleCardInfo;
using App::Cards::CardInfo;
using App::SetupsScript::WeaponType;
using App::Tutorial::TutorialStepType;

namespace {

using GarageScene = garage_test::GarageGame;

TEST_F(GarageScene, AReturningPlayerSeesTheGarageAndMovesCardsAsAPersonWould) {
    Prepare(6, 3);
    Start();
    EXPECT_EQ(CurtainAlpha(), 0.0f) << "the curtain opens";
    auto* showcase = engine::GameObject::FindObjectOfType<App::Scenes::MovePlayerMainScene>();
    ASSERT_NE(showcase, nullptr);
    EXPECT_FLOAT_EQ(showcase->GetTransform().LocalPosition().x, App::Scenes::MovePlayerMainScene::SHOWN_X);
    ASSERT_FALSE(health.empty());
    EXPECT_FLOAT_EQ(health.back().HPChangedPercent, 1);
    EXPECT_FLOAT_EQ(health.back().CurrentHealthPoint, 177); // BATH_TYPE_1 at level 1

    Play("tap WeaponsButton\nwait 0.5\n");
    auto* dialog = engine::GameObject::FindObjectOfType<App::Dialogs::CardCollections::WeaponCollectionDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Shown().size(), 3u);
    auto deckItems = [&] {
        std::vector<DeckCard*> items;
        for (auto* item : engine::GameObject::FindObjectsOfType<DeckCard>())
            if (item->IsOnBattleCollection() && item->GetCardInfo()) items.push_back(item);
        return items;
    };
    ASSERT_EQ(deckItems().size(), 6u);

    // A double tap sends a deck card back to the collection.
    const int tapped = deckItems().front()->GetCardInfo()->GetId();
    deckItems().front()->Owner().SetName("TappedCard");
    Play("doubletap TappedCard 0.3\nwait 0.3\n");
    EXPECT_EQ(Data().GetBattleCardInfoData()->CardInfos.size(), 5u);
    auto collection = Ids(Data().GetCardCollectionData()->Collection);
    EXPECT_NE(std::find(collection.begin(), collection.end(), tapped), collection.end());
    ExpectStoredApart(9);

    // A clone dragged from the strip onto the deck brings one in.
    Card* stripCard = nullptr;
    for (auto* card : engine::GameObject::FindObjectsOfType<Card>())
        if (card->GetCardInfo() && card->Owner().Parent() && card->Owner().Parent()->Parent()->Name() == "DragStrip" &&
            (!stripCard || card->GetTransform().Position().x < stripCard->GetTransform().Position().x))
            stripCard = card; // the first one, in view
    ASSERT_NE(stripCard, nullptr) << "the strip shows the collection";
    stripCard->Owner().SetName("StripCard");
    const int dragged = stripCard->GetCardInfo()->GetId();
    Play("drag StripCard Deck\nwait 0.3\n");
    EXPECT_EQ(Data().GetBattleCardInfoData()->CardInfos.size(), 6u);
    auto deck = Ids(Data().GetBattleCardInfoData()->CardInfos);
    EXPECT_NE(std::find(deck.begin(), deck.end(), dragged), deck.end()) << "the dragged card itself";
    ExpectStoredApart(9);
}

TEST_F(GarageScene, TheFightButtonChecksTheDeckBeforeAnythingElse) {
    Prepare(4, 2);
    Start();
    Play("tap FightButton\nwait 0.5\n");
    EXPECT_TRUE(engine::GameObject::Find("Toast")) << "the toast says why";
    EXPECT_EQ(Scene(), "Main");
    auto events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "game_start"), 0) << "a refused battle sends nothing";

    // One more card and the road is open.
    auto card = std::make_shared<BattleCardInfo>();
    card->WeaponType = WeaponType::BRUSH;
    card->Level = 1;
    Data().GetBattleCardInfoData()->CardInfos.push_back(card);
    Data().UpdateBattleCardInfoData();
    Play("wait 5\ntap FightButton\nwait 1\ntap BoostersFight\n");
    ASSERT_TRUE(_engine->RunUntil([&] { return Scene() == "BattleScene"; }, 600));
    events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "game_start"), 1);
}

TEST_F(GarageScene, TheTutorialsEmptyingBeforeTheFirstChestSparesAPlayerWithProgress) {
    struct Case {
        int wins;
        size_t collectionAfter;
    };
    // The weapons step after it returns the deck (5) into the collection.
    for (const Case c : {Case{0, 0}, Case{7, 3 + 5}}) {
        Prepare(5, 3, TutorialStepType::FIRST_CHEST, c.wins, TutorialStepType::FIRST_CHEST);
        Start();
        EXPECT_EQ(Data().GetCardCollectionData()->Collection.size(), c.collectionAfter) << c.wins << " wins";
        Stop();
    }
}

TEST_F(GarageScene, TheWeaponsStepReturnsTheDeckKeepingTheCards) {
    Prepare(5, 2, TutorialStepType::FIRST_WEAPON_POINTER, 1, TutorialStepType::MOVE_TO_GARAGE);
    Start();
    EXPECT_TRUE(Data().GetBattleCardInfoData()->CardInfos.empty());
    ExpectStoredApart(7);
}

TEST_F(GarageScene, ADialogHeldByTheTutorialCanBeLeftWhenItsStepCannotBeDone) {
    for (int cards : {1, 0}) {
        Prepare(0, cards, TutorialStepType::AUTO_BUILD_HELP, 1, TutorialStepType::AUTO_BUILD_POINTER_HELP);
        Start();
        Play("tap WeaponsButton\nwait 0.5\ntap CloseButton\nwait 0.5\n");
        const bool open = engine::GameObject::FindObjectOfType<App::Dialogs::CardCollections::WeaponCollectionDialog>();
        EXPECT_EQ(open, cards > 0) << cards << " cards to build from";
        Stop();
    }
}

} // namespace
