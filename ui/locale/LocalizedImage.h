#pragma once
#include "engine/Component.h"

namespace Library::Locale {

// A per-language image of the library: placed on scene objects, it does nothing yet.
class LocalizedImage : public engine::Component {};

class LocalizedImageData {};

} // namespace Library::Locale
