/*
 * Gives numeric rows the text that their digest covers, and tells whether a double still holds its
 * default.
 */
#include "foundation/data/HashedData.h"

#include <cmath>
#include <limits>

#include "engine/text/NumberFormat.h"

namespace Library::Data {

std::string HashedLong::ValueText() const { return std::to_string(Value); }

// Nothing but 0 and -0 lies below the smallest subnormal; NaN counts as a written value.
bool HashedDouble::IsDefault() const { return std::fabs(Value) < std::numeric_limits<double>::denorm_min(); }

std::string HashedDouble::ValueText() const { return engine::ToString(Value, "G", engine::Culture::Invariant()); }

} // namespace Library::Data
