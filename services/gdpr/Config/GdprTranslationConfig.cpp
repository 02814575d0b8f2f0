/*
 * Loads the consent view's label terms from a JSON text resource, telling an absent record
 * (nothing) from an unreadable one (an error).
 */
#include "services/gdpr/Config/GdprTranslationConfig.h"

#include "engine/Resources.h"
#include "engine/assets/JsonFields.h"
#include "services/gdpr/Constants/GdprConstants.h"

namespace Vantrel::GDPR::Logic::Config {

std::optional<GdprTranslationConfig> GdprTranslationConfig::Load() {
    const std::string path = std::string(Constants::GdprConstants::GdprConfigDirectory) + NAME;
    auto asset = engine::Resources::LoadText(path);
    if (!asset) return std::nullopt;
    // Parsing happens inside this call so that a failure is reported with the asset's path.
    return engine::ReadingDataFile(asset->path, [&] {
        GdprTranslationConfig config;
        engine::ReadValue(nlohmann::json::parse(asset->text), config);
        return config;
    });
}

} // namespace Vantrel::GDPR::Logic::Config
