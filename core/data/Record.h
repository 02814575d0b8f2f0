#pragma once
#include <string_view>

namespace Library::Data {

class RecordType;

// Base of every stored record: a plain object of public fields that knows its run-time record type.
class Record {
public:
    virtual ~Record() = default;
    virtual const RecordType& GetRecordType() const = 0;

protected:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
};

template <class T>
const RecordType& RecordTypeOf();

// A concrete stored record type. Self declares
//   static constexpr std::string_view FULL_NAME = "Namespace.ShortName";
//   static std::vector<Property> Properties();   // its stored properties in declaration order
// (or inherits Properties from Base: a derived record is stored in a table of its own).
template <class Self, class Base = Record>
class StoredRecord : public Base {
public:
    using Base::Base;

    const RecordType& GetRecordType() const override {
        if constexpr (requires { Base::FULL_NAME; })
            static_assert(Self::FULL_NAME != Base::FULL_NAME, "a derived record type declares its own FULL_NAME");
        return RecordTypeOf<Self>();
    }
};

} // namespace Library::Data
