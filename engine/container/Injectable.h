#pragma once
#include <type_traits>

namespace engine {

class DiContainer;

// Types receive their dependencies through one method named `Construct`; the container deduces
// its parameters from `&T::Construct` and resolves them left to right:
//   X& / const X&  a required dependency (resolution error when nothing binds X)
//   X* / const X*  an optional one (null when nothing binds X)
// Plain types the container makes or injects directly need nothing more.
template <class T>
concept HasConstruct = requires {
    &T::Construct;
};

// Components meet the container through a base pointer (when a template's copy or a scene is
// injected), so they declare themselves injectable by deriving from Injectable<Self>:
//   class LoadingCurtain : public engine::Component, public engine::Injectable<LoadingCurtain> {
//   public:
//       void Construct(SignalBus& signalBus);
//   };
class IInjectable {
public:
    virtual ~IInjectable() = default;
    // Whether a container has already called Construct (scene and template passes skip those).
    bool IsInjected() const { return _injected; }

protected:
    virtual void InjectFrom(DiContainer& container) = 0;

private:
    friend class DiContainer;
    bool _injected = false;
};

template <class T>
class Injectable : public IInjectable {
protected:
    void InjectFrom(DiContainer& container) override; // defined in DiContainer.h
};

// A type derived from an injectable one that needs more: its own Construct runs after its base's.
//   class SettingsDialog : public engine::DerivedInjectable<SettingsDialog, Dialog> {
//   public:
//       void Construct(SavingHelper& savingHelper);
//   };
template <class T, class Base>
class DerivedInjectable : public Base {
    static_assert(std::is_base_of_v<IInjectable, Base>, "the base must be injectable");

protected:
    void InjectFrom(DiContainer& container) override; // defined in DiContainer.h
};

} // namespace engine

#include "engine/container/DiContainer.h"
