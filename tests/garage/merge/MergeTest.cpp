#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "../GarageWorld.h"
#include "core/Signals.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/CounterUtility.h"
#include "garage/MergeCostSetup.h"
#include "garage/card/Card.h"
#include "garage/merge/DotsAnim.h"
#include "garage/merge/Merge.h"
#include "garage/merge/MergeButtonNotification.h"
#include "garage/merge/MergePlace.h"
#include "garage/merge/MergeTotalView.h"
#include "services/analytics/IAnalytics.h"

using namespace GarageTest;
using App::Dialogs::Merge::DotsAnim;
using App::Dialogs::Merge::Merge;
using App::Dialogs::Merge::MergePlace;
using App::Dialogs::Merge::MergeTotalView;
using CodeBase::Infrastructure::CounterType;
using App::SetupsScript::BathType;

namespace {

// The events sent, each with its properties as "key=value" texts.
class RecordingAnalytics final : public App::Analytics::IAnalytics {
public:
    void SendStartBattleEvent(const std::string& name, App::Analytics::AmplitudePlacementProperty,
                              const App::DAO::BathData&) override {
        events.push_back({name, {}});
    }
    void SendStartBossBattleEvent(const std::string& name, const App::DAO::BathData&) override { events.push_back({name, {}}); }
    void SendEvent(const std::string& name, const App::Analytics::EventProperties& properties) override {
        std::map<std::string, std::string> texts;
        for (const auto& [key, value] : properties) texts[key] = value.ToText();
        events.push_back({name, texts});
    }
    void SendEvent(const std::string& name) override { events.push_back({name, {}}); }

    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
};

// The merge controller with its two slots, its button, three rows of two dots and the result view,
// over the garage world; cards are put into the slots as a drop puts them.
struct Merging : ::testing::Test {
    World world;
    RecordingAnalytics analytics;
    CodeBase::Infrastructure::CounterUtility counters{world.data, world.bus};
    App::Dialogs::Merge::MergeCostSetup prices = engine::Settings::Load<App::Dialogs::Merge::MergeCostSetup>();
    engine::GameObject* dialog = world.Panel("Dialog");
    Merge* merge = nullptr;
    MergePlace* left = nullptr;
    MergePlace* right = nullptr;
    MergeTotalView* total = nullptr;
    std::vector<App::Achievements::TakeCardSignal> taken;

    void SetUp() override {
        world.container.BindInstance<App::Analytics::IAnalytics>(analytics);
        world.container.BindInstance(counters);
        world.container.BindInstance(static_cast<const App::Dialogs::Merge::MergeCostSetup&>(prices));
        world.container.BindInstance(world.container);
        world.bus.Subscribe<App::Achievements::TakeCardSignal>(
            [this](const App::Achievements::TakeCardSignal& signal) { taken.push_back(signal); });

        auto* controller = world.Panel("Merge", dialog);
        merge = controller->AddComponent<Merge>();
        left = Place("Left", -3);
        right = Place("Right", 3);
        auto* button = world.Panel("MergeButton", controller);
        merge->merge = button->AddComponent<engine::Button>();
        merge->mergeButtonImage = button->AddComponent<engine::Image>();
        merge->mergeButtonCanvasGroup = button->AddComponent<engine::CanvasGroup>();
        merge->activeImageButtonSprite = "on";
        merge->nonActiveImageButtonSprite = "off";
        merge->cost = world.Panel("Cost", button)->AddComponent<engine::Text>();
        button->SetActive(false);
        merge->dotsLeft = Dots("DotsLeft", controller);
        merge->dotsRight = Dots("DotsRight", controller);
        merge->dotsMiddle = Dots("DotsMiddle", controller);
        total = world.Panel("Total", controller)->AddComponent<MergeTotalView>();
        total->_cardViewBasic = App::Garage::CARD_TEMPLATE;
        total->_merge = merge;
        merge->_mergeTotalView = total;
        world.container.Inject(*merge);
        world.container.Inject(*left);
        world.container.Inject(*right);
        world.container.Inject(*total);
        world.engine.Step();
    }

