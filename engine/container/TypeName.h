#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// The readable (demangled) name of a type, for error messages: "App::Signals::GameOverSignal".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace engine
