#pragma once

namespace Library::View {

// Maps the linear progress of an animation (0 to 1) to its eased progress.
class IInterpolator {
public:
    virtual ~IInterpolator() = default;
    virtual float Apply(float a) const = 0;
};

} // namespace Library::View
