/*
 * Hashes parameter names to ids and reads bools by id; two names with the same hash would share
 * one value.
 */
#include "engine/graphics/Animator.h"

#include <cstdint>

namespace engine {

int Animator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u; // FNV-1a
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(hash);
}

bool Animator::GetBool(int id) const {
    auto found = _bools.find(id);
    return found != _bools.end() && found->second;
}

} // namespace engine
