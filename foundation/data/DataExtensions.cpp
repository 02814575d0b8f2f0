/*
 * Converts vectors, wraps JSON and MD5 calls, and reads compact JSON into a tree of ParsedJson
 * values. The reader goes through the text one character at a time and collects keys and plain
 * values in a buffer, which is emptied into the current map or list at the next quote, comma,
 * colon or bracket. A nested object is read by a recursive call that reports where it stopped.
 * DecodeString resolves the escapes of keys and of most values as they are stored.
 */
#include "foundation/data/DataExtensions.h"

#include <cctype>
#include <optional>
#include <stdexcept>

#include "engine/text/Utf8.h"
#include "foundation/data/Md5.h"

namespace Library::Data {
namespace {

// The code of a \u escape at `at` (four letters or digits after "\u"), or none when there is none.
std::optional<uint32_t> UnicodeEscape(const std::string& s, size_t at) {
    // The length test comes first so that the indexing after it stays inside the text.
    if (at + 6 > s.size() || s[at] != '\\' || (s[at + 1] != 'u' && s[at + 1] != 'U')) return std::nullopt;
    for (size_t i = at + 2; i < at + 6; ++i)
        if (!std::isalnum(static_cast<unsigned char>(s[i]))) return std::nullopt;
    std::string digits = s.substr(at + 2, 4);
    for (char c : digits)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            throw std::invalid_argument("'\\u" + digits + "' is not a character code");
    return static_cast<uint32_t>(std::stoul(digits, nullptr, 16));
}

char StandardEscape(char c) {
    switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'e': return '\x1B';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    // Also serves an escaped quote, backslash or slash, which stand for themselves.
    default: return c;
    }
}

ParsedJson Text(std::string text) {
    ParsedJson value;
    value.text = std::move(text);
    return value;
}

void Store(ParsedJson& map, std::string key, ParsedJson value) {
    // Members are a vector to keep the reading order, so a duplicate is found by a scan instead of
    // by a map's own key check.
    if (map.Find(key)) throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    map.members.emplace_back(std::move(key), std::move(value));
}

} // namespace

// The pointer leads into `members` and is no longer valid once a member is added.
const ParsedJson* ParsedJson::Find(std::string_view name) const {
    for (const auto& [key, value] : members)
        if (key == name) return &value;
    return nullptr;
}

Vector3Data DataExtensions::AsVectorData(engine::Vector3 vector) { return {vector.x, vector.y, vector.z}; }

engine::Vector3 DataExtensions::AsVector(const Vector3Data& vector3Data) {
    return {vector3Data.X, vector3Data.Y, vector3Data.Z};
}

engine::Vector3 DataExtensions::AddY(engine::Vector3 vector, float y) {
    vector.y += y;
    return vector;
}

DataExtensions::Dictionary DataExtensions::ToComplexDict(const std::string& json) {
    auto dict = nlohmann::json::parse(json);
    // The parser also accepts arrays and single values, so the kind is checked separately.
    if (!dict.is_object()) throw nlohmann::json::type_error::create(302, "the text is not a JSON object", &dict);
    return dict;
}

std::string DataExtensions::ToMD5(const std::string& input) { return Md5().HexDigest(input, true); }

std::string DataExtensions::DecodeString(const std::string& str) {
    std::string coded;
    for (size_t i = 0; i < str.size();) {
        auto code = UnicodeEscape(str, i);
        if (!code) {
            coded += str[i++];
            continue;
        }
        i += 6;
        // Characters above U+FFFF are written as two escapes, a high and a low surrogate. For D83D
        // and DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (*code >= 0xD800 && *code < 0xDC00) {
            // `i` is already past the first escape. If what follows is no low surrogate, `i` stays
            // there and the next round reads it on its own.
            auto low = UnicodeEscape(str, i);
            if (low && *low >= 0xDC00 && *low < 0xE000) {
                engine::AppendUtf8(coded, 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00));
                i += 6;
                continue;
            }
        }
        bool surrogate = *code >= 0xD800 && *code < 0xE000; // alone: no character of its own
        // UTF-8 cannot carry a lone surrogate, so the replacement character U+FFFD takes its
        // place.
        engine::AppendUtf8(coded, surrogate ? 0xFFFD : *code);
    }
    std::string decoded;
    for (size_t i = 0; i < coded.size(); ++i) {
        // The escaped character is consumed together with its backslash, so the second of two
        // backslashes does not open a new escape. A backslash at the very end is kept.
        if (coded[i] == '\\' && i + 1 < coded.size()) decoded += StandardEscape(coded[++i]);
        else decoded += coded[i];
    }
    return decoded;
}

