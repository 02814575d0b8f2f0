/*
 * Ranks hits field by field, so priority 0 with order 0 beats priority -1 with order 9; equal hits
 * are not above each other.
 */
#include "engine/ui/RaycastResult.h"

#include <tuple>

namespace engine {

bool RaycastResult::IsAbove(const RaycastResult& other) const {
    return std::tie(priority, sortOrder, depth) > std::tie(other.priority, other.sortOrder, other.depth);
}

} // namespace engine
