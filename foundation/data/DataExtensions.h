#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "foundation/data/PlayerProgress.h"

namespace Library::Data {

// A value read by DataExtensions::ParseJSON: a text, a map (members in reading order) or a list.
struct ParsedJson {
    enum class Kind { Text, Map, List };

    Kind kind = Kind::Text;
    std::string text;
    std::vector<std::pair<std::string, ParsedJson>> members;
    std::vector<ParsedJson> items;

    // The member of a map, or nullptr.
    const ParsedJson* Find(std::string_view name) const;
};

// Conversions beside the data store: vectors, JSON texts, an MD5 text and a small JSON reader.
// JSON conversions work on any type that nlohmann-json converts (records declare their fields).
class DataExtensions {
public:
    using Dictionary = nlohmann::json; // a JSON object: texts to values

    static Vector3Data AsVectorData(engine::Vector3 vector);
    static engine::Vector3 AsVector(const Vector3Data& vector3Data);
    static engine::Vector3 AddY(engine::Vector3 vector, float y);

    // The object's JSON text, compact.
    template <class T>
    static std::string ToJson(const T& obj) {
        return nlohmann::json(obj).dump();
    }
    template <class T>
    static T ToDeserialized(const std::string& json) {
        return nlohmann::json::parse(json).get<T>();
    }
    template <class T>
    static T ToDeserialized(const Dictionary& dict) {
        return ToDeserialized<T>(ToJson(dict));
    }
    // Through the map's indented text.
    template <class T>
    static T ToObj(const Dictionary& dict) {
        return ToDeserialized<T>(dict.dump(2));
    }
    template <class T>
    static std::string ConvertToJson(const T& obj) {
        return ToJson(obj);
    }
    // Throws nlohmann::json::exception unless the text is a JSON object.
    static Dictionary ToComplexDict(const std::string& json);

    // 32 uppercase hexadecimal digits of the MD5 digest of the text's UTF-8 bytes.
    static std::string ToMD5(const std::string& input);

    // A small reader of compact JSON (no blanks between tokens): values stay texts as written
    // (numbers, true, false and null too), objects become maps, arrays lists; an array without a
    // key is stored under "array0", "array1", ... A key stored twice throws std::invalid_argument.
    static ParsedJson ParseJSON(const std::string& json);
    // From position start; end receives the position where the reader stopped.
    static ParsedJson ParseJSON(const std::string& json, size_t start, size_t& end);

    // Every \uXXXX (or \UXXXX) replaced by its character, then every other backslash
    // escape resolved: \n, \t and the other standard escapes give their characters, a backslash
    // before any other character gives that character. Throws std::invalid_argument for \u
    // followed by four letters or digits that are no hexadecimal number.
    static std::string DecodeString(const std::string& str);
};

} // namespace Library::Data
