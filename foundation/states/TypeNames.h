#pragma once
#include <string>
#include <typeinfo>

namespace CodeBase::Infrastructure::States {

// "CodeBase.Infrastructure.States.SplitterState": a type's name with its namespaces, as the
// transition log names states.
std::string DottedTypeName(const std::type_info& type);
// "SplitterState": the name without namespaces.
std::string ShortTypeName(const std::type_info& type);

} // namespace CodeBase::Infrastructure::States
