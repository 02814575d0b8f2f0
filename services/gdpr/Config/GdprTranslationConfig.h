#pragma once
#include <optional>
#include <string>

#include "engine/assets/FieldTable.h"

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

    static constexpr auto Fields() {
        return engine::JsonFields(
            engine::Field("TitleTranslationKey", &GdprTranslationConfig::TitleTranslationKey),
            engine::Field("DescriptionTranslationKey", &GdprTranslationConfig::DescriptionTranslationKey),
            engine::Field("TermsOfUseTranslationKey", &GdprTranslationConfig::TermsOfUseTranslationKey),
            engine::Field("AndArticleTranslationKey", &GdprTranslationConfig::AndArticleTranslationKey),
            engine::Field("PrivacyPoliceTranslationKey", &GdprTranslationConfig::PrivacyPoliceTranslationKey),
            engine::Field("AcceptButtonTranslationKey", &GdprTranslationConfig::AcceptButtonTranslationKey),
            engine::Field("DeclineButtonTranslationKey", &GdprTranslationConfig::DeclineButtonTranslationKey));
    }
};

} // namespace Vantrel::GDPR::Logic::Config