    MergePlace* Place(const std::string& name, float x) {
        auto* object = world.Panel(name, &merge->Owner());
        object->GetTransform().SetPosition({x, 0, 0});
        object->AddComponent<engine::Image>();
        auto* place = object->AddComponent<MergePlace>();
        place->_merge = merge;
        merge->*(x < 0 ? &Merge::leftPlace : &Merge::rightPlace) = place;
        return place;
    }
    DotsAnim* Dots(const std::string& name, engine::GameObject* parent) {
        auto* dots = world.Panel(name, parent)->AddComponent<DotsAnim>();
        for (int i = 0; i < 2; ++i) dots->dots.push_back(world.Panel("Dot", &dots->Owner())->AddComponent<engine::Image>());
        return dots;
    }

    // A card dropped into the slot, as the list's drag hands it over.
    void Drop(MergePlace& place, const std::shared_ptr<ICardInfo>& card) {
        auto* widget = world.container.Instantiate<Card>(App::Garage::CARD_TEMPLATE, dialog);
        widget->Setup(card);
        place.Setup(*widget, card);
    }
    // Two equal cards of the collection, stored, dropped into the two slots, with `money` to pay.
    std::pair<std::shared_ptr<CardInfo>, std::shared_ptr<CardInfo>> SlotPair(WeaponType type, int level, int64_t money) {
        auto a = world.AddCard(world.Collection(), type, level);
        auto b = world.AddCard(world.Collection(), type, level);
        world.Store();
        Money(money);
        Drop(*left, a);
        Drop(*right, b);
        return {a, b};
    }
    void Run(float seconds) {
        for (int frames = static_cast<int>(seconds * 64); frames > 0; --frames) world.engine.Step();
    }
    void Press() {
        engine::PointerEventData click;
        merge->merge->OnPointerClick(click);
        Run(0.5f);
    }
    void Tap(MergePlace& place, float at) {
        engine::PointerEventData click;
        click.clickTime = at;
        place.OnPointerClick(click);
    }
    void Money(int64_t amount) {
        world.data.GetVorrelData()->DefaultMoney = amount;
        world.data.UpdateVorrelData();
    }
    int64_t Money() { return world.data.GetVorrelData()->DefaultMoney; }
    bool ButtonShown() { return merge->merge->Owner().ActiveSelf() && merge->merge->Interactable(); }
};

TEST_F(Merging, ACollectionCardAndADeckCardBecomeOneCardOfTheNextLevelWithANewId) {
    auto fromCollection = world.AddCard(world.Collection(), WeaponType::PADDLE, 3);
    world.AddCard(world.Collection(), WeaponType::BRUSH, 1);
    auto fromDeck = world.AddCard(world.Deck(), WeaponType::PADDLE, 3);
    world.Store();
    // A collection card that happens to share the deck card's ID is not touched.
    auto sharer = world.AddCard(world.Collection(), WeaponType::BOW, 2, fromDeck->ID);
    world.data.UpdateCardCollectionData();
    const int price = static_cast<int>(prices.GetMergeCostByLevel(4));
    Money(price + 5);

    Drop(*left, fromCollection);
    Drop(*right, fromDeck);
    Run(0.2f);
    ASSERT_TRUE(ButtonShown());
    EXPECT_EQ(merge->cost->GetText(), std::to_string(price));
    Press();

    EXPECT_TRUE(world.Deck().empty());
    std::vector<std::pair<WeaponType, int>> kinds;
    for (const auto& card : world.Collection()) kinds.push_back({card->WeaponType, card->Level});
    EXPECT_EQ(kinds, (std::vector<std::pair<WeaponType, int>>{{WeaponType::BRUSH, 1}, {WeaponType::BOW, 2}, {WeaponType::PADDLE, 4}}));
    const auto& result = world.Collection()[2];
    for (int source : {fromCollection->ID, fromDeck->ID, sharer->ID}) EXPECT_NE(result->ID, source);
    EXPECT_EQ(Money(), 5);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].CardLevel, 4);
    EXPECT_TRUE(taken[0].FromMegre);
    EXPECT_EQ(taken[0].WeaponType, WeaponType::PADDLE);
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(analytics.events.back().first, "equipment_merge");
    EXPECT_EQ(analytics.events.back().second, (std::map<std::string, std::string>{{"id", "2"}, {"lvl", "4"}}));
    EXPECT_TRUE(left->IsFree());
    EXPECT_TRUE(right->IsFree());
    EXPECT_TRUE(total->IsShowingMergedCard());
}

