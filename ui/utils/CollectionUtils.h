#pragma once
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/Random.h"

namespace Library::Utils {

// Small helpers over lists, maps and enumerations.
class CollectionUtils {
public:
    // The element at an index drawn uniformly (engine::Random) from minIndex (inclusive) to
    // maxIndex (exclusive); a negative minIndex means 0, a negative maxIndex the list's count.
    // An empty range, or one reaching outside the list, throws std::out_of_range.
    template <class T>
    static const T& Random(const std::vector<T>& list, int minIndex = -1, int maxIndex = -1);
    // A value of the enumeration drawn the same way from Values<E>().
    template <class E>
    static E Random() {
        const std::vector<E> values = Values<E>();
        return Random(values);
    }
    // Every value of the enumeration, in ascending order of value.
    template <class E>
    static std::vector<E> Values();
    template <class K, class V>
    static V GetOrDefault(const std::map<K, V>& map, const K& key);
    // The last min(count, size) elements in the list's order; empty for a count of 0 or less.
    template <class T>
    static std::vector<T> TakeLast(const std::vector<T>& list, int count);
};

// ---- templates ----

template <class T>
const T& CollectionUtils::Random(const std::vector<T>& list, int minIndex, int maxIndex) {
    const int count = static_cast<int>(list.size());
    if (minIndex < 0) minIndex = 0;
    if (maxIndex < 0) maxIndex = count;
    if (minIndex >= maxIndex || maxIndex > count)
        throw std::out_of_range("CollectionUtils::Random: no element to draw from indices " + std::to_string(minIndex) +
                                " to " + std::to_string(maxIndex) + " of a list of " + std::to_string(count));
    return list[static_cast<size_t>(engine::Random::Range(minIndex, maxIndex))];
}

template <class E>
std::vector<E> CollectionUtils::Values() {
    std::vector<E> values = engine::EnumValues<E>();
    std::sort(values.begin(), values.end());
    return values;
}

template <class K, class V>
V CollectionUtils::GetOrDefault(const std::map<K, V>& map, const K& key) {
    auto found = map.find(key);
    return found == map.end() ? V{} : found->second;
}

template <class T>
std::vector<T> CollectionUtils::TakeLast(const std::vector<T>& list, int count) {
    if (count <= 0) return {};
    const size_t taken = std::min(static_cast<size_t>(count), list.size());
    return std::vector<T>(list.end() - static_cast<std::ptrdiff_t>(taken), list.end());
}

} // namespace Library::Utils
