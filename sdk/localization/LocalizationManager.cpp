/*
 * Looks up translated texts in a table that an engine module loads when it is constructed; the
 * module also holds the index of the current language. The static methods fetch that module from
 * the running engine on each call, so callers within one engine share the language choice. Lookups
 * go from the term to the current language's code to the text, and right-to-left texts may be
 * reversed on the way out.
 */
#include "sdk/localization/LocalizationManager.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/assets/JsonFields.h"

namespace sdk {
namespace {

struct Language {
    std::string name;
    std::string code;
    bool rightToLeft = false;
};

void from_json(const nlohmann::json& json, Language& language) {
    engine::ReadField(json, "name", language.name);
    engine::ReadField(json, "code", language.code);
    engine::ReadOptionalField(json, "rightToLeft", language.rightToLeft);
}

struct LocalizationModule : engine::IEngineModule {
    static constexpr int ORDER = 0; // no frame work: its place in the frame does not matter

    explicit LocalizationModule(engine::Engine&) {
        const std::string path = engine::ContentPath(LocalizationManager::TERMS_FILE);
        const nlohmann::json data = engine::ReadDataFile(path);
        engine::ReadingDataFile(path, [&] {
            engine::ReadField(data, "languages", languages);
            engine::ReadField(data, "terms", terms);
        });
        // Lookups index the list with current, so an empty list has to be refused here.
        if (languages.empty()) throw engine::DataError(path, "languages", "no language is listed");
        current = 0;
        // Without a match index 0 stays, the first listed language.
        for (size_t i = 0; i < languages.size(); ++i)
            if (languages[i].name == engine::Device::Info().systemLanguage) current = i;
    }

    std::vector<Language> languages;
    std::map<std::string, std::map<std::string, std::string>> terms; // term -> language code -> text
    size_t current = 0;
};

LocalizationModule& Module() { return engine::Engine::Current().Module<LocalizationModule>(); }

// The UTF-8 text with its code points in reverse order.
std::string Reversed(const std::string& text) {
    std::vector<std::string> points;
    // Each step takes one lead byte and its continuation bytes, those of the form 10xxxxxx: the
    // bytes 61 C3 A9 split into 61 and C3 A9 and come out as C3 A9 61.
    for (size_t i = 0; i < text.size();) {
        size_t length = 1;
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) ++length;
        points.push_back(text.substr(i, length));
        i += length;
    }
    std::string out;
    for (auto it = points.rbegin(); it != points.rend(); ++it) out += *it;
    return out;
}

} // namespace

std::string LocalizationManager::GetTranslation(const std::string& term, bool fixForRTL) {
    const auto& module = Module();
    const Language& language = module.languages[module.current];
    auto entry = module.terms.find(term);
    // An unknown term and a term without text for the current code both give an empty string; no
    // other language is tried.
    if (entry == module.terms.end()) return {};
    auto text = entry->second.find(language.code);
    if (text == entry->second.end()) return {};
    return fixForRTL && language.rightToLeft ? Reversed(text->second) : text->second;
}

std::vector<std::string> LocalizationManager::GetAllLanguages() {
    std::vector<std::string> names;
    for (const auto& language : Module().languages) names.push_back(language.name);
    return names;
}

std::string LocalizationManager::CurrentLanguage() {
    const auto& module = Module();
    return module.languages[module.current].name;
}

std::string LocalizationManager::CurrentLanguageCode() {
    const auto& module = Module();
    return module.languages[module.current].code;
}

void LocalizationManager::SetCurrentLanguage(const std::string& name) {
    auto& module = Module();
    for (size_t i = 0; i < module.languages.size(); ++i) {
        if (module.languages[i].name == name) {
            module.current = i;
            return;
        }
    }
    // Reached only when no name matched exactly; the current language is unchanged.
    throw std::invalid_argument("'" + name + "' is not a language of " + std::string(TERMS_FILE));
}

} // namespace sdk
