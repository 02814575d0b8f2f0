#pragma once
#include "engine/Component.h"
#include "engine/ui/Image.h"

namespace CodeBase::Infrastructure::AssetManagement {

// Test-scene aid: the loader button's picture, set in the editor; it does nothing itself.
class SetupLoaderButton : public engine::Component {
public:
    engine::Image* icon = nullptr;
};

} // namespace CodeBase::Infrastructure::AssetManagement
