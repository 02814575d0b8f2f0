#pragma once
#include <cstdint>

namespace Library::Data {

// A 64-bit value never held in one field: two parts, a random one and the rest, whose sum is the
// value. Keeps the number out of plain sight in memory.
class ObusfactedLong {
public:
    ObusfactedLong() = default;
    explicit ObusfactedLong(int64_t value) { SetValue(value); }

    int64_t Value() const;
    // The first part is drawn between 0 and 90 % of the value (rounded up), with its sign.
    void SetValue(int64_t value);

private:
    int64_t _value1 = 0;
    int64_t _value2 = 0;
};

} // namespace Library::Data
