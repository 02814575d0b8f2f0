#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Enum.h"
#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"
#include "engine/text/FormatError.h"
#include "engine/text/TimeSpan.h"

namespace engine {

// One argument of a composite format: a number, a flag, a text, an enum (written as its member
// name), a date and time or a time span. Its pattern in the format item is that type's format.
class FormatArg {
public:
    FormatArg(bool value) : _value(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value) {
        if constexpr (std::is_signed_v<T>) _value = static_cast<int64_t>(value);
        else _value = static_cast<uint64_t>(value);
    }
    FormatArg(float value) : _value(value) {}
    FormatArg(double value) : _value(value) {}
    FormatArg(const char* value) : _value(std::string(value ? value : "")) {}
    FormatArg(std::string value) : _value(std::move(value)) {}
    FormatArg(std::string_view value) : _value(std::string(value)) {}
    template <NamedEnum E>
    FormatArg(E value) : _value(EnumName(value)) {}
    FormatArg(DateTime value) : _value(value) {}
    FormatArg(TimeSpan value) : _value(value) {}

    // Texts and flags ignore the pattern, as the runtime's composite formatting does.
    std::string ToString(std::string_view pattern, const Culture& culture) const;

private:
    std::variant<bool, int64_t, uint64_t, float, double, std::string, DateTime, TimeSpan> _value;
};

// Composite formatting: "{index}", "{index,alignment}" (right-aligned when positive, left when
// negative), "{index:pattern}" and "{index,alignment:pattern}"; "{{" and "}}" stand for braces.
// Format("{0:00}:{1:00}", 5, 7) == "05:07". Invariant culture unless one is given first.
// An item that is malformed or whose index has no argument throws FormatError.
std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(Culture::Invariant(), format, list);
}

template <class... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(culture, format, list);
}

} // namespace engine
