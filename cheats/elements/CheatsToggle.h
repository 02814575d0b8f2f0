#pragma once
#include "cheats/elements/CheatsButton.h"
#include "engine/ui/Toggle.h"

namespace Core::Cheats {

// A captioned toggle. It keeps IsEnabledCallback but, unlike the buttons, never greys out: a
// toggle stays usable whatever the callback says.
class CheatsToggle : public CheatsCaptionElement {
public:
    CheatsToggle() { MinPreferredWidth = 250; }

    engine::Ref<engine::Toggle> Toggle;
    EnabledCallback IsEnabledCallback;
};

} // namespace Core::Cheats