TEST_F(Merging, TwoBathsBecomeOneOfTheNextLevelKeepingTheLastSlottedId) {
    auto& baths = world.data.GetBathCollection()->BathDatas;
    for (int i = 0; i < 3; ++i) {
        auto bath = std::make_shared<App::DAO::BathInCollectionData>();
        bath->VorrelBathType = i < 2 ? BathType::BATH_TYPE_3 : BathType::BATH_TYPE_5;
        bath->Level = 2;
        baths.push_back(bath);
    }
    world.data.UpdateBathCollection();
    auto first = baths[0], second = baths[1];
    Money(1000);
    Drop(*left, first);
    Drop(*right, second);
    Run(0.2f);
    Press();

    ASSERT_EQ(baths.size(), 2u);
    EXPECT_EQ(baths[0]->VorrelBathType, BathType::BATH_TYPE_5);
    EXPECT_EQ(baths[1]->VorrelBathType, BathType::BATH_TYPE_3);
    EXPECT_EQ(baths[1]->Level, 3);
    EXPECT_EQ(baths[1]->ID, second->ID);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].BathType, BathType::BATH_TYPE_3);
    EXPECT_EQ(taken[0].WeaponType, WeaponType::NONE);
    EXPECT_EQ(Money(), 1000 - prices.GetMergeCostByLevel(3));
}

// The button against the money, exactly the price and one less.
TEST_F(Merging, TheButtonCanBePressedOnlyWhenTheMoneyCoversThePrice) {
    for (int64_t shortBy : {0, 1}) {
        SCOPED_TRACE(shortBy);
        auto a = world.AddCard(world.Collection(), WeaponType::PADDLE, 1);
        auto b = world.AddCard(world.Collection(), WeaponType::PADDLE, 1);
        world.Store();
        const int64_t price = prices.GetMergeCostByLevel(2);
        Money(price - shortBy);
        Drop(*left, a);
        Drop(*right, b);
        Run(0.2f);
        EXPECT_EQ(merge->merge->Interactable(), shortBy == 0);
        EXPECT_EQ(merge->mergeButtonImage->Sprite(), shortBy == 0 ? "on" : "off");
        merge->MergeProcess();
        Run(0.5f);
        EXPECT_EQ(Money(), shortBy == 0 ? 0 : price - 1);
        EXPECT_EQ(world.Collection().size(), shortBy == 0 ? 1u : 2u);
        left->ClearMergePlace();
        right->ClearMergePlace();
        world.Collection().List().clear();
        world.Store();
    }
}

TEST_F(Merging, CardsOfTheHighestLevelAreNotMerged) {
    SlotPair(WeaponType::MINA_BOMB, 9, 100000);
    Run(0.2f);
    EXPECT_FALSE(ButtonShown());
    merge->MergeProcess();
    Run(0.5f);
    EXPECT_EQ(world.Collection().size(), 2u);
    EXPECT_EQ(Money(), 100000);
}

TEST_F(Merging, ALevelWithoutAPriceHidesTheButtonAndMergesNothing) {
    prices.mergeCostValues.clear();
    SlotPair(WeaponType::PADDLE, 1, 1000);
    Run(0.2f);
    EXPECT_FALSE(ButtonShown());
    merge->MergeProcess();
    Run(0.5f);
    EXPECT_EQ(world.Collection().size(), 2u);
    EXPECT_EQ(Money(), 1000);
}

