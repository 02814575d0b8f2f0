#pragma once
#include <string>
#include <vector>

#include "core/BathType.h"
#include "engine/assets/FieldTable.h"

namespace App::SetupsScript {

// One bath kind's row of the bath settings: its template and card picture.
class BathView {
public:
    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("_bathObject", &BathView::_bathObject),
                                  engine::Field("_bathIcon", &BathView::_bathIcon),
                                  engine::Field("_bathType", &BathView::_bathType));
    }

    const std::string& BathObject() const { return _bathObject; } // template name
    const std::string& BathIcon() const { return _bathIcon; }
    ::App::SetupsScript::BathType BathType() const { return _bathType; }
    const std::string& GetSprite() const { return _bathIcon; }

private:
    std::string _bathObject;
    std::string _bathIcon;
    ::App::SetupsScript::BathType _bathType = ::App::SetupsScript::BathType::NONE;
};

// The bath settings record.
struct BathSetup {
    static constexpr const char* NAME = "BathSetup"; // settings/BathSetup.json

    std::vector<BathView> _bathContainer;

    // The first row of the kind, or nothing.
    const BathView* GetBathByType(BathType type) const;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("_bathContainer", &BathSetup::_bathContainer));
    }
};

} // namespace App::SetupsScript
