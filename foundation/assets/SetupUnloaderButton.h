#pragma once
#include "engine/Component.h"

namespace CodeBase::Infrastructure::AssetManagement {

// Test-scene aid: a click on the button of its object frees the bath settings of the scene's
// settings loader.
class SetupUnloaderButton : public engine::Component {
protected:
    void Start() override;
};

} // namespace CodeBase::Infrastructure::AssetManagement
