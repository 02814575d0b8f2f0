#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/data/Record.h"
#include "core/data/SqlValue.h"
#include "engine/Enum.h"

namespace Library::Data {

// The kinds of stored values; each has its column type and its rules for statements and JSON.
enum class ColumnKind { Int32, Int64, Bool, Enum, Float, Double, Text };

// One public property of a record type: its name, its kind, how to read and write it on a record,
// and whether it is the primary key or a field that is not stored in the table (JSON only).
//   Property::Key("ID", &BathData::ID), Property::Of("Level", &BathData::Level).AtLeast(0)
class Property {
public:
    template <class C, class V>
    static Property Key(std::string name, V C::*member);
    template <class C, class V>
    static Property Of(std::string name, V C::*member);
    template <class C, class V>
    static Property Field(std::string name, V C::*member);

    // The same property with a lowest valid value (money, counts, amounts, levels): below it, a value
    // is malformed. Integer properties only.
    Property AtLeast(int64_t min) const;

    const std::string& Name() const { return _name; }
    ColumnKind Kind() const { return _kind; }
    bool IsKey() const { return _role == Role::Key; }
    bool IsStored() const { return _role != Role::Field; }
    // "integer", "bigint", "float" or "varchar(140)".
    std::string_view SqlType() const;

    // The value as it is bound to a statement: integers as they are, enumerations as their
    // number, booleans as 1 or 0, a float rounded to 7 and a double to 15 significant digits.
    SqlValue ToSql(const Record& record) const;
    // Sets the property from a value read from the database (null gives the kind's default).
    void FromSql(Record& record, const SqlValue& value) const;
    RecordKey KeyOf(const Record& record) const;
    void SetIntKey(Record& record, int64_t key) const;

    nlohmann::ordered_json ToJson(const Record& record) const;
    // Throws std::invalid_argument when the JSON value does not fit the property (type, range,
    // member, lowest value).
    void FromJson(Record& record, const nlohmann::ordered_json& value) const;
    // What is wrong with the record's value, as FromJson would refuse it (an enumeration number that
    // names no member, a value below the lowest); empty when it is valid.
    std::string Problem(const Record& record) const;
    // Sets the property to the value it has on `fresh` (a new record of the type).
    void CopyFrom(Record& record, const Record& fresh) const;

private:
    enum class Role { Key, Stored, Field };

    // Reads and writes the member as an integer, a real number or a text.
    class IAccessor {
    public:
        virtual ~IAccessor() = default;
        virtual SqlValue Get(const Record& record) const = 0;
        virtual void Set(Record& record, const SqlValue& value) const = 0;
        virtual bool IsMember(int64_t value) const = 0; // enumerations: a declared member
    };
    template <class C, class V>
    class MemberAccessor;

    void SetFromJson(Record& record, const nlohmann::ordered_json& value) const;
    template <class V>
    static constexpr ColumnKind KindOf();
    template <class C, class V>
    static Property Make(std::string name, V C::*member, Role role);

    Property(std::string name, ColumnKind kind, Role role, std::shared_ptr<const IAccessor> accessor)
        : _name(std::move(name)), _kind(kind), _role(role), _accessor(std::move(accessor)) {}

    std::string _name;
    ColumnKind _kind;
    Role _role;
    std::shared_ptr<const IAccessor> _accessor;
    std::optional<int64_t> _min;
};

// ---- templates ----

template <class V>
constexpr ColumnKind Property::KindOf() {
    if constexpr (std::is_same_v<V, bool>) return ColumnKind::Bool;
    else if constexpr (std::is_same_v<V, int32_t>) return ColumnKind::Int32;
    else if constexpr (std::is_same_v<V, int64_t>) return ColumnKind::Int64;
    else if constexpr (std::is_enum_v<V>) {
        static_assert(engine::NamedEnum<V>, "stored enumerations are declared with VORREL_ENUM");
        static_assert(sizeof(V) <= sizeof(int32_t), "stored enumerations are 32-bit");
        return ColumnKind::Enum;
    } else if constexpr (std::is_same_v<V, float>) return ColumnKind::Float;
    else if constexpr (std::is_same_v<V, double>) return ColumnKind::Double;
    else {
        static_assert(std::is_same_v<V, std::string>,
                      "stored properties are integers, enumerations, booleans, floats or texts");
        return ColumnKind::Text;
    }
}

template <class C, class V>
class Property::MemberAccessor final : public IAccessor {
public:
    explicit MemberAccessor(V C::*member) : _member(member) {}

    SqlValue Get(const Record& record) const override {
        const V& v = static_cast<const C&>(record).*_member;
        if constexpr (std::is_same_v<V, std::string>) return v;
        else if constexpr (std::is_floating_point_v<V>) return static_cast<double>(v);
        else return static_cast<int64_t>(v);
    }

    void Set(Record& record, const SqlValue& value) const override {
        V& v = static_cast<C&>(record).*_member;
        if (std::holds_alternative<std::monostate>(value)) v = V{};
        else if constexpr (std::is_same_v<V, std::string>) v = std::get<std::string>(value);
        else if constexpr (std::is_floating_point_v<V>) v = static_cast<V>(std::get<double>(value));
        else if constexpr (std::is_same_v<V, bool>) v = std::get<int64_t>(value) != 0;
        else v = static_cast<V>(std::get<int64_t>(value));
    }

    bool IsMember(int64_t value) const override {
        if constexpr (std::is_enum_v<V>) return engine::IsDefined(static_cast<V>(value));
        else return true;
    }

private:
    V C::*_member;
};

template <class C, class V>
Property Property::Make(std::string name, V C::*member, Role role) {
    static_assert(std::is_base_of_v<Record, C>, "properties belong to record types");
    return Property(std::move(name), KindOf<V>(), role, std::make_shared<MemberAccessor<C, V>>(member));
}

template <class C, class V>
Property Property::Key(std::string name, V C::*member) {
    static_assert(!std::is_floating_point_v<V> && !std::is_same_v<V, bool>, "keys are integers, enumerations or texts");
    return Make(std::move(name), member, Role::Key);
}

template <class C, class V>
Property Property::Of(std::string name, V C::*member) {
    return Make(std::move(name), member, Role::Stored);
}

template <class C, class V>
Property Property::Field(std::string name, V C::*member) {
    return Make(std::move(name), member, Role::Field);
}

} // namespace Library::Data
