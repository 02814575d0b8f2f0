/*
 * Moves one member of a record between its C++ type, SQL and JSON. The accessor turns the member
 * into an integer, a double or a text and back, and the property's kind decides the rounding, the
 * range checks and the JSON form around that step. Values from the database are set unchecked,
 * while values from JSON are checked for type and range, set, and then passed through Problem.
 * RecordType also runs Problem by itself to find bad values in a record, and CopyFrom to replace
 * them.
 */
#include "core/data/Property.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Library::Data {
namespace {

// The number as the general format with `digits` significant digits would write it, read back.
double RoundToSignificant(double value, int digits) {
    if (!std::isfinite(value)) return value;
    char text[40];
    // Going through text yields the double nearest to the short decimal: 0.30000000000000004 with
    // 15 digits is written as 0.3 and read back as 0.3.
    auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits).ptr;
    double rounded = value;
    std::from_chars(text, end, rounded);
    return rounded;
}

// A float as the double its shortest text denotes (1.18f becomes 1.18, not 1.1799999475...).
double ShortestFloat(float value) {
    if (!std::isfinite(value)) return value;
    char text[40];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double widened = value;
    std::from_chars(text, end, widened);
    return widened;
}

// A short description of a JSON value for an error message.
std::string Describe(const nlohmann::ordered_json& value) {
    if (value.is_structured()) return std::string("an ") + value.type_name();
    // Replacing invalid UTF-8 keeps dump from throwing its own exception while the message for the
    // real error is being built.
    std::string text = value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

int64_t JsonInteger(const nlohmann::ordered_json& value, const std::string& name, int64_t min, int64_t max,
                    const char* what) {
    // An unsigned value is compared before it is converted: 18446744073709551615 read as int64_t
    // would be -1 and pass as in range. That branch does not test min, which holds as long as
    // callers pass a min of zero or less. A number written as 5.0 is a float in JSON and is
    // refused.
    bool fits = value.is_number_integer() &&
                (value.is_number_unsigned() ? value.get<uint64_t>() <= static_cast<uint64_t>(max)
                                            : value.get<int64_t>() >= min && value.get<int64_t>() <= max);
    if (!fits) throw std::invalid_argument("'" + name + "' must be " + what + ", not " + Describe(value));
    return value.get<int64_t>();
}

} // namespace

std::string ToString(const RecordKey& key) {
    if (const auto* text = std::get_if<std::string>(&key)) return *text;
    return std::to_string(std::get<int64_t>(key));
}

std::string_view Property::SqlType() const {
    switch (_kind) {
    case ColumnKind::Int64: return "bigint";
    case ColumnKind::Float:
    case ColumnKind::Double: return "float";
    case ColumnKind::Text: return "varchar(140)";
    default: return "integer";
    }
}

SqlValue Property::ToSql(const Record& record) const {
    SqlValue value = _accessor->Get(record);
    if (_kind == ColumnKind::Float) return RoundToSignificant(std::get<double>(value), 7);
    if (_kind == ColumnKind::Double) return RoundToSignificant(std::get<double>(value), 15);
    return value;
}

// Null sets the zero value of the member's type, not the initial value a new record may have.
// Other values must hold the alternative the member uses, or std::get throws
// std::bad_variant_access. An enumeration number that names no member is stored as it is; only
// Problem reports it.
void Property::FromSql(Record& record, const SqlValue& value) const { _accessor->Set(record, value); }

Property Property::AtLeast(int64_t min) const {
    if (_kind != ColumnKind::Int32 && _kind != ColumnKind::Int64)
        throw std::logic_error("Property " + _name + ": only integers have a lowest value");
    // The copy shares the accessor, which is immutable, so only the bound differs between the two
    // properties.
    Property copy = *this;
    copy._min = min;
    return copy;
}

std::string Property::Problem(const Record& record) const {
    // Doubles and texts must leave here, because reading them as an integer below would throw. The
    // lowest value itself is valid: with AtLeast(0), 0 passes and -1 is reported.
    if (_kind != ColumnKind::Enum && !_min) return {};
    const int64_t number = std::get<int64_t>(_accessor->Get(record));
    if (_kind == ColumnKind::Enum && !_accessor->IsMember(number))
        return "'" + _name + "' holds " + std::to_string(number) + ", which names no member";
    if (_min && number < *_min)
        return "'" + _name + "' holds " + std::to_string(number) + ", below its lowest value " + std::to_string(*_min);
    return {};
}

