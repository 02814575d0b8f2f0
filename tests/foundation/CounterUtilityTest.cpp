/*
 * Runs the counters against a real store and signal bus and checks rounding, signals, the chest
 * cycle and the counters on screen. An append changes the service's record or a stored number and
 * then fires a signal, which the fixture counts and the on-screen counters use to refresh their
 * text. The fixture declares the signals before anything subscribes to them.
 */
#include <gtest/gtest.h>

#include "core/SignalDeclarations.h"
#include "core/Signals.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/container/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Counter.h"
#include "foundation/CounterUtility.h"
#include "foundation/SqlDataService.h"
#include "foundation/data/SqlManager.h"

using App::Chests::ChestType;
using CodeBase::Infrastructure::CounterType;
using CodeBase::Infrastructure::CounterUtility;

namespace {

class CounterTest : public ::testing::Test {
protected:
    CounterTest() {
        App::Signals::DeclareAllSignals(_bus);
        _object = engine::GameObject::Create("Store");
        _object->AddComponent<Library::Data::SqlManager>();
        // The service needs a store before the counters can read or write through it. The counters
        // are built earlier, as a member, but are first used in the tests.
        _service.Initialize(*_object->AddComponent<Library::Data::VorrDataHelper>(), _bus);
        _bus.Subscribe<App::Signals::ChangeMoneySignal>([this] { ++_changes; });
    }

    // The engine comes first because the constructor creates a game object, and it outlives the
    // other members.
    engine::Engine _engine;
    engine::SignalBus _bus;
    engine::GameObject* _object;
    CodeBase::Infrastructure::SqlDataService _service;
    CounterUtility _counters{_service, _bus};
    int _changes = 0;
};

} // namespace

TEST_F(CounterTest, AppendsTruncateTowardZeroAndAlwaysSignal) {
    _counters.AppendMoney(CounterType::DEFAULT_MONEY, 12.9f);
    EXPECT_EQ(_service.GetVorrelData()->DefaultMoney, 12);
    // 12 - 12.9 is -0.9, which truncates to 0; rounding down would leave -1.
    _counters.AppendMoney(CounterType::DEFAULT_MONEY, -12.9f);
    EXPECT_EQ(_service.GetVorrelData()->DefaultMoney, 0);
    _counters.AppendMoney(CounterType::DEFAULT_MONEY, -5);
    EXPECT_EQ(_counters.GetMoney(CounterType::DEFAULT_MONEY), -5); // no floor
    _counters.AppendMoney(CounterType::NONE, 100);
    EXPECT_EQ(_counters.GetMoney(CounterType::NONE), 0);
    // Four appends, four signals: the one for NONE changes no amount but is still announced.
    EXPECT_EQ(_changes, 4);

    _counters.AppendMoney(CounterType::BATTLES_WIN, 7);
    _counters.AppendMoney(CounterType::BOSS_BATTLES_WIN, 2);
    EXPECT_EQ(_counters.GetMoney(CounterType::BATTLES_WIN), 7);
    EXPECT_EQ(_counters.GetMoney(CounterType::BOSS_BATTLES_WIN), 2);
    _counters.AppendMoney(CounterType::BATTLES_LOOSE, 1);
    _counters.AppendMoney(CounterType::PREMIUM_MONEY, 3);
    EXPECT_EQ(_service.GetVorrelData()->BattlesCountLoose, 1);
    EXPECT_EQ(_service.GetVorrelData()->PremMoney, 3);
}

