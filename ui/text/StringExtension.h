#pragma once
#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Enum.h"

namespace Library::Text {

// Text to enum values, as the platform's enum parser reads them with case ignored.
class StringExtension {
public:
    // The member whose name equals the text ignoring case (blanks around it ignored); a whole
    // number is taken as the value itself. Anything else throws std::invalid_argument.
    template <engine::NamedEnum T>
    static T ToEnum(std::string_view value) {
        const std::string_view trimmed = Trim(value);
        for (const auto& member : engine::EnumMembers<T>())
            if (EqualsIgnoringCase(member.name, trimmed)) return static_cast<T>(member.value);
        int64_t number = 0;
        const char* end = trimmed.data() + trimmed.size();
        if (!trimmed.empty() && std::from_chars(trimmed.data(), end, number).ptr == end) return static_cast<T>(number);
        throw std::invalid_argument("'" + std::string(value) + "' is not a member of " +
                                    std::string(engine::EnumTypeName<T>()));
    }

private:
    static std::string_view Trim(std::string_view text) {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
        return text;
    }
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    }
};

} // namespace Library::Text
