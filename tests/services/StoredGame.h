#pragma once
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/SignalDeclarations.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/container/SignalBus.h"
#include "foundation/SqlDataService.h"
#include "foundation/VorrDataHelper.h"
#include "foundation/data/SqlManager.h"

namespace servicestest {

// One start of the game on a data folder that outlives it: an engine with the local store and the
// data service over it. Restart ends this start (the store writes what it queued, the stored
// preferences are saved) and begins the next one on the same folder.
class StoredGame {
public:
    StoredGame() {
        static std::random_device device;
        _folder = std::filesystem::temp_directory_path() / ("vorrel-services-" + std::to_string(device()));
        Start();
    }
    ~StoredGame() {
        Stop();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    engine::Engine& Engine() { return *_engine; }
    CodeBase::Infrastructure::SqlDataService& Data() { return *_data; }
    const std::filesystem::path& Folder() const { return _folder; }

    void Restart() {
        Stop();
        Start();
    }

private:
    void Start() {
        engine::Engine::Settings settings;
        settings.dataFolder = _folder.string();
        _engine = std::make_unique<engine::Engine>(settings);
        _bus = std::make_unique<engine::SignalBus>();
        App::Signals::DeclareAllSignals(*_bus);
        auto* store = engine::GameObject::Create("Store");
        store->AddComponent<Library::Data::SqlManager>();
        auto* helper = store->AddComponent<Library::Data::VorrDataHelper>();
        _data = std::make_unique<CodeBase::Infrastructure::SqlDataService>();
        _data->Initialize(*helper, *_bus);
    }
    void Stop() {
        _data.reset();
        _engine.reset(); // destroys the store, which writes its queue
        _bus.reset();
    }

    std::filesystem::path _folder;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<engine::SignalBus> _bus;
    std::unique_ptr<CodeBase::Infrastructure::SqlDataService> _data;
};

} // namespace servicestest
