#pragma once
#include <string>
#include <vector>

#include "core/SignalDeclarations.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/container/SignalBus.h"
#include "foundation/CounterUtility.h"
#include "foundation/GameInfoService.h"
#include "foundation/SqlDataService.h"
#include "foundation/VorrDataHelper.h"
#include "foundation/data/SqlManager.h"
#include "services/analytics/IAnalytics.h"

// What the progression tests share: a running engine, the game's signals and a data service over a
// fresh store with its counters, the run's game info, and an analytics sink that only keeps the event names.
namespace ProgressionTest {

class RecordingAnalytics final : public App::Analytics::IAnalytics {
public:
    void SendStartBattleEvent(const std::string& name, App::Analytics::AmplitudePlacementProperty,
                              const App::DAO::BathData&) override {
        events.push_back(name);
    }
    void SendStartBossBattleEvent(const std::string& name, const App::DAO::BathData&) override {
        events.push_back(name);
    }
    void SendEvent(const std::string& name, const App::Analytics::EventProperties&) override { events.push_back(name); }
    void SendEvent(const std::string& name) override { events.push_back(name); }

    std::vector<std::string> events;
};

struct World {
    World() {
        App::Signals::DeclareAllSignals(bus);
        auto* store = engine::GameObject::Create("Store");
        store->AddComponent<Library::Data::SqlManager>();
        data.Initialize(*store->AddComponent<Library::Data::VorrDataHelper>(), bus);
        counters.Construct(data, bus);
    }

    engine::SignalBus bus; // outlives the engine's objects, which unsubscribe when they go
    engine::Engine engine;
    CodeBase::Infrastructure::SqlDataService data;
    CodeBase::Infrastructure::CounterUtility counters;
    CodeBase::Infrastructure::GameInfoService gameInfo;
    RecordingAnalytics analytics;
};

} // namespace ProgressionTest