TEST_F(CounterTest, PointsAreSummedInSinglePrecision) {
    _service.SetLong("CounterUtility_POINTS", 30);
    _counters.AppendMoney(CounterType::POINTS, 2.5f);
    // 30 + 2.5 = 32.5, stored as 32.
    EXPECT_EQ(_service.GetLong("CounterUtility_POINTS"), 32);
    const int changes = _changes;
    _counters.ClearExactMoney(CounterType::POINTS);
    EXPECT_EQ(_service.GetLong("CounterUtility_POINTS"), 0);
    // Clearing sets the stored number without a signal, so a counter on screen is not told.
    EXPECT_EQ(_changes, changes);

    _service.SetLong("CounterUtility_POINTS", (1 << 24) + 1);
    _counters.AppendMoney(CounterType::POINTS, 2);
    // A float cannot hold 2^24 + 1 and rounds it to 2^24 before the 2 is added; whole-number
    // arithmetic would give 2^24 + 3.
    EXPECT_EQ(_service.GetLong("CounterUtility_POINTS"), (1 << 24) + 2); // 16777217 reads as 16777216
    // Money, unlike points, keeps the exact sum: in single precision the 1 would be lost beside
    // 2^40.
    _service.GetVorrelData()->DefaultMoney = (1LL << 40) + 1;
    _counters.AppendMoney(CounterType::DEFAULT_MONEY, 1);
    EXPECT_EQ(_service.GetVorrelData()->DefaultMoney, (1LL << 40) + 2);
}

TEST_F(CounterTest, TheChestCycle) {
    EXPECT_EQ(_counters.GetNextChest(), ChestType::MINI);
    // With nothing stored yet the previous chest is -1, not NONE; only after ResetChest does it
    // read as NONE.
    EXPECT_EQ(static_cast<int>(_counters.GetPrevChest()), -1);
    std::vector<int64_t> stored;
    for (int i = 0; i < 4; ++i) {
        _counters.SetNextChest();
        stored.push_back(_service.GetLong("NextChest"));
    }
    // The first advance from the unset state stores 2, as if it had been at 1, and after 4 the
    // cycle returns to 1.
    EXPECT_EQ(stored, (std::vector<int64_t>{2, 3, 4, 1}));
    _counters.SetNextChest();
    EXPECT_EQ(_counters.GetNextChest(), ChestType::MEDIUM);
    _counters.ResetChest();
    EXPECT_EQ(_counters.GetNextChest(), ChestType::MINI);
    EXPECT_EQ(_counters.GetPrevChest(), ChestType::NONE);
}

TEST_F(CounterTest, CountersOnScreenRefreshAndAddFive) {
    auto makeCounter = [&](CounterType type) {
        auto* object = engine::GameObject::Create(engine::EnumName(type));
        auto* counter = object->AddComponent<CodeBase::Infrastructure::Counter>();
        counter->counter = object->AddComponent<engine::Text>();
        counter->addMoney = object->AddComponent<engine::Button>();
        // The kind and the widgets are set before Construct and before the first Step, so they are
        // in place when the counter starts.
        counter->_counterType = type;
        counter->Construct(_counters, _bus);
        return counter;
    };
    _counters.AppendMoney(CounterType::BATTLES_WIN, 7);
    _counters.AppendMoney(CounterType::BOSS_BATTLES_WIN, 2);
    auto* wins = makeCounter(CounterType::BATTLES_WIN);
    auto* money = makeCounter(CounterType::DEFAULT_MONEY);
    _engine.Step();
    // The battles counter shows both kinds of win, 7 + 2, while GetMoney keeps them apart.
    EXPECT_EQ(wins->counter->GetText(), "9");
    // The button adds money on the money counter but gets no listener on this one.
    EXPECT_EQ(wins->addMoney->OnClick().ListenerCount(), 0);
    EXPECT_EQ(money->counter->GetText(), "0");

    money->addMoney->OnClick().Invoke();
    // The text changes within the click itself, with no Step in between: the signal drives it.
    EXPECT_EQ(money->counter->GetText(), "5");
    _counters.AppendMoney(CounterType::BATTLES_WIN, 1);
    EXPECT_EQ(wins->counter->GetText(), "10");
    _counters.AppendMoney(CounterType::DEFAULT_MONEY, -12);
    EXPECT_EQ(money->counter->GetText(), "-7");

    money->SetEnabled(false);
    _counters.AppendMoney(CounterType::DEFAULT_MONEY, 100);
    // A disabled counter no longer follows the signal, so its text stays although the stored money
    // is now 93.
    EXPECT_EQ(money->counter->GetText(), "-7");
}