void Property::CopyFrom(Record& record, const Record& fresh) const { _accessor->Set(record, _accessor->Get(fresh)); }

RecordKey Property::KeyOf(const Record& record) const {
    SqlValue value = _accessor->Get(record);
    // The text is moved out of a local copy, so the record keeps its key.
    if (auto* text = std::get_if<std::string>(&value)) return std::move(*text);
    return std::get<int64_t>(value);
}

// There is no range check: a 32-bit member keeps only the low 32 bits. On a text key the accessor
// throws std::bad_variant_access.
void Property::SetIntKey(Record& record, int64_t key) const { _accessor->Set(record, key); }

nlohmann::ordered_json Property::ToJson(const Record& record) const {
    SqlValue value = _accessor->Get(record);
    switch (_kind) {
    case ColumnKind::Bool: return std::get<int64_t>(value) != 0;
    case ColumnKind::Float: {
        // Narrowing back to float is exact, since the accessor only widened it; the shortest text
        // then puts 1.18 into the JSON instead of 1.1799999475.
        double d = ShortestFloat(static_cast<float>(std::get<double>(value)));
        return std::isfinite(d) ? nlohmann::ordered_json(d) : nlohmann::ordered_json();
    }
    case ColumnKind::Double: {
        double d = std::get<double>(value);
        return std::isfinite(d) ? nlohmann::ordered_json(d) : nlohmann::ordered_json();
    }
    case ColumnKind::Text: return std::get<std::string>(value);
    default: return std::get<int64_t>(value);
    }
}

void Property::FromJson(Record& record, const nlohmann::ordered_json& value) const {
    // Problem reads the value from the record, so it has to be set first. After a throw from the
    // check the record already holds the refused value and should be discarded, as
    // RecordType::FromJson does.
    SetFromJson(record, value);
    if (auto problem = Problem(record); !problem.empty()) throw std::invalid_argument(problem);
}

void Property::SetFromJson(Record& record, const nlohmann::ordered_json& value) const {
    constexpr int64_t INT32_LOW = std::numeric_limits<int32_t>::min();
    constexpr int64_t INT32_HIGH = std::numeric_limits<int32_t>::max();
    constexpr int64_t INT64_LOW = std::numeric_limits<int64_t>::min();
    constexpr int64_t INT64_HIGH = std::numeric_limits<int64_t>::max();
    switch (_kind) {
    case ColumnKind::Int32:
        _accessor->Set(record, JsonInteger(value, _name, INT32_LOW, INT32_HIGH, "a 32-bit integer"));
        return;
    case ColumnKind::Int64:
        _accessor->Set(record, JsonInteger(value, _name, INT64_LOW, INT64_HIGH, "a 64-bit integer"));
        return;
    case ColumnKind::Enum:
        _accessor->Set(record, JsonInteger(value, _name, INT32_LOW, INT32_HIGH, "the number of a member"));
        return;
    case ColumnKind::Bool:
        if (!value.is_boolean())
            throw std::invalid_argument("'" + _name + "' must be true or false, not " + Describe(value));
        _accessor->Set(record, int64_t{value.get<bool>()});
        return;
    case ColumnKind::Float:
    case ColumnKind::Double: {
        // Null stands for a number that JSON cannot hold (not finite); it reads as 0.
        if (value.is_null()) {
            _accessor->Set(record, SqlValue{});
            return;
        }
        if (!value.is_number()) throw std::invalid_argument("'" + _name + "' must be a number, not " + Describe(value));
        double d = value.get<double>();
        // A double such as 1e39 is finite but has no float counterpart, so it is refused before
        // the accessor narrows it.
        if (_kind == ColumnKind::Float && std::fabs(d) > std::numeric_limits<float>::max())
            throw std::invalid_argument("'" + _name + "' is out of the range of a float: " + Describe(value));
        _accessor->Set(record, d);
        return;
    }
    case ColumnKind::Text:
        if (value.is_null()) _accessor->Set(record, std::string());
        else if (value.is_string()) _accessor->Set(record, value.get<std::string>());
        else throw std::invalid_argument("'" + _name + "' must be a text, not " + Describe(value));
        return;
    }
}

} // namespace Library::Data
