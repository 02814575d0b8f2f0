#pragma once
#include "engine/Enum.h"

namespace Vantrel::GDPR::Logic::Enum {

// The player's answer to one consent version, stored as its number.
VORREL_ENUM(GdprState, int, WAITING_TO_ACCEPT = 0, ACCEPTED = 1, DECLINED = 2)

} // namespace Vantrel::GDPR::Logic::Enum
