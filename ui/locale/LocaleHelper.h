#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/assets/FieldTable.h"
#include "ui/locale/TextHelper.h"

namespace Library::Locale {

// A locale the game can show: its key (also the name of its text folder) and the system languages,
// as the device reports them, for which it is the default.
struct LocaleItem {
    std::string localeKey;
    std::vector<std::string> localeLanguages;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("localeKey", &LocaleItem::localeKey),
                                  engine::Field("localeLanguages", &LocaleItem::localeLanguages));
    }
};

// Chooses the language of the library's own texts (TextHelper's table); one for the whole run,
// surviving scene changes. The chosen key is kept in the stored preference "LocaleHelper_key"; a
// key that names no locale gives the default: the first locale listed for the device's language,
// else the first locale. The locales' order is the order of next and previous, which wrap.
class LocaleHelper : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "LocaleHelper";
    static constexpr const char* PrefName = "LocaleHelper_key";

    std::vector<LocaleItem> _localeItems; // in the template; at least one

    // Applies the key and stores it as asked (even one that names no locale, which applies the
    // default). When the locale's texts fail to load, nothing changes (table, key, preference)
    // and the error (std::invalid_argument) comes out. After a change every LocalizedText of
    // the loaded scenes shows its text again, in the same frame.
    void SetLocale(const std::string& localeKey);
    const std::string& GetCurrentLocaleKey() const { return _localeKey; }
    // The key after (before) the current one, wrapping; a current key that names no locale gives
    // the first (the last). They change nothing.
    std::string GetNextLocaleKey() const;
    std::string GetPrevLocaleKey() const;
    std::string GetNextLocale() const { return GetNextLocaleKey(); }
    std::string GetPrevLocale() const { return GetPrevLocaleKey(); }

    std::string GetText(const std::string& key) const { return _textHelper.GetText(key); }
    std::vector<std::string> GetText(const std::vector<std::string>& keys) const { return _textHelper.GetText(keys); }

protected:
    // Applies the stored key; a locale that fails to load is logged and leaves the table empty.
    void Awake() override;

private:
    void Apply(const std::string& localeKey);
    std::string DefaultKey() const;
    int CurrentIndex() const;

    std::string _localeKey;
    TextHelper _textHelper;
};

} // namespace Library::Locale
