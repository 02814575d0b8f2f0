#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/container/Injectable.h"
#include "engine/container/TypeName.h"

namespace engine {

class Scene;
class SignalBus;

// A request the container cannot meet: nothing binds the type, the bound object was destroyed,
// a type needs itself to be made, or a read-only record is asked for as writable.
// The message names the types involved, innermost first: "Nothing is bound to 'IDataService',
// needed by 'CounterUtility', needed by 'GameFactory'".
class ResolutionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A dependency-injection scope: each bound type has one instance, handed out by Resolve.
// A scope sees its parent's bindings and may bind a type again to shadow the parent's.
// A scope without a parent is a project scope: copies of templates it makes without a parent
// survive scene changes. The engine's scopes come from Scopes.
//
// Ownership: what the container makes (BindSingle, shared_ptr instances and method results) is
// owned by the scope and destroyed with it, newest first; plain references are not owned.
// Bound engine objects (components, objects) are watched: one destroyed since is a ResolutionError.
// Instances are made and injected by the scope that binds them, with that scope's bindings.
class DiContainer {
public:
    explicit DiContainer(DiContainer* parent = nullptr);
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    DiContainer* Parent() const { return _parent; }
    bool IsProjectScope() const { return _parent == nullptr; }

    // Bindings of the contract I. A second binding of I in the same scope throws std::logic_error.
    // Made by the container (default constructor, then Construct) on first request / right now.
    template <class I, class T = I>
    void BindSingle();
    template <class I, class T = I>
    T& BindSingleNow();
    // An existing object; a const I (a settings record) is handed out read-only.
    template <class I>
    void BindInstance(I& instance);
    template <class I, class T = I>
    void BindInstance(std::shared_ptr<T> instance);
    // method(container) on first request; it returns I&, I* (neither owned) or std::shared_ptr (owned).
    template <class I, class F>
    void BindMethod(F method);
    // A copy of the template (made and injected by this scope) handing out its first C component.
    template <class I, class C = I>
    void BindTemplate(std::string templateName);
    template <class I, class C = I>
    C& BindTemplateNow(std::string templateName);
    // The signal bus, bound and owned here.
    SignalBus& InstallSignalBus();

    // The instance bound to T here or in a parent scope; DiContainer resolves to this scope.
    template <class T>
    T& Resolve();
    template <class T>
    T* TryResolve(); // null when nothing binds T

    // Calls the object's Construct with resolved arguments; nothing for types without one.
    template <class T>
    void Inject(T& object);
    // Injects the injectable components of an object tree / a scene that are not injected yet,
    // in their creation order.
    void InjectGameObject(GameObject& root);
    void InjectScene(Scene& scene);

    // A copy of a registered template with every injectable component in it injected, in creation
    // order, before it becomes active (so Construct comes before Awake).
    GameObject* Instantiate(const std::string& templateName, GameObject* parent = nullptr);
    template <class C>
    C* Instantiate(const std::string& templateName, GameObject* parent = nullptr); // its first C, or throws

private:
    template <class>
    friend class Injectable;
    template <class, class>
    friend class DerivedInjectable;

    struct Instance {
        void* pointer = nullptr;
        std::optional<Ref<const Object>> watched; // set for engine objects
    };
    struct Binding {
        const std::type_info* contract;
        bool readOnly = false;
        Instance instance;
        std::function<Instance(DiContainer&)> make; // empty once made
        bool making = false;
    };

    template <class I>
    static Instance Hold(I* pointer);
    template <class I, class T>
    void BindMaker(std::function<Instance(DiContainer&)> make);
    void AddBinding(Binding binding);
    void* Lookup(const std::type_info& type, bool asConst);
    void* Provide(Binding& binding);
    void InjectInjectable(IInjectable& object);
    void InjectInCreationOrder(std::vector<Component*> components);

    template <class T>
    void CallConstruct(T& target);
    template <class T, class C, class R, class... Args>
    void InvokeConstruct(T& target, R (C::*method)(Args...));
    template <class P>
    P ResolveArgument();

