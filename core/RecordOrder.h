#pragma once
#include <initializer_list>

namespace App {

// The natural orders of the stored records: ascending comparison of two keys, -1, 0 or 1.
template <class T>
int Compare(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The first comparison that is not 0, or 0.
inline int FirstDifference(std::initializer_list<int> comparisons) {
    for (int c : comparisons)
        if (c != 0) return c;
    return 0;
}

} // namespace App
