#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/assets/FieldTable.h"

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

// Chooses the language of the library's own texts; one for the whole run. The chosen key is kept in
// the stored preference "LocaleHelper_key"; a key that names no locale gives the default: the first
// locale listed for the device's language, else the first locale.
class LocaleHelper : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "LocaleHelper";
    static constexpr const char* PrefName = "LocaleHelper_key";

    std::vector<LocaleItem> _localeItems; // in the template; at least one

    // Stores the key as asked (even one that names no locale) and applies it.
    void SetLocale(const std::string& localeKey);
    const std::string& GetCurrentLocaleKey() const { return _localeKey; }

protected:
    // Applies the stored key.
    void Awake() override;

private:
    void Apply(const std::string& localeKey);
    std::string DefaultKey() const;

    std::string _localeKey;
};

} // namespace Library::Locale
