/*
 * Turns the engine's name for a type, with "::" between scopes, into a dotted full name or just
 * its last part.
 */
#include "foundation/states/TypeNames.h"

#include "engine/container/TypeName.h"

namespace CodeBase::Infrastructure::States {

std::string DottedTypeName(const std::type_info& type) {
    std::string name = engine::TypeName(type);
    std::string dotted;
    for (size_t i = 0; i < name.size(); ++i) {
        // Both colons become one dot, so the index skips the second: "A::B" gives "A.B", while a
        // lone ':' is copied.
        if (name.compare(i, 2, "::") == 0) {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = engine::TypeName(type);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace CodeBase::Infrastructure::States
