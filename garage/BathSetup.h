#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/BathType.h"

namespace App::SetupsScript {

// One bath kind's row of the bath settings: its template and card picture.
class BathView {
public:
    const std::string& BathObject() const { return _bathObject; } // template name
    const std::string& BathIcon() const { return _bathIcon; }
    ::App::SetupsScript::BathType BathType() const { return _bathType; }
    const std::string& GetSprite() const { return _bathIcon; }

private:
    friend void from_json(const nlohmann::json& json, BathView& view);
    std::string _bathObject;
    std::string _bathIcon;
    ::App::SetupsScript::BathType _bathType = ::App::SetupsScript::BathType::NONE;
};

// The bath settings record.
struct BathSetup {
    std::vector<BathView> _bathContainer;

    // The first row of the kind, or nothing.
    const BathView* GetBathByType(BathType type) const;
};

void from_json(const nlohmann::json& json, BathView& view);
void from_json(const nlohmann::json& json, BathSetup& setup);

} // namespace App::SetupsScript
