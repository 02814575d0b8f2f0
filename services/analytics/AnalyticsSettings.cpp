#include "services/analytics/AnalyticsSettings.h"

#include <algorithm>

#include "engine/assets/JsonFields.h"

namespace App::Analytics {

void from_json(const nlohmann::json& json, AnalyticsSettings& settings) {
    engine::ReadField(json, "serverUrl", settings.serverUrl);
    engine::ReadField(json, "apiKey", settings.apiKey);
    const bool hex = std::all_of(settings.apiKey.begin(), settings.apiKey.end(),
                                 [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    if (settings.apiKey.size() != 32 || !hex)
        throw engine::DataError("", "apiKey", "expected 32 lowercase hexadecimal digits");
    if (settings.serverUrl.rfind("https://", 0) != 0)
        throw engine::DataError("", "serverUrl", "expected an https:// address");
}

} // namespace App::Analytics
