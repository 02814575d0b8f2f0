/*
 * Follows the bath shown on the main scene as it slides in, leaves and is replaced. SetUp stores
 * an equipped bath, subscribes to the signals, then creates the showcase and runs one step, so
 * each test starts with the first bath made and its signals recorded. From there a test changes
 * the stored bath, fires the signal that asks for a rebuild and lets engine time pass. The result
 * is read from the signals, the showcase's children and its position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/BathTemplates.h"
#include "core/SignalDeclarations.h"
#include "core/Signals.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/Settings.h"
#include "engine/assets/Templates.h"
#include "engine/container/DiContainer.h"
#include "engine/container/SignalBus.h"
#include "foundation/SqlDataService.h"
#include "foundation/VorrDataHelper.h"
#include "foundation/data/SqlManager.h"
#include "garage/entrance/MovePlayerMainScene.h"

using App::Scenes::MovePlayerMainScene;

namespace {

struct Showcase : ::testing::Test {
    // Members are destroyed in reverse order: the container and the data go before the engine, and
    // the bus goes after it. Keep the bus first, as both the data and the engine's objects are
    // given it.
    engine::SignalBus bus;
    engine::Engine engine;
    CodeBase::Infrastructure::SqlDataService data;
    engine::DiContainer container;
    MovePlayerMainScene* showcase = nullptr;
    std::vector<App::Signals::HealthPointsChangeSignal> health;
    std::vector<bool> effects;
    std::vector<float> madeAtX; // where the showcase was when each bath after the first was made
    int curtains = 0;

    void SetUp() override {
        App::Signals::DeclareAllSignals(bus);
        auto* store = engine::GameObject::Create("Store");
        store->AddComponent<Library::Data::SqlManager>();
        data.Initialize(*store->AddComponent<Library::Data::VorrDataHelper>(), bus);
        data.GetBathData()->VorrelBathType = App::SetupsScript::BathType::BATH_TYPE_10;
        data.GetBathData()->Level = 2;
        // The templates must be registered before the step that ends SetUp, since the first bath
        // is made by then.
        App::Battle::RegisterBathTemplates(engine::Templates::Get(),
                                           engine::Settings::Load<App::SetupsScript::BathSetup>());
        container.BindInstance(engine::Settings::Load<App::SetupsScript::BathSetup>());
        container.BindInstance<CodeBase::Infrastructure::IDataService>(data);
        container.BindInstance(bus);
        container.BindInstance(container);
        bus.Subscribe<App::Signals::HealthPointsChangeSignal>([this](const auto& signal) {
            health.push_back(signal);
            // The guard covers a signal sent before the pointer is set. The first bath comes after
            // that, so its position, 0, is recorded as well.
            if (showcase) madeAtX.push_back(showcase->GetTransform().Position().x);
        });
        bus.Subscribe<App::Signals::MoveEffectSignal>(
            [this](const auto& signal) { effects.push_back(signal.ShowEffect); });
        bus.Subscribe<App::Signals::OpenCurtainSignal>([this] { ++curtains; });
        auto* object = engine::GameObject::Create("Showcase");
        showcase = object->AddComponent<MovePlayerMainScene>();
        container.Inject(*showcase);
        engine.Step();
    }
    size_t Baths() const { return showcase->Owner().Children().size(); }
    // The signal is sent empty and can't say which bath is wanted, so the new type must be stored
    // before it is fired.
    void ChangeBath(App::SetupsScript::BathType type) {
        data.GetBathData()->VorrelBathType = type;
        bus.Fire(App::Signals::RecreateCharacterOnMainSceneSignal{});
    }
};

TEST_F(Showcase, TheEquippedBathComesInWithItsHealth) {
    EXPECT_EQ(curtains, 1);
    ASSERT_EQ(health.size(), 1u);
    EXPECT_TRUE(health[0].IsPlayer);
    EXPECT_FLOAT_EQ(health[0].CurrentHealthPoint, 84); // BATH_TYPE_10 at level 2
    EXPECT_FLOAT_EQ(health[0].HPChangedPercent, 1);    // full health, as the battle reports it
    ASSERT_NE(showcase->Character(), nullptr);
    EXPECT_EQ(Baths(), 1u);
    engine.RunSeconds(1);
    // Still on its way after one second and at rest at -12 after 2.1: the other tests wait 2.1
    // seconds for the same slide.
    EXPECT_GT(showcase->GetTransform().LocalPosition().x, -12);
    engine.RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(showcase->GetTransform().LocalPosition().x, -12);
    EXPECT_EQ(effects, (std::vector<bool>{false, true}));
}

TEST_F(Showcase, ABathChangeLeavesThenBringsTheNewBath) {
    engine.RunSeconds(2.1f);
    ChangeBath(App::SetupsScript::BathType::BATH_TYPE_1);
    // The old bath takes between 1.35 and 1.45 seconds to leave. The two checks around that moment
    // show that the new one isn't made early.
    engine.RunSeconds(1.35f);
    EXPECT_EQ(health.size(), 1u) << "the old bath is still leaving";
    engine.RunSeconds(0.1f);
    EXPECT_EQ(Baths(), 1u);
    ASSERT_EQ(health.size(), 2u);
    EXPECT_EQ(madeAtX, (std::vector<float>{0, -25})) << "the new bath is made once the showcase is out of view";
    EXPECT_FLOAT_EQ(health[1].CurrentHealthPoint, 209); // BATH_TYPE_1 (150) at level 2
    engine.RunSeconds(2.1f);
    EXPECT_FLOAT_EQ(showcase->GetTransform().LocalPosition().x, -12);
}

TEST_F(Showcase, TwoQuickChangesNeverLeaveTwoBaths) {
    // Half a second in, the first bath is still sliding in; half a second later it is still
    // leaving when the second change comes.
    engine.RunSeconds(0.5f);
    ChangeBath(App::SetupsScript::BathType::BATH_TYPE_1);
    engine.RunSeconds(0.5f);
    ChangeBath(App::SetupsScript::BathType::BATH_TYPE_2);
    engine.RunSeconds(1.45f);
    ChangeBath(App::SetupsScript::BathType::BATH_TYPE_3); // while the second one slides in
    // Long enough for a whole change: under 1.45 seconds to leave and at most 2.1 to come in make
    // 3.55. Only the bath asked for last may be left.
    engine.RunSeconds(4);
    EXPECT_EQ(Baths(), 1u);
    EXPECT_FLOAT_EQ(health.back().CurrentHealthPoint, 188); // BATH_TYPE_3 (135) at level 2
    EXPECT_FLOAT_EQ(showcase->GetTransform().LocalPosition().x, -12);
}

} // namespace

namespace {

TEST_F(Showcase, AnUnknownBathIsAClearErrorAndShowsNone) {
    engine::Log::Capture log;
    engine.RunSeconds(2.1f);
    // A value with no row in the setup. The old bath still leaves, nothing takes its place and the
    // log names the kind.
    ChangeBath(static_cast<App::SetupsScript::BathType>(99));
    engine.RunSeconds(1.5f);
    EXPECT_EQ(Baths(), 0u);
    EXPECT_TRUE(log.Contains("no row for the equipped bath kind 99")) << "the game goes on";
}

} // namespace
