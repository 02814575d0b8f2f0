#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Vantrel::GDPR::Logic::Config {

// The maker's terms-of-use and privacy-policy pages (data/settings/GdprSettings.json).
struct GdprSettings {
    static constexpr const char* NAME = "GdprSettings";

    std::string termsOfUseLink;
    std::string privacyPolicyLink;
};

// An address that is not https:// is a DataError naming the member.
void from_json(const nlohmann::json& json, GdprSettings& settings);

} // namespace Vantrel::GDPR::Logic::Config
