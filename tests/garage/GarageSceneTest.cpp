#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/IDataService.h"
#include "core/SignalDeclarations.h"
#include "core/Signals.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/container/Scopes.h"
#include "engine/container/SignalBus.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/SqlDataService.h"
#include "foundation/VorrDataHelper.h"
#include "foundation/data/SqlManager.h"
#include "foundation/scenes/LoadingCurtain.h"
#include "foundation/states/GameStateMachine.h"
#include "garage/card/Card.h"
#include "garage/deck/DeckCard.h"
#include "garage/deck/WeaponCollectionDialog.h"
#include "garage/entrance/MovePlayerMainScene.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "services/gdpr/Service/GdprService.h"
#include "startup/Game.h"
#include "startup/states/GameLoopState.h"

using App::Cards::BattleCardInfo;
using App::Cards::CardInfo;
using App::SetupsScript::WeaponType;
using App::Tutorial::TutorialStepType;

namespace {

// A player past the tutorial, on a data folder prepared by an earlier start: every tutorial step
// done, a deck and a collection stored. Start() opens the game on it, into the garage.
class GarageScene : public ::testing::Test {
protected:
    GarageScene() {
        static std::random_device device;
        _folder = std::filesystem::temp_directory_path() / ("vorrel-garage-" + std::to_string(device()));
    }
    ~GarageScene() override { Stop(); }

    // Ends the game and forgets its data folder, for the next case.
    void Stop() {
        _engine.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    engine::Engine::Settings Settings() const {
        engine::Engine::Settings settings;
        settings.dataFolder = _folder.string();
        return settings;
    }

    // The stored state of a player with `deck` cards in the deck and `collection` in the collection.
    // `doneUpTo`: the tutorial steps up to that one are done (all of them by default); `wins`: the
    // battles won.
    void Prepare(int deck, int collection, TutorialStepType doneUpTo = TutorialStepType::END_BOSS_TUTOR, int wins = 0,
                 TutorialStepType current = TutorialStepType::END_BOSS_TUTOR) {
        engine::Engine engine(Settings());
        engine::SignalBus bus;
        App::Signals::DeclareAllSignals(bus);
        auto* store = engine::GameObject::Create("Store");
        store->AddComponent<Library::Data::SqlManager>();
        CodeBase::Infrastructure::SqlDataService data;
        data.Initialize(*store->AddComponent<Library::Data::VorrDataHelper>(), bus);
        for (auto step : engine::EnumValues<TutorialStepType>())
            if (step != TutorialStepType::NONE && step <= doneUpTo) data.SetTutorialStepComplete(step);
        data.SetTutorialCurrentStep(current);
        data.GetVorrelData()->BattlesCountWin = wins;
        data.UpdateVorrelData();
        data.GetBathData()->VorrelBathType = App::SetupsScript::BathType::BATH_TYPE_1;
        data.GetBathData()->Level = 1;
        data.UpdateBathData();
        const WeaponType kinds[] = {WeaponType::BRUSH, WeaponType::PADDLE, WeaponType::BLASTER, WeaponType::UMBRELLA};
        for (int i = 0; i < deck; ++i) {
            auto card = std::make_shared<BattleCardInfo>();
            card->WeaponType = kinds[i % 4];
            card->Level = 1;
            data.GetBattleCardInfoData()->CardInfos.push_back(card);
        }
        for (int i = 0; i < collection; ++i) {
            auto card = std::make_shared<CardInfo>();
            card->WeaponType = kinds[(i + 1) % 4];
            card->Level = 2;
            data.GetCardCollectionData()->Collection.push_back(card);
        }
        data.UpdateCardCollectionData();
        data.UpdateBattleCardInfoData();
        engine::PlayerPrefs::SetInt(Vantrel::GDPR::Logic::Service::GdprService::PreferenceKey(), 1);
    }

    void Start() {
        _engine = std::make_unique<engine::Engine>(Settings());
        CodeBase::Infrastructure::StartGame();
        Bus().Subscribe<App::Signals::HealthPointsChangeSignal>([this](const auto& signal) { health.push_back(signal); });
        ASSERT_TRUE(_engine->RunUntil([&] { return Scene() == "Main" && engine::GameObject::Find("WeaponsButton"); }, 600));
        _engine->RunSeconds(3);
    }

    engine::SignalBus& Bus() { return engine::Scopes::Project().Resolve<engine::SignalBus>(); }
    CodeBase::Infrastructure::IDataService& Data() { return engine::Scopes::Project().Resolve<CodeBase::Infrastructure::IDataService>(); }
    std::string Scene() { return engine::SceneManager::Get().ActiveScene().Name(); }
    void Play(const std::string& script) { engine::HeadlessDriver(*_engine, engine::ParseDriverScript(script)).Run(); }
    float CurtainAlpha() { return engine::GameObject::FindObjectOfType<CodeBase::Infrastructure::LoadingCurtain>(true)->Curtain->Alpha(); }

    template <class T>
    static std::vector<int> Ids(const App::DAO::RecordList<T>& list) {
        std::vector<int> ids;
        for (const auto& card : list) ids.push_back(card->ID);
        return ids;
    }
    // The deck and the collection as the store now holds them.
    void ExpectStoredApart(size_t cards) {
        Data().GetData();
        std::set<int> ids;
        for (int id : Ids(Data().GetCardCollectionData()->Collection)) ids.insert(id);
        for (int id : Ids(Data().GetBattleCardInfoData()->CardInfos)) EXPECT_TRUE(ids.insert(id).second) << "ID " << id << " in both";
        EXPECT_EQ(ids.size(), cards) << "no card lost";
    }
    std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& event : sdk::AnalyticsSdk::Instance().Delivered()) names.push_back(event["event"]);
        return names;
    }

    std::filesystem::path _folder;
    std::unique_ptr<engine::Engine> _engine;
    std::vector<App::Signals::HealthPointsChangeSignal> health;
};

TEST_F(GarageScene, AReturningPlayerSeesTheGarageAndMovesCardsAsAPersonWould) {
    Prepare(6, 3);
    Start();
    EXPECT_EQ(CurtainAlpha(), 0.0f) << "the curtain opens";
    auto* showcase = engine::GameObject::FindObjectOfType<App::Scenes::MovePlayerMainScene>();
    ASSERT_NE(showcase, nullptr);
    EXPECT_FLOAT_EQ(showcase->GetTransform().LocalPosition().x, App::Scenes::MovePlayerMainScene::SHOWN_X);
    ASSERT_FALSE(health.empty());
    EXPECT_FLOAT_EQ(health.back().HPChangedPercent, 100);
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
    Play("wait 5\ntap FightButton\n");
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