TEST_F(Merging, TwoTapsUnderThreeQuartersOfASecondEmptyASlot) {
    auto a = world.AddCard(world.Collection(), WeaponType::PADDLE, 1);
    world.Store();
    Drop(*left, a);
    Tap(*left, 1.0f);
    Tap(*left, 1.75f); // 0.75 s: not a double tap
    EXPECT_FALSE(left->IsFree());
    Tap(*left, 2.49f); // 0.74 s after the second
    EXPECT_TRUE(left->IsFree());
    EXPECT_EQ(world.Collection().size(), 1u);
}

TEST_F(Merging, ASlotEmptiedWhileTheSideDotsRunCallsTheMergeOff) {
    SlotPair(WeaponType::PADDLE, 1, 1000);
    Tap(*right, 1.0f);
    Tap(*right, 1.2f); // before the dots are done
    Run(0.2f);
    EXPECT_FALSE(ButtonShown());
    merge->MergeProcess();
    Run(0.5f);
    EXPECT_EQ(world.Collection().size(), 2u);
    EXPECT_EQ(Money(), 1000);
}

TEST_F(Merging, TheSlotsHoldTheirCardsWhileTheMergeRuns) {
    SlotPair(WeaponType::PADDLE, 1, 1000);
    Run(0.2f);
    engine::PointerEventData click;
    merge->merge->OnPointerClick(click);
    Tap(*left, 5.0f);
    Tap(*left, 5.1f);
    EXPECT_FALSE(left->IsFree());
    Run(0.5f);
    ASSERT_EQ(world.Collection().size(), 1u);
    EXPECT_EQ(world.Collection()[0]->Level, 2);
}

TEST_F(Merging, ACardStoredNoLongerCallsTheMergeOffWithNothingPaid) {
    auto b = SlotPair(WeaponType::PADDLE, 1, 1000).second;
    Run(0.2f);
    world.Collection().List().erase(world.Collection().begin()); // gone elsewhere meanwhile
    merge->MergeProcess();
    Run(0.5f);
    EXPECT_EQ(Money(), 1000);
    ASSERT_EQ(world.Collection().size(), 1u);
    EXPECT_EQ(world.Collection()[0], b);
}

TEST_F(Merging, TheResultIgnoresTapsDuringItsFlyInAndGoesOnTheFirstTapAfter) {
    SlotPair(WeaponType::PADDLE, 1, 1000);
    Run(0.2f);
    engine::PointerEventData click;
    merge->merge->OnPointerClick(click);
    Run(0.1f); // the middle dots are done; the card flies in for 0.6 s
    ASSERT_TRUE(total->IsShowingMergedCard());
    total->EndMerge();
    Run(0.1f);
    EXPECT_TRUE(total->IsShowingMergedCard());
    Run(0.6f);
    ASSERT_TRUE(total->IsAnimFinish());
    total->EndMerge();
    Run(1);
    EXPECT_FALSE(total->IsShowingMergedCard());
}

TEST_F(Merging, TheMergeMarkLightsForAnyTwoCardsOfOneKindAndLevel) {
    auto* button = world.Panel("MergeButtonIcon");
    button->SetActive(false); // as a template builds it: injected before it wakes
    auto* icon = button->AddComponent<engine::Image>();
    auto* mark = button->AddComponent<App::Dialogs::Merge::MergeButtonNotification>();
    mark->mergeButtonIcon = icon;
    mark->canMergeSprite = "can";
    mark->noMergeSprite = "cannot";
    world.container.Inject(*mark);
    button->SetActive(true);
    world.AddCard(world.Collection(), WeaponType::PADDLE, 9);
    world.Store();
    world.engine.Step();
    EXPECT_EQ(icon->Sprite(), "cannot");
    world.AddCard(world.Deck(), WeaponType::PADDLE, 9);
    world.Store();
    world.bus.Fire<App::Signals::MergeAvailableSignal>();
    EXPECT_EQ(icon->Sprite(), "can");
}

} // namespace
