#include "services/gdpr/Config/GdprTranslationConfig.h"

#include "engine/Resources.h"
#include "engine/assets/JsonFields.h"
#include "services/gdpr/Constants/GdprConstants.h"

namespace Vantrel::GDPR::Logic::Config {

std::optional<GdprTranslationConfig> GdprTranslationConfig::Load() {
    const std::string path = std::string(Constants::GdprConstants::GdprConfigDirectory) + NAME;
    auto asset = engine::Resources::LoadText(path);
    if (!asset) return std::nullopt;
    return engine::ReadingDataFile(asset->path, [&] {
        GdprTranslationConfig config;
        engine::ReadValue(nlohmann::json::parse(asset->text), config);
        return config;
    });
}

void from_json(const nlohmann::json& json, GdprTranslationConfig& config) {
    engine::ReadField(json, "TitleTranslationKey", config.TitleTranslationKey);
    engine::ReadField(json, "DescriptionTranslationKey", config.DescriptionTranslationKey);
    engine::ReadField(json, "TermsOfUseTranslationKey", config.TermsOfUseTranslationKey);
    engine::ReadField(json, "AndArticleTranslationKey", config.AndArticleTranslationKey);
    engine::ReadField(json, "PrivacyPoliceTranslationKey", config.PrivacyPoliceTranslationKey);
    engine::ReadField(json, "AcceptButtonTranslationKey", config.AcceptButtonTranslationKey);
    engine::ReadField(json, "DeclineButtonTranslationKey", config.DeclineButtonTranslationKey);
}

} // namespace Vantrel::GDPR::Logic::Config
