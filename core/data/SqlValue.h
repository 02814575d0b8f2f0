#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace Library::Data {

// A value bound to, or read from, an SQL statement: null, an integer, a real number or a text.
using SqlValue = std::variant<std::monostate, int64_t, double, std::string>;

// The key of a stored record: integers (32-bit ids, enumerations) or texts.
using RecordKey = std::variant<int64_t, std::string>;

std::string ToString(const RecordKey& key);

} // namespace Library::Data
