#include "ui/locale/LocaleHelper.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Device.h"
#include "engine/PlayerPrefs.h"
#include "engine/assets/JsonFields.h"

namespace Library::Locale {

void LocaleHelper::Awake() { Apply(engine::PlayerPrefs::GetString(PrefName, "")); }

void LocaleHelper::SetLocale(const std::string& localeKey) {
    engine::PlayerPrefs::SetString(PrefName, localeKey);
    Apply(localeKey);
}

void LocaleHelper::Apply(const std::string& localeKey) {
    const bool known = std::any_of(_localeItems.begin(), _localeItems.end(),
                                   [&](const LocaleItem& item) { return item.localeKey == localeKey; });
    _localeKey = known ? localeKey : DefaultKey();
}

std::string LocaleHelper::DefaultKey() const {
    if (_localeItems.empty()) throw std::logic_error("LocaleHelper has no locales");
    const std::string& language = engine::Device::Info().systemLanguage;
    for (const auto& item : _localeItems)
        if (std::find(item.localeLanguages.begin(), item.localeLanguages.end(), language) != item.localeLanguages.end())
            return item.localeKey;
    return _localeItems.front().localeKey;
}

} // namespace Library::Locale
