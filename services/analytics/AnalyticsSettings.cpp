/*
 * Throws on the first connection setting of the wrong shape, the key before the address.
 */
#include "services/analytics/AnalyticsSettings.h"

#include <algorithm>

#include "engine/assets/JsonFields.h"

namespace App::Analytics {

void AnalyticsSettings::Validate() const {
    const bool hex = std::all_of(apiKey.begin(), apiKey.end(),
                                 [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    // all_of is true for empty text, so the length test is what refuses an empty key.
    if (apiKey.size() != 32 || !hex) throw engine::DataError("", "apiKey", "expected 32 lowercase hexadecimal digits");
    // Searching backwards from position 0 can match only at the start, making this a prefix test.
    if (serverUrl.rfind("https://", 0) != 0) throw engine::DataError("", "serverUrl", "expected an https:// address");
}

} // namespace App::Analytics
