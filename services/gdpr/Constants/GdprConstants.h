#pragma once
#include <string>

namespace Vantrel::GDPR::Logic::Constants {

// The consent version and where the consent library finds its pages and records. Changing a
// version number gives a new stored key, which starts out unanswered.
struct GdprConstants {
    static constexpr int _globalVersionIndex = 0;
    static constexpr int _globalMajorIndex = 0;
    static constexpr int _globalMinorIndex = 1;
    static constexpr const char* GdprConfigDirectory = "GdprConfigs/";

    // "GDPR:0.0.1"
    static const std::string& GDPR_VERSION();
    // The maker's pages, from GdprSettings.
    static const std::string& TermsOfUseLink();
    static const std::string& PrivacyPolicyLink();
};

} // namespace Vantrel::GDPR::Logic::Constants
