/*
 * Keeps typed preferences in a map and mirrors them in one JSON file in the data folder. The
 * static functions reach the current engine's PrefsModule, whose constructor loads the file.
 * Setters and deletes change only the map and mark it dirty; Save writes the whole map when it is
 * dirty, and the destructor calls it a last time. Setters refuse what JSON could not hold, so that
 * a bad value fails at its source and not at a later save.
 */
#include "engine/PlayerPrefs.h"

#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <variant>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;

// These names are part of the file format: after a change to one, files that use the old name
// would be read as damaged.
constexpr const char* KIND_INT = "int";
constexpr const char* KIND_FLOAT = "float";
constexpr const char* KIND_STRING = "string";

// Lets the JSON library judge the text, since dump() throws on invalid UTF-8. Without this check
// one bad string would make every later save of the whole map fail.
void RequireUtf8(const std::string& text, const char* what) {
    try {
        (void)nlohmann::json(text).dump();
    } catch (const nlohmann::json::exception&) {
        throw std::invalid_argument(std::string("Preference ") + what + " is not valid UTF-8");
    }
}

// Each key is stored as an object with one member that names the kind, such as "volume": {"float":
// 0.5}, so that the kind survives the round trip.
class PrefsModule : public IEngineModule {
public:
    static constexpr int ORDER = 0; // no frame work: its place in the frame does not matter

    explicit PrefsModule(Engine& engine) : _path(fs::path(engine.GetSettings().dataFolder) / PlayerPrefs::FILE_NAME) {
        Load();
    }
    ~PrefsModule() override { Save(); }

    // The pointer leads into the map and is valid only until the key is erased or the map is
    // cleared.
    const Value* Find(const std::string& key) const {
        auto it = _values.find(key);
        return it == _values.end() ? nullptr : &it->second;
    }
    void Put(const std::string& key, Value value) {
        _values[key] = std::move(value);
        _dirty = true;
    }
    // Erasing a missing key leaves _dirty as it was, so it causes no write.
    void Erase(const std::string& key) { _dirty |= _values.erase(key) > 0; }
    void Clear() {
        _dirty |= !_values.empty();
        _values.clear();
    }

    void Save() {
        if (!_dirty) return;
        try {
            WriteFileAtomically(_path.string(), Serialize());
            // Reached only after a successful write, so a failed save stays dirty and is tried
            // again by the next one.
            _dirty = false;
        } catch (const std::exception& error) {
            Log::Error(std::string("[PlayerPrefs] Preferences not saved: ") + error.what());
        }
    }

private:
    std::string Serialize() const {
        nlohmann::json root = nlohmann::json::object();
        for (const auto& [key, value] : _values) {
            // The double braces build an object with one member, which is the form ReadEntry
            // demands.
            if (const int* i = std::get_if<int>(&value)) root[key] = {{KIND_INT, *i}};
            else if (const float* f = std::get_if<float>(&value)) root[key] = {{KIND_FLOAT, *f}};
            else root[key] = {{KIND_STRING, std::get<std::string>(value)}};
        }
        return root.dump(2) + "\n";
    }

    static Value ReadEntry(const nlohmann::json& entry) {
        if (!entry.is_object() || entry.size() != 1) throw std::runtime_error("an entry is not one typed value");
        const std::string& kind = entry.begin().key();
        const nlohmann::json& value = entry.begin().value();
        if (kind == KIND_INT && value.is_number_integer()) {
            // Read as 64 bits first, so that 2147483648 reaches the range check whole instead of
            // being cut down to an int.
            const auto wide = value.get<int64_t>();
            if (wide < INT_MIN || wide > INT_MAX) throw std::runtime_error("an int is out of range");
            return static_cast<int>(wide);
        }
        // Accepts whole numbers too, so {"float": 1} reads as 1.0, while {"int": 1.0} is refused
        // by the branch above.
        if (kind == KIND_FLOAT && value.is_number()) {
            const double wide = value.get<double>();
            // A double such as 1e39 is finite but larger than any float, and is refused here.
            if (!(std::fabs(wide) <= std::numeric_limits<float>::max()))
                throw std::runtime_error("a float is out of range");
            return static_cast<float>(wide);
        }
        if (kind == KIND_STRING && value.is_string()) return value.get<std::string>();
        throw std::runtime_error("an entry has an unknown kind '" + kind + "'");
    }

    void Load() {
        std::error_code ignored;
        if (!fs::exists(_path, ignored)) return;
        std::ifstream in(_path, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        try {
            const nlohmann::json root = nlohmann::json::parse(content.str());
            if (!root.is_object()) throw std::runtime_error("the file is not an object of keys");
            // Filled aside and moved in only after every entry was read, so one bad entry leaves
            // the map empty, not half loaded.
            std::map<std::string, Value> values;
            for (const auto& [key, entry] : root.items()) values[key] = ReadEntry(entry);
            _values = std::move(values);
        } catch (const std::exception& error) {
            const fs::path damaged = FreeDamagedName();
            // Moved aside because the next save writes to _path and would replace the damaged
            // content.
            fs::rename(_path, damaged, ignored);
            Log::Warning("[PlayerPrefs] Damaged preferences file " + _path.string() + " read as empty (" +
                         error.what() + "); kept as " + damaged.string());
        }
    }

    // "PlayerPrefs.json.damaged", or the first of ".damaged.2", ".damaged.3" ... not taken, so an
    // earlier damaged file is never overwritten.
    fs::path FreeDamagedName() const {
        std::error_code ignored;
        fs::path name = _path.string() + ".damaged";
        // With ".damaged" and ".damaged.2" taken, the loop stops at i = 3 and gives ".damaged.3".
        for (int i = 2; fs::exists(name, ignored); ++i) name = _path.string() + ".damaged." + std::to_string(i);
        return name;
    }

    fs::path _path;
    std::map<std::string, Value> _values;
    // True while the map may differ from the file.
    bool _dirty = false;
};

PrefsModule& Prefs() { return Engine::Current().Module<PrefsModule>(); }

template <class T>
T Get(const std::string& key, T defaultValue) {
    const Value* value = Prefs().Find(key);
    if (!value) return defaultValue;
    // No conversion between kinds: asking for an int where a float is stored gives the default.
    if (const T* typed = std::get_if<T>(value)) return *typed;
    return defaultValue;
}

} // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    RequireUtf8(key, "key");
    Prefs().Put(key, value);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    RequireUtf8(key, "key");
    // The JSON library writes NaN and infinity as null, which ReadEntry refuses, so one such value
    // would make the whole file read as damaged.
    if (!std::isfinite(value))
        throw std::invalid_argument("Preference '" + key + "' cannot store a value that is not finite");
    Prefs().Put(key, value);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    RequireUtf8(key, "key");
    RequireUtf8(value, "value");
    Prefs().Put(key, value);
}

// True for a value of any kind, so GetInt may still give its default for a key that exists.
bool PlayerPrefs::HasKey(const std::string& key) { return Prefs().Find(key) != nullptr; }
void PlayerPrefs::DeleteKey(const std::string& key) { Prefs().Erase(key); }
void PlayerPrefs::DeleteAll() { Prefs().Clear(); }
void PlayerPrefs::Save() { Prefs().Save(); }

} // namespace engine
