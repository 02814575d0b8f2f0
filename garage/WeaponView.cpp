#include "garage/WeaponView.h"

#include "engine/assets/JsonFields.h"

namespace App::SetupsScript {} // namespace App::SetupsScript
