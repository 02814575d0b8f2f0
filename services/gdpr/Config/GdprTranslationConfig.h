#pragma once
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Vantrel::GDPR::Logic::Config {

// The localization terms of the consent view's seven labels
// (data/GdprConfigs/GdprTranslationConfig.json).
struct GdprTranslationConfig {
    static constexpr const char* NAME = "GdprTranslationConfig";

    std::string TitleTranslationKey;
    std::string DescriptionTranslationKey;
    std::string TermsOfUseTranslationKey;
    std::string AndArticleTranslationKey;
    std::string PrivacyPoliceTranslationKey;
    std::string AcceptButtonTranslationKey;
    std::string DeclineButtonTranslationKey;

    // The record in the consent library's resource folder; nothing when it is not there. A record
    // that does not read is an engine::DataError naming the file.
    static std::optional<GdprTranslationConfig> Load();
};

void from_json(const nlohmann::json& json, GdprTranslationConfig& config);

} // namespace Vantrel::GDPR::Logic::Config
