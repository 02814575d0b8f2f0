#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Enumerations whose member names reach stored keys, analytics or the log are declared once with
// VORREL_ENUM; their names as text come from that one declaration:
//   VORREL_ENUM(ChestType, int, MINI, MEDIUM = 5, MEGA)
//   engine::EnumName(ChestType::MEDIUM) == "MEDIUM"; engine::ParseEnum<ChestType>("MEGA") == ChestType::MEGA
// Values may be given as integer literals; others follow the previous value, as in C++.

namespace engine {

struct EnumMember {
    std::string name;
    int64_t value;
};

namespace detail {
std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration);
}

template <class E>
concept NamedEnum = requires(E* e) {
    VorrelEnumDeclaration(e);
};

// The members in declaration order.
template <NamedEnum E>
const std::vector<EnumMember>& EnumMembers() {
    static const std::vector<EnumMember> members =
        detail::ParseEnumDeclaration(VorrelEnumDeclaration(static_cast<E*>(nullptr)));
    return members;
}

template <NamedEnum E>
std::string_view EnumTypeName() {
    return VorrelEnumTypeName(static_cast<E*>(nullptr));
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& m : EnumMembers<E>()) values.push_back(static_cast<E>(m.value));
    return values;
}

// The member's name; a value without a member gives its number as text (as the runtime printed it).
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& m : EnumMembers<E>())
        if (m.value == static_cast<int64_t>(value)) return m.name;
    return std::to_string(static_cast<int64_t>(value));
}

template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view name) {
    for (const auto& m : EnumMembers<E>())
        if (m.name == name) return static_cast<E>(m.value);
    return std::nullopt;
}

template <NamedEnum E>
E ParseEnum(std::string_view name) {
    if (auto v = TryParseEnum<E>(name)) return *v;
    throw std::invalid_argument("'" + std::string(name) + "' is not a member of " + std::string(EnumTypeName<E>()));
}

template <NamedEnum E>
bool IsDefined(E value) {
    for (const auto& m : EnumMembers<E>())
        if (m.value == static_cast<int64_t>(value)) return true;
    return false;
}

} // namespace engine

// Declares `enum class NAME : TYPE { ... }` and its names, at namespace scope.
#define VORREL_ENUM(NAME, TYPE, ...)                                                                                   \
    enum class NAME : TYPE { __VA_ARGS__ };                                                                            \
    [[maybe_unused]] inline constexpr std::string_view VorrelEnumDeclaration(NAME*) { return #__VA_ARGS__; }           \
    [[maybe_unused]] inline constexpr std::string_view VorrelEnumTypeName(NAME*) { return #NAME; }

// The same inside a class body.
#define VORREL_NESTED_ENUM(NAME, TYPE, ...)                                                                            \
    enum class NAME : TYPE { __VA_ARGS__ };                                                                            \
    friend constexpr std::string_view VorrelEnumDeclaration(NAME*) { return #__VA_ARGS__; }                            \
    friend constexpr std::string_view VorrelEnumTypeName(NAME*) { return #NAME; }
