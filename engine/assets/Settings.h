#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/assets/JsonFields.h"

namespace engine {

// Settings records: plain structs read from the content folder's settings/<Name>.json through the
// record's from_json (written with ReadField, so that errors name the member):
//   const BathSetup& baths = engine::Settings::Load<BathSetup>("BathSetup");
// Each record is read once per engine and kept, unchanged, as long as the engine lives.
// A missing or malformed file is a DataError naming the file (and the member).
class Settings : public IEngineModule {
public:
    static constexpr int ORDER = 0;

    explicit Settings(Engine& engine);

    template <class T>
    static const T& Load(const std::string& name);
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

template <class T>
const T& Settings::Load(const std::string& name) {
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
