/*
 * Looks up texts by key in one process-wide table that all instances read. SetLocale fills a local
 * table from the locale's assets and then installs it together with the locale key, and GetText
 * reads whatever was installed last. Constructing another instance clears both, so SetLocale has
 * to follow it before keys resolve again.
 */
#include "ui/locale/TextHelper.h"

#include <stdexcept>

#include "engine/Resources.h"

namespace Library::Locale {
namespace {

PropertiesUtils::Table& SharedTable() {
    static PropertiesUtils::Table table;
    return table;
}

std::optional<std::string>& SharedLocaleKey() {
    static std::optional<std::string> key;
    return key;
}

} // namespace

TextHelper::TextHelper() {
    SharedTable() = {};
    // The new empty table holds no locale: the next SetLocale loads even the locale loaded before.
    SharedLocaleKey().reset();
}

void TextHelper::SetLocale(const std::string& localeKey) {
    // An unset key equals no string, so the first call loads even when localeKey is empty.
    if (SharedLocaleKey() == localeKey) return;
    PropertiesUtils::Table table;
    for (const auto& asset : engine::Resources::LoadAllTexts(Folder + localeKey)) {
        try {
            PropertiesUtils::Load(table, asset.text);
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument("Locale \"" + localeKey + "\" not loaded: " + asset.path + ": " + error.what());
        }
    }
    SharedTable() = std::move(table);
    SharedLocaleKey() = localeKey;
}

std::string TextHelper::GetText(const std::string& key) const {
    const auto& table = SharedTable();
    auto found = table.find(key);
    // Only a missing key falls back to itself; a key stored with an empty text gives the empty
    // text.
    return found == table.end() ? key : found->second;
}

std::vector<std::string> TextHelper::GetText(const std::vector<std::string>& keys) const {
    std::vector<std::string> texts;
    texts.reserve(keys.size());
    for (const auto& key : keys) texts.push_back(GetText(key));
    return texts;
}

const std::string& TextHelper::CurrentLocaleKey() {
    static const std::string none;
    // The reference points into the shared key, which SetLocale overwrites and the constructor
    // resets, so copy the result to keep it.
    return SharedLocaleKey() ? *SharedLocaleKey() : none;
}

} // namespace Library::Locale
