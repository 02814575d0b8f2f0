#pragma once
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/container/TypeName.h"

namespace engine {

// The services a class receives through Construct, kept together in one struct of references
// instead of one nullable pointer each:
//
//   struct Services {
//       IDataService& dataService;
//       SignalBus& signalBus;
//   };
//   void Construct(IDataService& data, SignalBus& bus) { _services.Set({data, bus}); }
//   void Use() { const Services& s = *_services; s.dataService.Load(); }
//   InjectedServices<Services> _services;
//
// Reaching them before Construct ran is a std::logic_error naming the struct.
template <class Services>
class InjectedServices {
public:
    // Replaces what an earlier Construct gave.
    void Set(Services services) { _services.emplace(std::move(services)); }
    bool IsSet() const { return _services.has_value(); }

    const Services& operator*() const { return Get(); }
    const Services* operator->() const { return &Get(); }

private:
    const Services& Get() const {
        if (!_services) throw std::logic_error(TypeName<Services>() + " used before Construct gave them");
        return *_services;
    }

    std::optional<Services> _services;
};

} // namespace engine
