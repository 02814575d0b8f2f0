#pragma once

namespace CodeBase::Infrastructure {

// Marker of the game's services.
class IService {
public:
    virtual ~IService() = default;
};

} // namespace CodeBase::Infrastructure
