#pragma once
#include <string>
#include <vector>

namespace sdk {

// The localization package's stand-in: terms translated into the languages of the content
// folder's TERMS_FILE,
//   {"languages": [{"name": "English", "code": "en", "rightToLeft": false}, ...],
//    "terms": {"GDPR_ACCEPT": {"en": "Accept", ...}, ...}}
// read on first use (a missing or malformed file is an engine::DataError naming it). The current
// language starts as the one named like the device's system language, else the first listed.
class LocalizationManager {
public:
    static constexpr const char* TERMS_FILE = "localization/Terms.json";

    // The term's text in the current language; empty when it has none. With fixForRTL, text of a
    // right-to-left language comes with its characters in display order, for a renderer that
    // lays out left to right.
    static std::string GetTranslation(const std::string& term, bool fixForRTL = true);
    // The languages' names, in the file's order.
    static std::vector<std::string> GetAllLanguages();
    static std::string CurrentLanguage();
    static std::string CurrentLanguageCode();
    // A name that is not listed throws std::invalid_argument.
    static void SetCurrentLanguage(const std::string& name);
};

} // namespace sdk
