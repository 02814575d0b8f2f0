#pragma once
#include <string>

#include "engine/assets/FieldTable.h"

namespace App::Analytics {

// The analytics SDK's connection (data/settings/AnalyticsSettings.json). The key is never logged.
struct AnalyticsSettings {
    static constexpr const char* NAME = "AnalyticsSettings";

    std::string serverUrl;
    std::string apiKey; // 32 lowercase hexadecimal digits

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("serverUrl", &AnalyticsSettings::serverUrl),
                                  engine::Field("apiKey", &AnalyticsSettings::apiKey));
    }
    void Validate() const;
};

// A key of another shape is a DataError naming the member, without the key itself.

} // namespace App::Analytics
