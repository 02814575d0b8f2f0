#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

namespace Library::Locale {

// The reader of text files in the published .properties key/value format:
//   key=value, key:value or key value (blanks around the separator dropped, trailing ones kept);
//   lines whose first character is '#' or '!' are comments; a backslash escapes the next
//   character (\t \n \r \f \b, \uXXXX, any other stands for itself) and at a line end joins the
//   next line (its leading blanks dropped); CR, LF and CR LF end lines.
// The bytes are UTF-8 unless a byte-order mark says UTF-8, UTF-16 or UTF-32 (either order).
class PropertiesUtils {
public:
    using Table = std::unordered_map<std::string, std::string>;

    // The reader's modes.
    static constexpr int None = 0;
    static constexpr int Slash = 1;
    static constexpr int Unicode = 2;
    static constexpr int Continue = 3;
    static constexpr int KeyDone = 4;
    static constexpr int Ignore = 5;

    // Adds the file's entries to the table, in file order. Throws std::invalid_argument with
    // "Invalid Unicode sequence: illegal character" for a non-hex digit in \uXXXX,
    // "Invalid Unicode sequence: expected format \uxxxx" for a file ending inside one, and for a
    // key already in the table; the entries read before the failure stay in the table.
    static void Load(Table& properties, std::string_view bytes);
};

} // namespace Library::Locale
