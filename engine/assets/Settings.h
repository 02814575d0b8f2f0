#pragma once
#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/assets/JsonFields.h"

namespace engine {

// A settings record: a plain struct that names its file and declares its fields (JsonFields.h).
//   struct BathSetup {
//       static constexpr const char* NAME = "BathSetup"; // settings/BathSetup.json
//       ...
//   };
template <class T>
concept SettingsRecord = requires {
    { T::NAME } -> std::convertible_to<const char*>;
};

// Settings records read from the content folder's settings/<T::NAME>.json:
//   const BathSetup& baths = engine::Settings::Load<BathSetup>();
// Each record is read once per engine and kept, unchanged, as long as the engine lives.
// A missing or malformed file is a DataError naming the file (and the member); two record types
// that name one file are a std::logic_error.
class Settings : public IEngineModule {
public:
    static constexpr int ORDER = 0;

    explicit Settings(Engine& engine);

    template <SettingsRecord T>
    static const T& Load();
    static std::string PathOf(const std::string& name);

private:
    struct Record {
        const std::type_info* type;
        std::shared_ptr<const void> value;
    };
    static Settings& Get();
    // The loaded record, or null; one loaded as another type throws std::logic_error.
    const void* Cached(const std::string& name, const std::type_info& type) const;

    std::map<std::string, Record> _records;
};

template <SettingsRecord T>
const T& Settings::Load() {
    const std::string name = T::NAME;
    Settings& self = Get();
    if (const void* cached = self.Cached(name, typeid(T))) return *static_cast<const T*>(cached);
    const std::string path = PathOf(name);
    const nlohmann::json data = ReadDataFile(path);
    auto record = std::make_shared<T>();
    ReadingDataFile(path, [&] { ReadValue(data, *record); });
    self._records[name] = Record{&typeid(T), record};
    return *record;
}

} // namespace engine