    DiContainer* _parent;
    std::unordered_map<std::type_index, Binding> _bindings;
    std::vector<std::shared_ptr<const void>> _owned; // in the order made
};

// ---- templates ----

namespace detail {
template <class>
inline constexpr bool DEPENDENT_FALSE = false;
template <class>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
} // namespace detail

template <class I>
DiContainer::Instance DiContainer::Hold(I* pointer) {
    Instance held{const_cast<void*>(static_cast<const void*>(pointer)), std::nullopt};
    if constexpr (std::is_polymorphic_v<I>)
        if (auto* object = dynamic_cast<const Object*>(pointer); object && !object->weak_from_this().expired())
            held.watched = Ref<const Object>(object);
    return held;
}

template <class I, class T>
void DiContainer::BindMaker(std::function<Instance(DiContainer&)> make) {
    static_assert(std::is_convertible_v<T*, I*>, "the bound type must implement the contract");
    AddBinding(Binding{&typeid(I), std::is_const_v<I>, {}, std::move(make)});
}

template <class I, class T>
void DiContainer::BindSingle() {
    static_assert(!std::is_base_of_v<Component, T>, "components are made from templates: BindTemplate");
    BindMaker<I, T>([](DiContainer& self) {
        auto instance = std::make_shared<T>();
        self.Inject(*instance);
        self._owned.push_back(instance); // after its dependencies, so it is destroyed before them
        return Hold<I>(instance.get());
    });
}

template <class I, class T>
T& DiContainer::BindSingleNow() {
    BindSingle<I, T>();
    return static_cast<T&>(Resolve<I>());
}

template <class I>
void DiContainer::BindInstance(I& instance) {
    AddBinding(Binding{&typeid(I), std::is_const_v<I>, Hold<I>(&instance), {}});
}

template <class I, class T>
void DiContainer::BindInstance(std::shared_ptr<T> instance) {
    static_assert(std::is_convertible_v<T*, I*>, "the bound type must implement the contract");
    if (!instance) throw std::invalid_argument("BindInstance<" + TypeName<I>() + ">: the instance is null");
    AddBinding(Binding{&typeid(I), std::is_const_v<I>, Hold<I>(instance.get()), {}});
    _owned.push_back(std::move(instance));
}

template <class I, class F>
void DiContainer::BindMethod(F method) {
    BindMaker<I, I>([method = std::move(method)](DiContainer& self) mutable -> Instance {
        using R = std::invoke_result_t<F&, DiContainer&>;
        if constexpr (detail::IsSharedPtr<R>::value) {
            auto result = method(self);
            if (!result) return {};
            self._owned.push_back(result);
            return Hold<I>(result.get());
        } else if constexpr (std::is_pointer_v<R>) {
            return Hold<I>(static_cast<I*>(method(self)));
        } else {
            static_assert(std::is_lvalue_reference_v<R>, "the method returns I&, I* or a std::shared_ptr");
            I& result = method(self);
            return Hold<I>(&result);
        }
    });
}

template <class I, class C>
void DiContainer::BindTemplate(std::string templateName) {
    BindMaker<I, C>([name = std::move(templateName)](DiContainer& self) { return Hold<I>(self.Instantiate<C>(name)); });
}

template <class I, class C>
C& DiContainer::BindTemplateNow(std::string templateName) {
    BindTemplate<I, C>(std::move(templateName));
    return static_cast<C&>(Resolve<I>());
}

template <class T>
T& DiContainer::Resolve() {
    if (T* found = TryResolve<T>()) return *found;
    throw ResolutionError("Nothing is bound to '" + TypeName<T>() + "'");
}

template <class T>
T* DiContainer::TryResolve() {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, DiContainer>) return this;
    else return static_cast<T*>(Lookup(typeid(T), std::is_const_v<T>));
}

template <class T>
void DiContainer::Inject(T& object) {
    if constexpr (std::is_base_of_v<IInjectable, T>) InjectInjectable(object);
    else if constexpr (HasConstruct<T>) CallConstruct(object);
}

template <class C>
C* DiContainer::Instantiate(const std::string& templateName, GameObject* parent) {
    GameObject* copy = Instantiate(templateName, parent);
    if (auto* component = copy->GetComponentInChildren<C>(true)) return component;
    GameObject::Destroy(copy);
    throw std::invalid_argument("Template '" + templateName + "' has no '" + TypeName<C>() + "' component");
}

template <class T>
void DiContainer::CallConstruct(T& target) {
    InvokeConstruct(target, &T::Construct);
}

template <class T, class C, class R, class... Args>
void DiContainer::InvokeConstruct(T& target, R (C::*method)(Args...)) {
    // Braced initialisation resolves the arguments left to right.
    auto arguments = [this] {
        try {
            return std::tuple<Args...>{ResolveArgument<Args>()...};
        } catch (const ResolutionError& error) {
            throw ResolutionError(std::string(error.what()) + ", needed by '" + TypeName<T>() + "'");
        }
    }();
    std::apply([&](auto&&... argument) { (static_cast<C&>(target).*method)(static_cast<Args>(argument)...); },
               arguments);
}

template <class P>
P DiContainer::ResolveArgument() {
    if constexpr (std::is_lvalue_reference_v<P>) return Resolve<std::remove_reference_t<P>>();
    else if constexpr (std::is_pointer_v<P>) return TryResolve<std::remove_pointer_t<P>>();
    else static_assert(detail::DEPENDENT_FALSE<P>, "Construct takes references (required) or pointers (optional)");
}

template <class T>
void Injectable<T>::InjectFrom(DiContainer& container) {
    static_assert(HasConstruct<T>, "an Injectable type has exactly one Construct");
    container.CallConstruct(static_cast<T&>(*this));
}

template <class T, class Base>
void DerivedInjectable<T, Base>::InjectFrom(DiContainer& container) {
    static_assert(HasConstruct<T>, "a DerivedInjectable type declares its own Construct");
    Base::InjectFrom(container);
    container.CallConstruct(static_cast<T&>(*this));
}

} // namespace engine
