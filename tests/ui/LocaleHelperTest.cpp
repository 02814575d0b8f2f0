/*
 * Checks how the locale is chosen at start and what a later change stores. Each start builds a
 * fresh engine, sets the device's language and perhaps a stored key, and only then binds the
 * helper from its template, since binding is when it chooses.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/Templates.h"
#include "engine/container/DiContainer.h"
#include "ui/UiTemplates.h"
#include "ui/locale/LocaleHelper.h"

using Library::Locale::LocaleHelper;

namespace {

// The shipped template lists en (English), ru (Russian, ...) and de (German), in that order.
std::string StartWith(const std::string& stored, const std::string& systemLanguage) {
    engine::Engine engine;
    Library::RegisterUiTemplates(engine::Templates::Get());
    engine::DeviceInfo device;
    device.systemLanguage = systemLanguage;
    // Must come before the helper is bound, or the choice would be made for another device
    // language.
    engine::Device::Set(device);
    if (!stored.empty()) engine::PlayerPrefs::SetString(LocaleHelper::PrefName, stored);
    engine::DiContainer container;
    return container.BindTemplateNow<LocaleHelper>(LocaleHelper::TEMPLATE).GetCurrentLocaleKey();
}

} // namespace

TEST(LocaleHelperTest, TheStoredLocaleOrTheDevicesLanguageOrTheFirstLocale) {
    struct Case {
        std::string stored, language, expected;
    };
    // Ukrainian gives ru because one locale can list several languages, and Klingon, listed
    // nowhere, gives the first locale. A stored ru beats an English device, but the unknown stored
    // key xx is passed over and the German device decides.
    const Case cases[] = {
        {"", "English", "en"}, {"", "German", "de"},    {"", "Ukrainian", "ru"},
        {"", "Klingon", "en"}, {"ru", "English", "ru"}, {"xx", "German", "de"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored + "/" + c.language);
        EXPECT_EQ(StartWith(c.stored, c.language), c.expected);
    }
}

TEST(LocaleHelperTest, SettingALocaleStoresTheKeyAsAsked) {
    engine::Engine engine;
    Library::RegisterUiTemplates(engine::Templates::Get());
    engine::DiContainer container;
    auto& helper = container.BindTemplateNow<LocaleHelper>(LocaleHelper::TEMPLATE);
    helper.SetLocale("de");
    EXPECT_EQ(helper.GetCurrentLocaleKey(), "de");
    helper.SetLocale("fr"); // no such locale: the default, while the request is kept
    EXPECT_EQ(helper.GetCurrentLocaleKey(), "en");
    // The stored key and the current one can therefore differ, and code that reads the preference
    // directly must expect a key with no locale.
    EXPECT_EQ(engine::PlayerPrefs::GetString(LocaleHelper::PrefName), "fr");
}
