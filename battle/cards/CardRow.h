#pragma once
#include "engine/Component.h"

namespace App::Battle {

// Lays the active children of its object out in a centred row, in sibling order, `spacing` canvas units
// apart (the card bar's rows of hand cards and enemy card slots).
class CardRow : public engine::Component {
public:
    float spacing = 160;

protected:
    void LateUpdate() override;
};

} // namespace App::Battle
