#pragma once
#include "engine/Component.h"

namespace CodeBase::Infrastructure::AssetManagement {

// Test-scene aid: a click on the button of its object loads the scene "garage 2" through the
// engine itself, past the game's state machine.
class TransferSceneButton : public engine::Component {
public:
    static constexpr const char* SCENE = "garage 2";

protected:
    void Start() override;
};

} // namespace CodeBase::Infrastructure::AssetManagement
