#pragma once
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Enum.h"

namespace Library::Utils {

// One row of an attribute table: the constant data of type T attached to one enum member.
template <class E, class T>
struct AttributeRow {
    E member;
    T row;
};

// An enum E carries rows of type T when, beside the enum's declaration, a function found by
// argument-dependent lookup hands out the table:
//
//   VORREL_ENUM(BathType, int, BATH_TYPE_1, BATH_TYPE_2)
//   struct BathAttribute { int health; int slots; };
//   inline constexpr Library::Utils::AttributeRow<BathType, BathAttribute> BATH_ATTRIBUTES[] = {
//       {BathType::BATH_TYPE_1, {100, 3}}, {BathType::BATH_TYPE_2, {120, 4}}};
//   constexpr std::span<const Library::Utils::AttributeRow<BathType, BathAttribute>>
//   AttributeTable(BathType*, BathAttribute*) { return BATH_ATTRIBUTES; }
//
// A member without a row simply has none; rows live as long as the program.
template <class E, class T>
concept HasAttributeTable = engine::NamedEnum<E> && requires {
    {
        AttributeTable(static_cast<E*>(nullptr), static_cast<T*>(nullptr))
        } -> std::convertible_to<std::span<const AttributeRow<E, T>>>;
};

namespace detail {

// The rows of one table indexed by member value, built once on first use.
template <class E, class T>
class AttributeIndex {
public:
    struct Entry {
        int64_t value;
        const T* row = nullptr;
        bool ambiguous = false;
    };

    static const AttributeIndex& Get() {
        static const AttributeIndex index;
        return index;
    }

    // nullptr when e names no member.
    const Entry* Find(int64_t value) const { return Locate(_entries, value); }

private:
    AttributeIndex() {
        for (const auto& member : engine::EnumMembers<E>()) _entries.push_back({member.value});
        std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) { return a.value < b.value; });
        _entries.erase(std::unique(_entries.begin(), _entries.end(),
                                   [](const Entry& a, const Entry& b) { return a.value == b.value; }),
                       _entries.end());
        std::span<const AttributeRow<E, T>> rows = AttributeTable(static_cast<E*>(nullptr), static_cast<T*>(nullptr));
        for (const auto& row : rows) {
            auto value = static_cast<int64_t>(row.member);
            Entry* entry = Locate(_entries, value);
            if (!entry)
                throw std::logic_error("Attribute table of " + std::string(engine::EnumTypeName<E>()) +
                                       " has a row for " + std::to_string(value) + ", which is no member");
            if (entry->row) entry->ambiguous = true;
            else entry->row = &row.row;
        }
    }

    template <class Entries>
    static auto Locate(Entries& entries, int64_t value) -> decltype(&entries.front()) {
        auto it = std::lower_bound(entries.begin(), entries.end(), value,
                                   [](const Entry& e, int64_t v) { return e.value < v; });
        return it != entries.end() && it->value == value ? &*it : nullptr;
    }

    std::vector<Entry> _entries;
};

} // namespace detail

class ReflectionUtils {
public:
    // The row of type T attached to the member e, or nullptr when the member has none.
    // Throws std::invalid_argument when e names no member of its enum, and std::logic_error when
    // the member carries more than one row of type T.
    template <class T, class E>
    requires HasAttributeTable<E, T>
    static const T* GetAttribute(E e) {
        const auto* entry = detail::AttributeIndex<E, T>::Get().Find(static_cast<int64_t>(e));
        if (!entry)
            throw std::invalid_argument(std::to_string(static_cast<int64_t>(e)) + " is not a member of " +
                                        std::string(engine::EnumTypeName<E>()));
        if (entry->ambiguous)
            throw std::logic_error(engine::EnumName(e) + " carries more than one attribute row of one type");
        return entry->row;
    }
};

} // namespace Library::Utils
