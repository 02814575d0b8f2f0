/*
 * Finds, makes and injects instances for one scope. Lookup walks from the asking scope up through
 * its parents, and Provide runs a binding's maker on first use, then hands out the same instance.
 * Injection draws on the same lookups, as each Construct asks this scope for its arguments.
 * Instantiate injects a template copy through the hook that runs before activation.
 */
#include "engine/container/DiContainer.h"

#include <algorithm>

#include "engine/SceneManager.h"
#include "engine/assets/Templates.h"
#include "engine/container/SignalBus.h"

namespace engine {

DiContainer::DiContainer(DiContainer* parent) : _parent(parent) {}

// Popping from the back fixes the order, which the vector's own destructor does not promise: an
// object goes before the dependencies it may still refer to.
DiContainer::~DiContainer() {
    while (!_owned.empty()) _owned.pop_back();
}

SignalBus& DiContainer::InstallSignalBus() { return BindSingleNow<SignalBus>(); }

void DiContainer::AddBinding(Binding binding) {
    const std::type_info& contract = *binding.contract;
    if (!_bindings.try_emplace(contract, std::move(binding)).second)
        throw std::logic_error("'" + TypeName(contract) + "' is already bound in this scope");
}

void* DiContainer::Lookup(const std::type_info& type, bool asConst) {
    for (DiContainer* scope = this; scope; scope = scope->_parent) {
        auto it = scope->_bindings.find(type);
        if (it == scope->_bindings.end()) continue;
        // The nearest binding decides: a read-only one here throws even if a parent binds the type
        // as writable. typeid ignores const, so both forms share one key.
        if (it->second.readOnly && !asConst)
            throw ResolutionError("'" + TypeName(type) + "' is bound read-only: ask for 'const " + TypeName(type) +
                                  "'");
        // The binding scope provides, not the asking one, so a child's shadowing bindings never
        // reach an instance shared through the parent.
        return scope->Provide(it->second);
    }
    return nullptr;
}

void* DiContainer::Provide(Binding& binding) {
    auto name = [&] { return TypeName(*binding.contract); };
    if (binding.make) {
        // Catches cycles: if A's maker asks for B and B's maker asks for A, the second request for
        // A finds the flag still set.
        if (binding.making) throw ResolutionError("'" + name() + "' is needed while it is being made");
        binding.making = true;
        Instance made;
        try {
            made = binding.make(*this);
        } catch (...) {
            // The maker is kept and the flag cleared, so a later request can try again.
            binding.making = false;
            throw;
        }
        binding.making = false;
        if (!made.pointer) throw ResolutionError("The method bound to '" + name() + "' returned nothing");
        binding.instance = std::move(made);
        // An empty maker marks the binding as made.
        binding.make = nullptr;
    }
    if (binding.instance.watched && !*binding.instance.watched)
        throw ResolutionError("The '" + name() + "' bound to this scope has been destroyed");
    return binding.instance.pointer;
}

void DiContainer::InjectInjectable(IInjectable& object) {
    object.InjectFrom(*this);
    // Set only after InjectFrom returns, so an object whose Construct threw still counts as not
    // injected.
    object._injected = true;
}

void DiContainer::InjectInCreationOrder(std::vector<Component*> components) {
    std::sort(components.begin(), components.end(),
              [](const Component* a, const Component* b) { return a->InstanceId() < b->InstanceId(); });
    for (Component* component : components) {
        auto* injectable = dynamic_cast<IInjectable*>(component);
        // Tested at each turn, because an earlier Construct in this loop may have injected or
        // destroyed a later component.
        if (!injectable || injectable->IsInjected() || component->IsDestroyed()) continue;
        try {
            InjectInjectable(*injectable);
        } catch (const ResolutionError& error) {
            throw ResolutionError(std::string(error.what()) + ", on '" + component->Owner().Path() + "'");
        }
    }
}

void DiContainer::InjectGameObject(GameObject& root) {
    InjectInCreationOrder(root.GetComponentsInChildren<Component>(true));
}

void DiContainer::InjectScene(Scene& scene) {
    std::vector<Component*> components;
    for (GameObject* root : scene.Roots()) {
        auto found = root->GetComponentsInChildren<Component>(true);
        components.insert(components.end(), found.begin(), found.end());
    }
    // Sorted once across all roots, so creation order holds for the whole scene and not just
    // within each root.
    InjectInCreationOrder(std::move(components));
}

GameObject* DiContainer::Instantiate(const std::string& templateName, GameObject* parent) {
    return Templates::Get().Instantiate(templateName, parent, [&](GameObject& copy) {
        if (!parent && IsProjectScope()) SceneManager::Get().DontDestroyOnLoad(&copy);
        InjectGameObject(copy);
    });
}

} // namespace engine
