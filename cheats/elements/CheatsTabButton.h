#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Core::Cheats {

// The button of a tab in the window's tab strip.
class CheatsTabButton : public engine::Component {
public:
    engine::Ref<engine::Text> CaptionText;
    engine::Ref<engine::Button> Button;
};

} // namespace Core::Cheats
