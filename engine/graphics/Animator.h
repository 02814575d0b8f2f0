#pragma once
#include <map>
#include <string_view>

#include "engine/Component.h"

namespace engine {

// A state-machine animation driven by parameters; the model keeps its bool parameters by id.
class Animator : public Component {
public:
    // The id of a parameter name, the same for the same name in every run.
    static int StringToHash(std::string_view name);

    void SetBool(int id, bool value) { _bools[id] = value; }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    // False for a parameter never set.
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

private:
    std::map<int, bool> _bools;
};

} // namespace engine
