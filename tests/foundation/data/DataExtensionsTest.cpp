/*
 * Checks the data helpers in two groups: conversions between engine vectors, records, JSON text
 * and dictionaries, and a small JSON reader that keeps every scalar as text and its members in
 * reading order. A last test covers a number held as two parts that add up to it. The JSON and
 * digest checks compare exact text, so a change of format shows up here even when values still
 * survive a round trip.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <type_traits>

#include "engine/Engine.h"
#include "foundation/data/DataExtensions.h"
#include "foundation/data/ObusfactedLong.h"

using Library::Data::DataExtensions;
using Library::Data::ObusfactedLong;
using Library::Data::ParsedJson;

TEST(DataExtensions, VectorsAndRecordsConvert) {
    auto data = DataExtensions::AsVectorData({1, 2, 3});
    EXPECT_EQ(data.Y, 2);
    EXPECT_EQ(DataExtensions::AsVector(data), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(DataExtensions::AddY({1, 2, 3}, 0.5f), (engine::Vector3{1, 2.5f, 3}));

    Library::Data::PlayerProgress progress("Main");
    progress.WorldData.PositionOnLevel.Position = {4, 5, 6};
    std::string json = DataExtensions::ToJson(progress);
    // Whole numbers keep a fraction digit, so 4 is written as 4.0, and the members come in a fixed
    // order without spaces.
    EXPECT_EQ(json, R"({"WorldData":{"PositionOnLevel":{"Level":"Main","Position":{"X":4.0,"Y":5.0,"Z":6.0}}}})");
    auto back = DataExtensions::ToDeserialized<Library::Data::PlayerProgress>(json);
    EXPECT_EQ(back.WorldData.PositionOnLevel.Level, "Main");
    EXPECT_EQ(back.WorldData.PositionOnLevel.Position.Z, 6);
    auto dict = DataExtensions::ToComplexDict(R"({"X":1,"Y":2,"Z":3})");
    EXPECT_EQ(DataExtensions::ToObj<Library::Data::Vector3Data>(dict).Z, 3);
    EXPECT_EQ(DataExtensions::ToDeserialized<Library::Data::Vector3Data>(dict).X, 1);
    EXPECT_ANY_THROW(DataExtensions::ToComplexDict("[1]"));
    // This digest is in upper case, unlike the lower-case ones in the store's Hash columns, so the
    // two cannot be compared as plain text.
    EXPECT_EQ(DataExtensions::ToMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(DataExtensions, TheSmallReaderKeepsValuesAsText) {
    ParsedJson map = DataExtensions::ParseJSON(R"({"a":"b","n":1,"o":{"x":"y"},"l":["p","q"],"m":[1,2]})");
    ASSERT_EQ(map.kind, ParsedJson::Kind::Map);
    EXPECT_EQ(map.Find("a")->text, "b");
    EXPECT_EQ(map.Find("n")->text, "1");
    EXPECT_EQ(map.Find("o")->Find("x")->text, "y");
    ASSERT_EQ(map.Find("l")->items.size(), 2u);
    EXPECT_EQ(map.Find("l")->items[1].text, "q");
    EXPECT_EQ(map.Find("m")->items[1].text, "2");
    std::vector<std::string> order;
    for (auto& [name, value] : map.members) order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "n", "o", "l", "m"}));

    // Arrays without a key are numbered.
    ParsedJson arrays = DataExtensions::ParseJSON("[1,2][3]");
    EXPECT_EQ(arrays.Find("array0")->items.size(), 2u);
    EXPECT_EQ(arrays.Find("array1")->items[0].text, "3");

    size_t end = 0;
    // Reading starts at index 2, after xx, and end receives the index of the closing brace, not
    // the one behind it: the object has nine characters, so it covers indexes 2 to 10.
    DataExtensions::ParseJSON(R"(xx{"k":"v"}yy)", 2, end);
    EXPECT_EQ(end, 10u);
    // A repeated key is an error; neither value silently wins.
    EXPECT_THROW(DataExtensions::ParseJSON(R"({"k":"1","k":"2"})"), std::invalid_argument);
}

TEST(DataExtensions, EscapesAreDecoded) {
    // The escaped quote must not end the value, and the escaped backslash before the last quote
    // must not escape that quote.
    EXPECT_EQ(DataExtensions::ParseJSON(R"({"t":"\u0041\"b\\"})").Find("t")->text, "A\"b\\");
    // Both the small and the capital form of the escape take four hex digits here, and an unknown
    // escape such as \q loses its backslash and keeps its letter.
    EXPECT_EQ(DataExtensions::DecodeString(R"(\u00e9\U00E9\n\q)"), "éé\nq");
    // The two halves of a surrogate pair become one character, not two separately encoded ones.
    EXPECT_EQ(DataExtensions::DecodeString(R"(\ud83d\ude00)"), "\U0001F600");
    EXPECT_THROW(DataExtensions::DecodeString(R"(\uzzzz)"), std::invalid_argument);
}

TEST(ObusfactedLong, TwoPartsRestoreTheValue) {
    engine::Engine eng;
    for (int64_t value : {int64_t{1000}, int64_t{-1000}, int64_t{0}, int64_t{1} << 40,
                          std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()}) {
        ObusfactedLong obscured(value);
        EXPECT_EQ(obscured.Value(), value);
    }
    for (int i = 0; i < 50; ++i) {
        ObusfactedLong positive(1000);
        ObusfactedLong negative(-1000);
        // Only for a standard-layout type is the object's address also that of its first field,
        // which the memcpy below relies on.
        static_assert(std::is_standard_layout_v<ObusfactedLong>);
        auto parts = [](const ObusfactedLong& o) {
            int64_t first;
            std::memcpy(&first, &o, sizeof first); // the first part lies first
            return first;
        };
        EXPECT_GE(parts(positive), 0);
        EXPECT_LE(parts(positive), 900);
        EXPECT_LE(parts(negative), 0);
        EXPECT_GE(parts(negative), -900);
    }
}
