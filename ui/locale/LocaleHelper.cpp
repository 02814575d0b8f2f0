/*
 * Resolves a requested locale key to a listed one, loads its texts and has the labels redraw.
 * Awake and SetLocale both go through Apply, which falls back to DefaultKey for an unlisted key;
 * only SetLocale writes the preference. The next and previous lookups work from the index of the
 * applied key.
 */
#include "ui/locale/LocaleHelper.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "ui/locale/LocalizedText.h"

namespace Library::Locale {

void LocaleHelper::Awake() {
    engine::SceneManager::Get().DontDestroyOnLoad(GetGameObject());
    // Only a failed text load is caught here; the std::logic_error of an empty locale list passes
    // through.
    try {
        Apply(engine::PlayerPrefs::GetString(PrefName, ""));
    } catch (const std::invalid_argument& error) {
        engine::Log::Error(std::string("LocaleHelper: ") + error.what());
    }
}

void LocaleHelper::SetLocale(const std::string& localeKey) {
    const std::string before = _localeKey;
    Apply(localeKey);
    engine::PlayerPrefs::SetString(PrefName, localeKey);
    // The applied keys are compared, not the requested one: an unlisted key that resolves to the
    // locale already in use is stored but redraws no label.
    if (_localeKey == before) return;
    // Every label of the loaded scenes, hidden ones too, shows the new language at once.
    for (auto* label : engine::GameObject::FindObjectsOfType<LocalizedText>(true)) label->ReloadText();
}

void LocaleHelper::Apply(const std::string& localeKey) {
    const bool known = std::any_of(_localeItems.begin(), _localeItems.end(),
                                   [&](const LocaleItem& item) { return item.localeKey == localeKey; });
    const std::string key = known ? localeKey : DefaultKey();
    _textHelper.SetLocale(key); // throws before anything changed
    _localeKey = key;
}

std::string LocaleHelper::DefaultKey() const {
    if (_localeItems.empty()) throw std::logic_error("LocaleHelper has no locales");
    const std::string& language = engine::Device::Info().systemLanguage;
    for (const auto& item : _localeItems)
        if (std::find(item.localeLanguages.begin(), item.localeLanguages.end(), language) != item.localeLanguages.end())
            return item.localeKey;
    return _localeItems.front().localeKey;
}

int LocaleHelper::CurrentIndex() const {
    if (_localeItems.empty()) throw std::logic_error("LocaleHelper has no locales");
    for (size_t i = 0; i < _localeItems.size(); ++i)
        if (_localeItems[i].localeKey == _localeKey) return static_cast<int>(i);
    return -1;
}

std::string LocaleHelper::GetNextLocaleKey() const {
    const int index = CurrentIndex();
    // CurrentIndex has thrown on an empty list, so the modulo never divides by zero. With 3
    // locales, index 2 gives 3 % 3 = 0, and the -1 of an unlisted key also gives 0.
    return _localeItems[static_cast<size_t>(index + 1) % _localeItems.size()].localeKey;
}

std::string LocaleHelper::GetPrevLocaleKey() const {
    const int index = CurrentIndex();
    // Both index 0 and the -1 of an unlisted key fall below zero here and give the last locale.
    return index - 1 < 0 ? _localeItems.back().localeKey : _localeItems[static_cast<size_t>(index - 1)].localeKey;
}

} // namespace Library::Locale
