#pragma once
#include <string>
#include <vector>

#include "ui/locale/PropertiesUtils.h"

namespace Library::Locale {

// The library's own text table: every ".properties" text asset under "Languages/<locale key>/"
// of the content folder, read in path order into one table shared by all instances (one locale
// at a time). Creating a TextHelper empties the shared table.
class TextHelper {
public:
    static constexpr const char* Folder = "Languages/";

    TextHelper();

    // Loads the locale's texts unless they are the ones loaded. The files are read aside and the
    // table is replaced only when all of them loaded: a failure (a malformed file, a key twice,
    // also across the files of one locale) throws std::invalid_argument naming the file and
    // leaves the table and the loaded locale as they were.
    void SetLocale(const std::string& localeKey);

    // The key's text; a key not in the table gives the key itself.
    std::string GetText(const std::string& key) const;
    std::vector<std::string> GetText(const std::vector<std::string>& keys) const;

    // The locale whose texts the table holds; empty before the first load.
    static const std::string& CurrentLocaleKey();
};

} // namespace Library::Locale
