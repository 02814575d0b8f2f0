/*
 * Checks how new cards and baths are held, filtered and announced, and that the plain flags start
 * false and can be set. The card list is handed out by reference, so a caller sees later changes
 * in it.
 */
#include <gtest/gtest.h>

#include "core/CardInfo.h"
#include "core/SignalDeclarations.h"
#include "core/Signals.h"
#include "engine/Engine.h"
#include "engine/container/SignalBus.h"
#include "foundation/GameInfoService.h"

using App::Dialogs::Merge::FilterType;
using App::SetupsScript::WeaponType;
using CodeBase::Infrastructure::GameInfoService;

namespace {
std::shared_ptr<ICardInfo> WeaponCard(WeaponType kind) {
    auto card = std::make_shared<App::Cards::CardInfo>();
    card->WeaponType = kind;
    return card;
}
} // namespace

TEST(GameInfoService, NewCardsAreKeptInTheLiveListAndAnnounced) {
    engine::Engine eng;
    engine::SignalBus bus;
    App::Signals::DeclareAllSignals(bus);
    int announced = 0;
    bus.Subscribe<App::Signals::NewCardsSignal>([&] { ++announced; });

    GameInfoService info;
    // Held through the whole test: setting, filtering and clearing must change this same list and
    // not replace it with another.
    auto& live = info.GetNewCardsInfo();
    // An empty list is announced as well.
    info.SetNewCardsInfo(bus, {});
    EXPECT_EQ(announced, 1);
    auto bath = std::make_shared<App::DAO::BathInCollectionData>();
    bath->VorrelBathType = App::SetupsScript::BathType::BOSS_4; // number 14: no weapon kind
    info.SetNewCardsInfo(
        bus, {WeaponCard(WeaponType::BRUSH), WeaponCard(WeaponType::RIFLE), WeaponCard(WeaponType::MOP), bath});
    EXPECT_EQ(live.size(), 4u);
    info.ClearByFilterType(FilterType::CLOSE_DISTANCE);
    // BRUSH and MOP go. RIFLE stays, and so does the bath, whose number belongs to no weapon.
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0]->GetCardType(), static_cast<int>(WeaponType::RIFLE));
    info.ClearAllFilteredCards();
    EXPECT_TRUE(live.empty());

    info.SetNewBathsCardInfo(bus, {bath});
    EXPECT_EQ(info.GetNewBathsCardInfo().size(), 1u);
    // One for each Set call: the empty list, the four cards and the bath. The clears in between
    // are silent.
    EXPECT_EQ(announced, 3);
    info.ClearBaths();
    EXPECT_TRUE(info.GetNewBathsCardInfo().empty());

    EXPECT_FALSE(info.IsBossFight() || info.IsDoubleCards() || info.IsGarage() || info.DeckIsEmpty() ||
                 info.IsEnemyCardsOpenByAds());
    info.SetIsBossFight(true);
    // The same name with an argument sets the flag that it returns without one.
    info.DeckIsEmpty(true);
    EXPECT_TRUE(info.IsBossFight() && info.DeckIsEmpty());
}
