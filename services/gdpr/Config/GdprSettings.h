#pragma once
#include <string>

#include "engine/assets/FieldTable.h"

namespace Vantrel::GDPR::Logic::Config {

// The maker's terms-of-use and privacy-policy pages (data/settings/GdprSettings.json).
struct GdprSettings {
    static constexpr const char* NAME = "GdprSettings";

    std::string termsOfUseLink;
    std::string privacyPolicyLink;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("termsOfUseLink", &GdprSettings::termsOfUseLink),
                                  engine::Field("privacyPolicyLink", &GdprSettings::privacyPolicyLink));
    }
    // An address that is not https:// is a DataError naming the member.
    void Validate() const;
};

} // namespace Vantrel::GDPR::Logic::Config
