/*
 * Builds a random display name from two lists and a number, and rejects data without first names.
 */
#include "battle/NameGenerator.h"

#include "engine/Random.h"
#include "engine/assets/JsonFields.h"

namespace App::SetupsScript {
namespace {
template <class T>
const T& Draw(const std::vector<T>& list) {
    // The upper bound is exclusive, so the index stays below size(); the list must not be empty.
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}
} // namespace

std::string NameGenerator::GetRandomName() const {
    std::string name = Draw(firstNames);
    // The empty check comes first because Draw needs an entry.
    if (!secondNames.empty() && engine::Random::Range(0, 11) >= 6) name += Draw(secondNames);
    if (engine::Random::Range(0, 11) >= 6) name += std::to_string(engine::Random::Range(1, 100));
    return name;
}

void NameGenerator::Validate() const {
    if (firstNames.empty()) throw engine::DataError("", "firstNames", "needs at least one name");
}

} // namespace App::SetupsScript
