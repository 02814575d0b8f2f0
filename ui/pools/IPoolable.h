#pragma once

namespace Library::Pools {

// An object that a pool resets when it is given back.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void Reset() = 0;
};

} // namespace Library::Pools
