#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Rigidbody2D;
class GameObject;
} // namespace engine

namespace App::Battle {

// On every bath template: the bath body and its waves.
class BathFastenersHandler : public engine::Component {
public:
    // Set in the editor.
    engine::Ref<engine::Rigidbody2D> bathRigidbody;
    engine::Ref<engine::GameObject> waves; // the object whose transform is mirrored

    // Mirrors the waves horizontally.
    void RotateWaves();
};

} // namespace App::Battle
