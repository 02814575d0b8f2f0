/*
 * Drives a bath card by touch and opens the dialog that lists the baths, then compares the stored
 * data and the signals sent. The first fixture puts one card at the screen's centre with its drop
 * target a known distance away, so a swipe given in pixels ends at a known number of units from
 * the target. The second fixture builds the dialog on top of the same world. Baths are added
 * before the card or the dialog is made, as both are set up from what is stored. The rule that
 * tells a drag from a scroll is checked apart, on bare angles.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../GarageWorld.h"
#include "core/Signals.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/Text.h"
#include "foundation/GameInfoService.h"
#include "garage/bath/BathCollectionDialog.h"
#include "garage/bath/DragBathCard.h"
#include "garage/card/BathCardHandler.h"
#include "garage/card/Card.h"
#include "services/analytics/IAnalytics.h"
#include "ui/lists/RecycleListView.h"

using namespace GarageTest;
using App::Dialogs::BathCollection::BathCollectionDialog;
using App::Dialogs::BathCollection::DragBathCard;
using App::SetupsScript::BathType;
using App::Tutorial::TutorialStepType;

namespace {

constexpr engine::Vector2 CENTRE{540, 960}; // the screen's centre, where the cell sits

// Takes every event and does nothing with it, so that the dialog can be injected without sending
// anything.
class SilentAnalytics final : public App::Analytics::IAnalytics {
public:
    void SendStartBattleEvent(const std::string&, App::Analytics::AmplitudePlacementProperty,
                              const App::DAO::BathData&) override {}
    void SendStartBossBattleEvent(const std::string&, const App::DAO::BathData&) override {}
    void SendEvent(const std::string&, const App::Analytics::EventProperties&) override {}
    void SendEvent(const std::string&) override {}
};

// The equipped BATH_TYPE_10 of level 2 and a collection; a bath card in a list cell at the centre
// of the screen, and the preview PREVIEW_DISTANCE units to its right.
struct Baths : ::testing::Test {
    static constexpr float PREVIEW_DISTANCE = 5;

    // The members below are initialised in this order, and each panel uses the world and its
    // parent panel, so the world must stay first and a parent must stand before its children.
    World world;
    engine::GameObject* dialog = world.Panel("Dialog");
    engine::GameObject* list = world.Panel("List", dialog);
    engine::GameObject* content = world.Panel("Content", list);
    engine::GameObject* cell = world.Panel("Cell", content);
    engine::GameObject* preview = world.Panel("Preview", dialog);
    engine::PointerDriver finger{world.engine};
    std::vector<App::Signals::UpdateBathSignal> updates;
    int rebuilt = 0;

    void SetUp() override {
        list->AddComponent<engine::CanvasGroup>();
        content->AddComponent<Library::Lists::RecycleListView>();
        auto equipped = world.data.GetBathData();
        equipped->VorrelBathType = BathType::BATH_TYPE_10;
        equipped->Level = 2;
        world.data.UpdateBathData();
        // The container binds itself, for objects it injects that ask for a container.
        world.container.BindInstance(world.container);
        // Subscribed after the equipped bath is stored, so the counts cover only what the test
        // itself causes.
        world.bus.Subscribe<App::Signals::UpdateBathSignal>(
            [this](const App::Signals::UpdateBathSignal& s) { updates.push_back(s); });
        world.bus.Subscribe<App::Signals::RecreateCharacterOnMainSceneSignal>([this] { ++rebuilt; });
    }
    // Adds to the end of the collection and writes it at once; the returned pointer is the stored
    // entry itself, not a copy.
    std::shared_ptr<App::DAO::BathInCollectionData> Bath(BathType type, int level) {
        auto bath = std::make_shared<App::DAO::BathInCollectionData>();
        bath->VorrelBathType = type;
        bath->Level = level;
        world.data.GetBathCollection()->BathDatas.push_back(bath);
        world.data.UpdateBathCollection();
        return bath;
    }
    // The bath's card in the cell, its drop target the preview.
    Card& Item(const std::shared_ptr<App::DAO::BathInCollectionData>& bath) {
        auto* item = world.container.Instantiate(App::Garage::BATH_CARD_TEMPLATE, cell);
        auto* card = item->GetComponentInChildren<Card>();
        world.engine.Step();
        // The target is placed from the card's own position, read after a step, so the distance
        // between them is PREVIEW_DISTANCE wherever the cell has put the card.
        preview->GetTransform().SetPosition(card->GetTransform().Position() + engine::Vector3{PREVIEW_DISTANCE, 0, 0});
        card->Setup(bath);
        card->BathCardHandlerProperty()->SetBathDrag(bath, &preview->GetTransform(), false);
        return *card;
    }
    // Press, move and release each get a frame of their own, so the card sees a gesture with a
    // beginning, a movement and an end rather than three events at once.
    void Swipe(engine::Vector2 movement) {
        finger.Press(CENTRE);
        world.engine.Step();
        finger.MoveTo(CENTRE + movement);
        world.engine.Step();
        finger.Release();
        world.engine.Step();
    }
};

TEST_F(Baths, ABathDroppedOnThePreviewIsEquippedAndTheOldOneJoinsTheCollection) {
    Bath(BathType::BATH_TYPE_5, 1);
    auto dragged = Bath(BathType::BATH_TYPE_3, 4);
    const int equippedId = world.data.GetBathData()->ID;
    Item(dragged);
    // 5 units to the right: the card is released right on the preview.
    Swipe({PREVIEW_DISTANCE * World::PIXELS_PER_UNIT, 0});

    const auto equipped = world.data.GetBathData();
    EXPECT_EQ(equipped->VorrelBathType, BathType::BATH_TYPE_3);
    EXPECT_EQ(equipped->Level, 4);
    // The equipped bath keeps its ID while its type and level change, so the swap rewrites that
    // entry instead of putting the dragged one in its place.
    EXPECT_EQ(equipped->ID, equippedId);
    const auto& baths = world.data.GetBathCollection()->BathDatas;
    // Two before and two after: the dragged bath left the collection as the old one came in. The
    // untouched BATH_TYPE_5 keeps its place in front.
    ASSERT_EQ(baths.size(), 2u);
    EXPECT_EQ(baths[0]->VorrelBathType, BathType::BATH_TYPE_5);
    EXPECT_EQ(baths[1]->VorrelBathType, BathType::BATH_TYPE_10);
    EXPECT_EQ(baths[1]->Level, 2);
    // One drop sends one update, with the new bath's numbers, and asks for the character on the
    // main scene to be rebuilt once.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].BathLvl, 4);
    EXPECT_EQ(updates[0].BathHP, 262);
    EXPECT_EQ(rebuilt, 1);
}

TEST_F(Baths, AReleaseUnderThreeUnitsFromThePreviewEquips) {
    auto dragged = Bath(BathType::BATH_TYPE_3, 4);
    Item(dragged);
    // 5 - 3 = 2 units of travel would end exactly on the limit; one pixel less stays outside it
    // and one pixel more gets inside.
    Swipe({(PREVIEW_DISTANCE - 3.0f) * World::PIXELS_PER_UNIT - 1, 0}); // 3.01 units away
    EXPECT_EQ(world.data.GetBathData()->VorrelBathType, BathType::BATH_TYPE_10);
    // This swipe presses the centre again, so it also relies on the missed card having gone back
    // to its cell.
    Swipe({(PREVIEW_DISTANCE - 3.0f) * World::PIXELS_PER_UNIT + 1, 0}); // 2.99 units away
    EXPECT_EQ(world.data.GetBathData()->VorrelBathType, BathType::BATH_TYPE_3);
}

// A gesture drags within 50 degrees of the horizontal, limits included: up to 50 to one side, and
// from 180 - 50 = 130 to 180 + 50 = 230 to the other. 51, 129 and 231 lie just past those limits
// and scroll.
TEST(BathDrag, SidewaysGesturesDragAndUpOrDownOnesScroll) {
    for (auto [angle, drags] : std::vector<std::pair<float, bool>>{{0, true},
                                                                   {45, true},
                                                                   {50, true},
                                                                   {51, false},
                                                                   {90, false},
                                                                   {129, false},
                                                                   {130, true},
                                                                   {180, true},
                                                                   {230, true},
                                                                   {231, false}})
        EXPECT_EQ(DragBathCard::DragAngle(angle), drags) << angle;
}

// The dialog over the stored baths, opened as the dialogs container opens it.
struct BathDialog : Baths {
    SilentAnalytics analytics;
    BathCollectionDialog* bathDialog = nullptr;

    void Open() {
        // The type is spelled out so that the binding is made for the interface; deduced from the
        // argument, it would be made for SilentAnalytics.
        world.container.BindInstance<App::Analytics::IAnalytics>(analytics);
        auto* object = world.Panel("BathCollectionDialog");
        // Kept inactive until the texts are wired and the dependencies injected, so that the
        // dialog is complete when it is activated and shown.
        object->SetActive(false);
        bathDialog = object->AddComponent<BathCollectionDialog>();
        bathDialog->bathLevel = world.Panel("Level", object)->AddComponent<engine::Text>();
        bathDialog->bathHP = world.Panel("HP", object)->AddComponent<engine::Text>();
        bathDialog->bathCount = world.Panel("Count", object)->AddComponent<engine::Text>();
        world.container.Inject(*bathDialog);
        object->SetActive(true);
        bathDialog->Show(*object->Parent()->GetComponent<engine::RectTransform>());
        world.engine.Step();
    }
};

// The equal pair is stored last and shown first. The count covers the three baths in the
// collection, without the equipped one, whose level 2 is the number shown beside it.
TEST_F(BathDialog, ListsTheCollectionPairsFirstWithTheEquippedBathsNumbers) {
    Bath(BathType::BATH_TYPE_5, 1);
    Bath(BathType::BATH_TYPE_3, 9);
    Bath(BathType::BATH_TYPE_3, 9);
    Open();
    std::vector<std::pair<BathType, int>> shown;
    for (const auto& bath : bathDialog->Shown()) shown.push_back({bath->VorrelBathType, bath->Level});
    EXPECT_EQ(shown, (std::vector<std::pair<BathType, int>>{
                         {BathType::BATH_TYPE_3, 9}, {BathType::BATH_TYPE_3, 9}, {BathType::BATH_TYPE_5, 1}}));
    EXPECT_EQ(bathDialog->bathCount->GetText(), "3");
    EXPECT_EQ(bathDialog->bathLevel->GetText(), "2");
}

// With a bath in the collection Hide is refused, and a frame later the dialog is still there. Once
// the collection is empty the same call closes it at once, so a player with nothing to equip isn't
// locked in.
TEST_F(BathDialog, TheFirstBathStepKeepsItOpenUnlessThereIsNoBathToEquip) {
    Bath(BathType::BATH_TYPE_5, 1);
    Open();
    bathDialog->Hide();
    world.engine.Step();
    EXPECT_TRUE(bathDialog->Visible());
    // Emptied in memory only, with no update call: the dialog looks at the live collection when it
    // is asked to hide.
    world.data.GetBathCollection()->BathDatas.List().clear();
    bathDialog->Hide();
    EXPECT_FALSE(bathDialog->Visible());
}

} // namespace
