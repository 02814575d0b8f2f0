#pragma once
#include "engine/Component.h"

namespace Library::Scenes {

// The root of a scene that keeps the screen awake and hands the back key (Escape) to OnBackKey
// when it is released. Subclasses that override Awake or Update call the base.
class CommonScene : public engine::Component {
public:
    // Ends the application.
    void Quit();

protected:
    virtual void OnBackKey() = 0;
    void Awake() override;
    void Update() override;
};

} // namespace Library::Scenes
