#pragma once
#include <utility>

namespace Library::Utils {

// A pair whose two items can be read and replaced.
template <class T1, class T2>
struct MutableTuple {
    MutableTuple(T1 item1, T2 item2) : Item1(std::move(item1)), Item2(std::move(item2)) {}
    T1 Item1;
    T2 Item2;
};

} // namespace Library::Utils
