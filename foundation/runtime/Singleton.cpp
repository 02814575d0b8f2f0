/*
 * Builds an object name from the engine's text for a runtime type.
 */
#include "foundation/runtime/Singleton.h"

#include "engine/container/TypeName.h"

namespace CodeBase::Infrastructure::detail {

std::string SingletonObjectName(const std::type_info& type) {
    std::string name = engine::TypeName(type);
    // The dot now fills `at`, so the search goes on one character later.
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) name.replace(at, 2, ".");
    return "[SINGLETON] " + name;
}

} // namespace CodeBase::Infrastructure::detail
