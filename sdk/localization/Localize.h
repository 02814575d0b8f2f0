#pragma once
#include <string>

#include "engine/Component.h"

namespace sdk {

// The localization package's label component: shows its term's translation (LocalizationManager)
// in the text label on its object, when the term is set and whenever it is enabled. A term without
// a translation shows the term itself.
class Localize : public engine::Component {
public:
    const std::string& Term() const { return _term; }
    void SetTerm(std::string term);

protected:
    void OnEnable() override { Refresh(); }

private:
    void Refresh();
    std::string _term;
};

} // namespace sdk
