#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/locale/PropertiesUtils.h"

using Library::Locale::PropertiesUtils;
using namespace std::string_literals;

namespace {

PropertiesUtils::Table Read(const std::string& bytes) {
    PropertiesUtils::Table table;
    PropertiesUtils::Load(table, bytes);
    return table;
}

std::string Failure(const std::string& bytes) {
    try {
        Read(bytes);
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "no failure";
}

} // namespace

TEST(PropertiesUtils, ReadsEveryFormOfEntry) {
    struct Case {
        std::string file;
        PropertiesUtils::Table expected;
    };
    const std::vector<Case> cases{
        {"a=b", {{"a", "b"}}},
        {"a:b", {{"a", "b"}}},
        {"a b", {{"a", "b"}}},
        {"a = b", {{"a", "b"}}},
        {"   a=b", {{"a", "b"}}},
        {"a\t:\tb", {{"a", "b"}}},
        {"a=b  ", {{"a", "b  "}}},     // trailing blanks stay
        {"a", {{"a", ""}}},            // a key alone
        {"=b", {{"", "b"}}},           // the empty key
        {"a=b=c:d", {{"a", "b=c:d"}}}, // later separators are text
        {"a=b#c", {{"a", "b#c"}}},     // '#' inside a value
        {"# note\n! note\n  # note\nk=v", {{"k", "v"}}},
        {"a=x\\\n   y", {{"a", "xy"}}}, // a continued line loses its leading blanks
        {"a=x\\\r\n   y", {{"a", "xy"}}},
        {"a=x\\\r   y", {{"a", "xy"}}},
        {"a=1\rb=2\nc=3\r\nd=4", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}},
        {"a=\\u0041", {{"a", "A"}}},
        {"a=\\u00e9\\u00E9", {{"a", "\xC3\xA9\xC3\xA9"}}},
        {"a=\\t\\n\\r\\f\\b\\=\\:\\\\\\ x", {{"a", "\t\n\r\f\b=:\\ x"}}},
        {"my\\ key=v", {{"my key", "v"}}},
        {"k=v\\", {{"k", "v\0"s}}}, // a file ending in a backslash
        {"", {}},
        {"\n   \n", {}},
        {"\\u0041#rest of line\nk=v", {{"Ak", "v"}}},     // the escape leaves the line's start: a comment
        {"\xEF\xBB\xBFk=\xD0\xB4", {{"k", "\xD0\xB4"}}},  // UTF-8 with its mark
        {"\xFF\xFEk\0=\0\x34\x04"s, {{"k", "\xD0\xB4"}}}, // UTF-16 little-endian
        {"\xFE\xFF\0k\0=\x04\x34"s, {{"k", "\xD0\xB4"}}}, // UTF-16 big-endian
        {"\xFF\xFE\0\0k\0\0\0=\0\0\0\x00\xF6\x01\0"s, {{"k", "\xF0\x9F\x98\x80"}}}, // UTF-32, U+1F600
        {"k=\xA0\xA0x\xC2\xA0y", {{"k", "\xEF\xBF\xBD\xEF\xBF\xBDx\xC2\xA0y"}}}, // bad bytes; a no-break space is text
        {"k=\xC2\xA0x", {{"k", "x"}}},                                           // ... but a blank after the separator
    };
    for (const auto& c : cases) EXPECT_EQ(Read(c.file), c.expected) << c.file;
}

TEST(PropertiesUtils, FailuresNameTheFaultAndKeepWhatWasRead) {
    EXPECT_EQ(Failure("a=\\u12G4"), "Invalid Unicode sequence: illegal character");
    EXPECT_EQ(Failure("a=\\u12"), "Invalid Unicode sequence: expected format \\uxxxx");
    EXPECT_EQ(Failure("a=1\na=2"), "An item with the same key has already been added. Key: a");

    PropertiesUtils::Table table;
    PropertiesUtils::Load(table, "a=1");
    EXPECT_THROW(PropertiesUtils::Load(table, "b=2\na=3"), std::invalid_argument); // across files too
    EXPECT_EQ(table, (PropertiesUtils::Table{{"a", "1"}, {"b", "2"}}));
}

TEST(PropertiesUtils, LongEntriesGrowTheBuffer) {
    const std::string value(1000, 'v');
    EXPECT_EQ(Read("key=" + value).at("key"), value);
}
