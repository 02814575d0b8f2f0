/*
 * Describes a row of a name and a number, stored as two columns.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/Property.h"
#include "core/data/Record.h"

namespace Library::Data {

// A plain 64-bit key/value row, without a digest.
class PrefLong final : public StoredRecord<PrefLong> {
public:
    static constexpr std::string_view FULL_NAME = "Library.Data.PrefLong";

    std::string PrefName;
    int64_t Value = 0;

    PrefLong() = default;
    explicit PrefLong(std::string prefName) : PrefName(std::move(prefName)) {}

    static std::vector<Property> Properties() {
        // PrefName is the key, so saving a second row of the same name replaces the first.
        return {Property::Key("PrefName", &PrefLong::PrefName), Property::Of("Value", &PrefLong::Value)};
    }
};

} // namespace Library::Data
