#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/graphics/CameraVisibility.h"

namespace Library::Effects {

// Switches its object on when its renderer comes into a camera's view and off when no camera sees it.
class BecameVisibleInvisible : public engine::Component, public engine::IVisibilityHandler {
public:
    void OnBecameVisible() override { Owner().SetActive(true); }
    void OnBecameInvisible() override { Owner().SetActive(false); }
};

} // namespace Library::Effects