ParsedJson DataExtensions::ParseJSON(const std::string& json) {
    size_t end = 0;
    return ParseJSON(json, 0, end);
}

ParsedJson DataExtensions::ParseJSON(const std::string& json, size_t start, size_t& end) {
    ParsedJson map;
    map.kind = ParsedJson::Kind::Map;
    std::string buffer;
    std::optional<std::string> key;
    std::optional<ParsedJson> list;
    bool inQuotes = false, escaped = false, protecting = false;
    int keylessLists = 0;
    auto toBuffer = [&](char c) {
        buffer += c;
        // A backslash protects exactly the one character after it.
        if (protecting) escaped = false;
        protecting = escaped;
    };
    auto newList = [] {
        ParsedJson l;
        l.kind = ParsedJson::Kind::List;
        return l;
    };
    for (size_t i = start; i < json.size(); ++i) {
        char c = json[i];
        if (c == '\\') escaped = !escaped;
        // Inside quotes, only an unescaped quote acts as structure; braces, commas and colons are
        // text.
        if (escaped || (inQuotes && c != '"')) {
            toBuffer(c);
            continue;
        }
        switch (c) {
        case '"':
            inQuotes = !inQuotes;
            // A quoted list item is stored at its closing quote, so an empty string counts as an
            // item too. Unquoted items wait for the comma or bracket.
            if (!inQuotes && list) {
                list->items.push_back(Text(DecodeString(buffer)));
                buffer.clear();
            }
            break;
        case '{':
            // The brace at `start` opens this very map; any later one opens a nested object.
            if (i == start) break;
            {
                size_t nestedEnd = i;
                ParsedJson nested = ParseJSON(json, i, nestedEnd);
                if (list) list->items.push_back(std::move(nested));
                else if (key) {
                    Store(map, std::move(*key), std::move(nested));
                    // Without this, the comma or brace that follows would store the key a second
                    // time.
                    key.reset();
                }
                // The nested reader stopped on its closing brace, and the loop's own step moves
                // past it.
                i = nestedEnd;
            }
            break;
        case '}':
            end = i;
            // The last member has no comma after it, so it is stored here, unless a nested object
            // or a list has already used up the key.
            if (key) Store(map, std::move(*key), list ? std::move(*list) : Text(DecodeString(buffer)));
            return map;
        case '[': list = newList(); break;
        case ']': {
            if (!list) list = newList();
            if (!buffer.empty()) list->items.push_back(Text(buffer));
            buffer.clear();
            // The text [1,2] thus gives a map whose member "array0" lists the texts 1 and 2.
            std::string name = key ? *key : "array" + std::to_string(keylessLists++);
            Store(map, std::move(name), std::move(*list));
            list.reset();
            key.reset();
            break;
        }
        case ',':
            // Inside a list the comma separates items, so the key is kept for the closing bracket.
            // An empty buffer there means that the item, quoted or nested, is already stored.
            if (!list && key) {
                Store(map, std::move(*key), Text(DecodeString(buffer)));
                key.reset();
                buffer.clear();
            } else if (list && !buffer.empty()) {
                list->items.push_back(Text(buffer));
                buffer.clear();
            }
            break;
        case ':':
            key = DecodeString(buffer);
            buffer.clear();
            break;
        default: toBuffer(c);
        }
    }
    // Reached when no brace closes this map, as with a top-level array. Empty text is set apart
    // because size() - 1 would wrap round.
    end = json.empty() ? 0 : json.size() - 1;
    return map;
}

} // namespace Library::Data
