#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace App::Analytics {

// The analytics SDK's connection (data/settings/AnalyticsSettings.json). The key is never logged.
struct AnalyticsSettings {
    static constexpr const char* NAME = "AnalyticsSettings";

    std::string serverUrl;
    std::string apiKey; // 32 lowercase hexadecimal digits
};

// A key of another shape is a DataError naming the member, without the key itself.
void from_json(const nlohmann::json& json, AnalyticsSettings& settings);

} // namespace App::Analytics
