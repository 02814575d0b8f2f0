#pragma once
#include "ui/view/IInterpolator.h"

namespace Library::View {

// Starts slowly and speeds up: a squared.
class AccelerateInterpolator : public IInterpolator {
public:
    float Apply(float a) const override;
};

} // namespace Library::View
