#pragma once
// Small record types and a store fixture shared by the store's tests and benchmarks.
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "foundation/data/DataHelper.h"
#include "foundation/data/SqlManager.h"

namespace storetest {

using Library::Data::Property;
using Library::Data::RecordTypeOf;
using Library::Data::StoredRecord;

VORREL_ENUM(Flavour, int, PLAIN, SALTY = 3, SWEET)

// One property of every stored kind, and a public field that is not stored.
class TestScore : public StoredRecord<TestScore> {
public:
    static constexpr std::string_view FULL_NAME = "Tests.TestScore";

    int32_t ID = 0;
    int64_t Points = 0;
    bool Done = false;
    float Ratio = 0;
    double Precise = 0;
    std::string Name;
    Flavour Kind = Flavour::PLAIN;
    bool Shown = false; // not stored

    static std::vector<Property> Properties() {
        return {Property::Key("ID", &TestScore::ID),          Property::Of("Points", &TestScore::Points),
                Property::Of("Done", &TestScore::Done),       Property::Of("Ratio", &TestScore::Ratio),
                Property::Of("Precise", &TestScore::Precise), Property::Of("Name", &TestScore::Name),
                Property::Of("Kind", &TestScore::Kind),       Property::Field("Shown", &TestScore::Shown)};
    }
};

// A derived record: the same columns, a table and numbering of its own.
class ArchivedScore final : public StoredRecord<ArchivedScore, TestScore> {
public:
    static constexpr std::string_view FULL_NAME = "Tests.ArchivedScore";
};

// A record keyed by an enumeration, with a count that cannot be negative.
class FlavourStock final : public StoredRecord<FlavourStock> {
public:
    static constexpr std::string_view FULL_NAME = "Tests.FlavourStock";

    Flavour Kind = Flavour::PLAIN;
    int32_t Count = 0;

    static std::vector<Property> Properties() {
        return {Property::Key("Kind", &FlavourStock::Kind), Property::Of("Count", &FlavourStock::Count).AtLeast(0)};
    }
};

inline std::shared_ptr<TestScore> Score(int32_t id, int64_t points, std::string name = {}) {
    auto score = std::make_shared<TestScore>();
    score->ID = id;
    score->Points = points;
    score->Name = std::move(name);
    return score;
}

// The store with the test types registered after the base ones.
class TestDataHelper : public Library::Data::DataHelper {
protected:
    std::vector<const Library::Data::RecordType*> GetDatabaseTypes() override {
        auto types = DataHelper::GetDatabaseTypes();
        types.push_back(&RecordTypeOf<TestScore>());
        types.push_back(&RecordTypeOf<ArchivedScore>());
        types.push_back(&RecordTypeOf<FlavourStock>());
        return types;
    }
};

// A data folder of its own, an engine over it, and the store on one object; Restart ends the
// store (writing what is queued) and opens it again over the same file.
class StoreFixture {
public:
    StoreFixture() {
        static std::random_device device;
        _folder = std::filesystem::temp_directory_path() / ("vorrel-store-" + std::to_string(device()));
        std::filesystem::create_directories(_folder);
        engine::Engine::Settings settings;
        settings.dataFolder = _folder.string();
        _engine = std::make_unique<engine::Engine>(settings);
    }
    ~StoreFixture() {
        _engine.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    engine::Engine& Engine() { return *_engine; }
    std::string DatabasePath() const { return (_folder / Library::Data::SqlManager::DEFAULT_DATABASE_FILE).string(); }

    TestDataHelper* Open() {
        _object = engine::GameObject::Create("Store");
        _object->AddComponent<Library::Data::SqlManager>();
        return _object->AddComponent<TestDataHelper>();
    }
    void Close() {
        engine::GameObject::Destroy(_object);
        _engine->Step();
        _object = nullptr;
    }
    TestDataHelper* Restart() {
        Close();
        return Open();
    }

private:
    std::filesystem::path _folder;
    std::unique_ptr<engine::Engine> _engine;
    engine::GameObject* _object = nullptr;
};

} // namespace storetest
