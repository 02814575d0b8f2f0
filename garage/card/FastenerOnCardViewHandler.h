#pragma once
#include <string>

#include "core/WeaponType.h"
#include "engine/Component.h"

namespace engine {
class Image;
}

// The mount picture of a card: what kind of mount the weapon needs, or the bath's own.
class FastenerOnCardViewHandler : public engine::Component {
public:
    // Editor fields: the image and its five pictures.
    engine::Image* fastener = nullptr;
    std::string attack;
    std::string defence;
    std::string closeAttack;
    std::string heal;
    std::string defenceClose;

    // SNAKE_TUBE and UMBRELLA have pictures of their own; the others go by their family. A family
    // without a picture (DEFENCE, MOVEMENT, ...) leaves the picture as the template has it.
    void Setup(App::SetupsScript::WeaponType type);
    void SetBathFastener();
    void SetFastener(const std::string& sprite);
};
