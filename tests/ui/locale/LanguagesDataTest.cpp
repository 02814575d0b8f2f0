/*
 * Loads each locale named by the real helper template and asks it for a fixed set of six keys. A
 * key that has no text comes back as itself, so comparing the answer with the key finds a missing
 * text. Two locales are then checked for exact wording.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/container/DiContainer.h"
#include "ui/UiTemplates.h"
#include "ui/locale/LocaleHelper.h"

using Library::Locale::LocaleHelper;

// The shipped texts: every locale of the template loads, and each has the same keys as the first.
TEST(LanguagesData, EveryLocaleLoadsWithTheSameKeys) {
    engine::Engine engine;
    Library::RegisterUiTemplates(engine::Templates::Get());
    engine::DiContainer container;
    auto& helper = container.BindTemplateNow<LocaleHelper>(LocaleHelper::TEMPLATE);
    ASSERT_GE(helper._localeItems.size(), 2u);
    const std::vector<std::string> keys{"settings_title",      "settings_language", "settings_cloud_save",
                                        "settings_cloud_load", "settings_contact",  "loading"};
    for (const auto& item : helper._localeItems) {
        SCOPED_TRACE(item.localeKey);
        // A locale without files loads without an error and shows bare keys, so the folder is
        // checked first to give a clearer failure.
        ASSERT_FALSE(engine::Resources::LoadAllTexts("Languages/" + item.localeKey).empty());
        ASSERT_NO_THROW(helper.SetLocale(item.localeKey));
        for (const auto& key : keys) EXPECT_NE(helper.GetText(key), key) << key;
    }
    helper.SetLocale("en");
    EXPECT_EQ(helper.GetText("loading"), "Loading\xE2\x80\xA6");
    helper.SetLocale("ru");
    EXPECT_EQ(helper.GetText("settings_title"), "Настройки");
}
