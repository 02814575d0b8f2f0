#pragma once
#include <memory>
#include <string>

#include "engine/assets/FieldTable.h"

namespace engine {

// A sound asset: nothing is heard, but its name and length are kept, so a source that plays it
// is busy for as long as the sound would last.
struct AudioClip {
    std::string name;
    float length = 0; // seconds

    static constexpr auto Fields() {
        return JsonFields(Field("name", &AudioClip::name), Field("length", &AudioClip::length));
    }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
