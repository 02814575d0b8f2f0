/*
 * Checks short number formatting, rounding and enum parsing with tables of inputs and expected
 * results. Formatting is tested with an engine in place because its decimal separator follows the
 * device culture, while rounding and parsing are called without one.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Enum.h"
#include "ui/text/StringExtension.h"
#include "ui/text/TextUtils.h"

using Library::Text::StringExtension;
using Library::Text::TextUtils;

TEST(TextUtils, FormatShortKeepsTwoSignificantDigitsWithHalvesToEven) {
    engine::Engine engine;
    struct Case {
        int64_t number;
        const char* text;
    };
    // Below 1000, and for the negative value, the number is written in full. Above that it is
    // divided by its unit and rounded: 1050 is 1.05, a half that goes to the even 1.0, while 1150
    // goes up to 1.2. Whole digits are not cut, so 123456 stays 123K, and 999999 rounds to 1000K
    // without moving on to M.
    for (const Case& c : std::vector<Case>{{999, "999"},
                                           {-5000, "-5000"},
                                           {1000, "1K"},
                                           {1050, "1K"},
                                           {1150, "1.2K"},
                                           {1234, "1.2K"},
                                           {1950, "2K"},
                                           {9999, "10K"},
                                           {12345, "12K"},
                                           {12500, "12K"},
                                           {13500, "14K"},
                                           {15000, "15K"},
                                           {123456, "123K"},
                                           {999999, "1000K"},
                                           {1000000, "1M"},
                                           {2500000, "2.5M"},
                                           {9999999, "10M"}, // the single-precision logarithm counts 8 digits
                                           {std::numeric_limits<int64_t>::max(), "9.2Q"}})
        EXPECT_EQ(TextUtils::FormatShort(c.number), c.text) << c.number;
}

TEST(TextUtils, FormatShortWritesTheDevicesDecimalSeparator) {
    engine::Engine engine;
    engine::DeviceInfo device;
    device.cultureName = "de-DE";
    engine::Device::Set(device);
    EXPECT_EQ(TextUtils::FormatShort(2500000), "2,5M");
}

TEST(TextUtils, RoundKeepsTwoSignificantDigitsAboveAHundred) {
    struct Case {
        double value, rounded;
    };
    // Scaled to two digits, 1250 is 12.5 and goes to the even 12, while 1350 is 13.5 and goes to
    // 14. Likewise 155 is 15.5 and becomes 160. 99.7 and the negative value come back unchanged.
    for (const Case& c : std::vector<Case>{{99.7, 99.7},
                                           {-5000, -5000},
                                           {100, 100},
                                           {12345, 12000},
                                           {1250, 1200},
                                           {1350, 1400},
                                           {987.6, 990},
                                           {155, 160}})
        EXPECT_DOUBLE_EQ(TextUtils::Round(c.value), c.rounded) << c.value;
}

namespace {
// The gap in the values lets a numeric string be told apart from a position in the list.
VORREL_ENUM(TaskKind, int, WIN_BATTLES = 0, OPEN_CHESTS = 3)
}

TEST(StringExtension, ToEnumIgnoresCaseAndRefusesUnknownNames) {
    EXPECT_EQ(StringExtension::ToEnum<TaskKind>("open_chests"), TaskKind::OPEN_CHESTS);
    // Blanks around the name are ignored as well.
    EXPECT_EQ(StringExtension::ToEnum<TaskKind>(" Win_Battles "), TaskKind::WIN_BATTLES);
    EXPECT_EQ(StringExtension::ToEnum<TaskKind>("3"), TaskKind::OPEN_CHESTS);
    // A name that is only the beginning of a real one doesn't match.
    EXPECT_THROW(StringExtension::ToEnum<TaskKind>("OPEN_CHEST"), std::invalid_argument);
    EXPECT_THROW(StringExtension::ToEnum<TaskKind>(""), std::invalid_argument);
}
