#include "foundation/data/ObusfactedLong.h"

#include "core/utils/MathA.h"

namespace Library::Data {

// The parts are added and split in unsigned arithmetic: whatever the draw, the sum restores the value.
int64_t ObusfactedLong::Value() const {
    return static_cast<int64_t>(static_cast<uint64_t>(_value1) + static_cast<uint64_t>(_value2));
}

void ObusfactedLong::SetValue(int64_t value) {
    int64_t bound = Utils::MathA::Ceil(static_cast<double>(value) * 0.9);
    int64_t part = value < 0 ? Utils::MathA::Random(bound, 0) : Utils::MathA::Random(0, bound);
    _value1 = part;
    _value2 = static_cast<int64_t>(static_cast<uint64_t>(value) - static_cast<uint64_t>(part));
}

} // namespace Library::Data
