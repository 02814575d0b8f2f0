#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/Property.h"
#include "core/data/Record.h"

namespace Library::Data {

// A key/value row whose digest no longer fits its value. The row is already reset to its default,
// in memory and in the queue to the database, when this is raised.
class CorruptedValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A tamper-checked key/value row: the name, the value and the MD5 digest of the name followed by
// the value's text. The store checks the digest on every read of a value that is not the default.
template <class V>
class HashedData : public Record {
public:
    using ValueType = V;

    std::string PrefName;
    V Value{};
    // The digest written with the value; empty for a row never written or reset.
    std::string Hash;

    HashedData() = default;
    HashedData(std::string prefName, V value, std::string hash)
        : PrefName(std::move(prefName)), Value(std::move(value)), Hash(std::move(hash)) {}
    // The row of that name holding the default value.
    explicit HashedData(std::string prefName) : PrefName(std::move(prefName)) {}

    virtual bool IsDefault() const = 0;
    virtual V GetDefault() const = 0;
    // The value's text as it is hashed and reported.
    virtual std::string ValueText() const = 0;

    std::string GetStringForHash() const { return PrefName + ValueText(); }
    void Reset() {
        Value = GetDefault();
        Hash.clear();
    }

    static std::vector<Property> Properties() {
        return {Property::Key("PrefName", &HashedData::PrefName), Property::Of("Value", &HashedData::Value),
                Property::Of("Hash", &HashedData::Hash)};
    }
};

// A 64-bit value, hashed in decimal digits.
class HashedLong final : public StoredRecord<HashedLong, HashedData<int64_t>> {
public:
    static constexpr std::string_view FULL_NAME = "Library.Data.HashedLong";
    using StoredRecord::StoredRecord;

    bool IsDefault() const override { return Value == 0; }
    int64_t GetDefault() const override { return 0; }
    std::string ValueText() const override;
};

// A double, hashed in the general format (15 significant digits) of the invariant culture, so a
// change of the device's language never makes a stored value look tampered.
class HashedDouble final : public StoredRecord<HashedDouble, HashedData<double>> {
public:
    static constexpr std::string_view FULL_NAME = "Library.Data.HashedDouble";
    using StoredRecord::StoredRecord;

    bool IsDefault() const override;
    double GetDefault() const override { return 0; }
    std::string ValueText() const override;
};

// A text, hashed as it is.
class HashedString final : public StoredRecord<HashedString, HashedData<std::string>> {
public:
    static constexpr std::string_view FULL_NAME = "Library.Data.HashedString";
    using StoredRecord::StoredRecord;

    bool IsDefault() const override { return Value.empty(); }
    std::string GetDefault() const override { return {}; }
    std::string ValueText() const override { return Value; }
};

} // namespace Library::Data
