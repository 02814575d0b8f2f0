/*
 * Turns the text of an enum's member list into name and value pairs, in declaration order, which
 * the templates in Enum.h keep per enum type and search linearly.
 */
#include "engine/Enum.h"

#include <cctype>

namespace engine::detail {
namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}
} // namespace

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration) {
    std::vector<EnumMember> members;
    int64_t next = 0;
    while (!declaration.empty()) {
        auto comma = declaration.find(',');
        auto item = Trim(declaration.substr(0, comma));
        declaration = comma == std::string_view::npos ? std::string_view{} : declaration.substr(comma + 1);
        if (item.empty()) continue;
        auto eq = item.find('=');
        std::string name(Trim(item.substr(0, eq)));
        if (eq != std::string_view::npos) {
            auto literal = std::string(Trim(item.substr(eq + 1)));
            // Base 0 lets a prefix choose the radix, so 0x10 reads as 16. For "MINI, MEDIUM = 5,
            // MEGA" the values become 0, 5 and 6.
            next = std::stoll(literal, nullptr, 0);
        }
        members.push_back({std::move(name), next});
        ++next;
    }
    return members;
}

} // namespace engine::detail
