/*
 * Checks how points in time and spans are computed, written as text and read back. Both types
 * count ticks of 100 ns, so the tests mostly compare whole ticks or exact strings. One sample date
 * runs through many of the cases, written with standard one-letter formats and custom patterns
 * under several cultures. Parsing is strict: a text has to fit its pattern completely and its
 * fields must agree with each other. The current time comes from the engine's clock, shifted by
 * the device's offset for local time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/text/DateTime.h"
#include "engine/text/FormatError.h"
#include "engine/text/TimeSpan.h"

namespace engine {
namespace {

// Month and day differ and have one digit, and the hour is past noon, so swapped fields, lost
// padding and a wrong 12-hour clock all show up in the text.
const DateTime SAMPLE(2024, 3, 5, 14, 7, 9, 250); // a Tuesday

TEST(TextDateTimeTest, TicksAndCalendar) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), IUtcClock::UNIX_EPOCH_TICKS);
    // A millisecond has 10,000 ticks, so 9999 more ticks after .999 reach the very last tick of
    // year 9999.
    EXPECT_EQ((DateTime(9999, 12, 31, 23, 59, 59, 999) + TimeSpan(9999)).Ticks(), DateTime::MAX_TICKS);
    EXPECT_EQ(DateTime().GetDayOfWeek(), DayOfWeek::MONDAY);
    EXPECT_EQ(SAMPLE.GetDayOfWeek(), DayOfWeek::TUESDAY);

    // Rebuilds the date from its ticks alone, so the parts below are computed back from the count.
    const DateTime back(SAMPLE.Ticks());
    EXPECT_EQ(back.Year(), 2024);
    EXPECT_EQ(back.Month(), 3);
    EXPECT_EQ(back.Day(), 5);
    EXPECT_EQ(back.DayOfYear(), 31 + 29 + 5);
    EXPECT_EQ(back.Hour(), 14);
    EXPECT_EQ(back.Minute(), 7);
    EXPECT_EQ(back.Second(), 9);
    EXPECT_EQ(back.Millisecond(), 250);
    EXPECT_EQ(back.Date(), DateTime(2024, 3, 5));
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime(2023, 12, 31).Day(), 31);
    EXPECT_EQ(DateTime(2000, 2, 29).Day(), 29);

    // 1900 is divisible by 100 but not by 400 and so has no 29 February, while 2000 above has one.
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    // One tick past either end throws instead of wrapping round.
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan(1), std::out_of_range);
    EXPECT_THROW(DateTime() - TimeSpan(1), std::out_of_range);
    // 28 February to 1 March is two days here because 2024 has a 29th.
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 28), TimeSpan(2, 0, 0, 0));
}

TEST(TextDateTimeTest, Patterns) {
    const Culture& us = Culture::Get("en-US");
    const Culture& de = Culture::Get("de-DE");
    struct Case {
        const char* format;
        const Culture* culture;
        const char* expected;
    };
    // A single letter is a standard format, so "%d" is needed to get the plain day number. An
    // empty format gives the general one. "F" drops trailing zeros where "f" keeps them: 250 ms is
    // "25" with FFF and "250" with fff.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", &Culture::Invariant(), "2024-03-05 14:07:09"},
        {"dd.MM.yyyy", &Culture::Invariant(), "05.03.2024"},
        {"HH:mm", &Culture::Invariant(), "14:07"},
        {"", &Culture::Invariant(), "03/05/2024 14:07:09"},
        {"G", &us, "3/5/2024 2:07:09 PM"},
        {"G", &de, "05.03.2024 14:07:09"},
        {"MM/dd/yyyy", &de, "03.05.2024"}, // '/' is the culture's date separator
        {"D", &us, "Tuesday, March 5, 2024"},
        {"D", &de, "Dienstag, 5. März 2024"},
        {"ddd d MMM yy", &Culture::Invariant(), "Tue 5 Mar 24"},
        {"s", &de, "2024-03-05T14:07:09"},
        {"o", &Culture::Invariant(), "2024-03-05T14:07:09.2500000"},
        {"HH:mm:ss.fff", &Culture::Invariant(), "14:07:09.250"},
        {"ss.FFF", &Culture::Invariant(), "09.25"},
        {"h:mm t", &us, "2:07 P"},
        {"%d", &Culture::Invariant(), "5"},
        {"'Day' d \\o\\f yyyy", &Culture::Invariant(), "Day 5 of 2024"},
    };
    for (const auto& c : cases) EXPECT_EQ(SAMPLE.ToString(c.format, *c.culture), c.expected) << c.format;
    // Midnight is 12 on the 12-hour clock, and with no milliseconds FFF removes the decimal point
    // before it as well.
    EXPECT_EQ(DateTime(2024, 3, 5).ToString("h tt ss.FFF"), "12 AM 00");
    EXPECT_THROW(SAMPLE.ToString("HH:mm zzz"), FormatError);
    EXPECT_THROW(SAMPLE.ToString("Q"), FormatError);
    EXPECT_THROW(SAMPLE.ToString("'open"), FormatError);
}

TEST(TextDateTimeTest, RoundTripsThroughText) {
    // Has no milliseconds, since none of these formats writes them and the parsed value could not
    // be equal otherwise.
    const DateTime toSecond(2024, 3, 5, 14, 7, 9);
    const struct {
        const char* format;
        const char* culture;
    } cases[] = {{"MM/dd/yyyy HH:mm:ss", ""},
                 {"G", "en-US"},
                 {"G", "de-DE"},
                 {"F", "ru-RU"},
                 {"yyyy-MM-dd HH:mm:ss", ""},
                 {"dddd, MMMM d, yyyy h:mm:ss tt", "en-US"},
                 {"s", ""}};
    for (const auto& c : cases) {
        const Culture& culture = Culture::Get(c.culture);
        const std::string text = toSecond.ToString(c.format, culture);
        EXPECT_EQ(DateTime::ParseExact(text, c.format, culture), toSecond) << c.format << ": " << text;
    }
    // "o" writes all seven fraction digits, so here the 250 ms survive.
    EXPECT_EQ(DateTime::ParseExact(SAMPLE.ToString("o"), "o"), SAMPLE);
    // A single "M" or "d" reads one or two digits; the doubled letters insist on two.
    EXPECT_EQ(DateTime::ParseExact("3/5/2024", "M/d/yyyy"), DateTime(2024, 3, 5));
    EXPECT_EQ(DateTime::ParseExact("03/05/2024", "M/d/yyyy"), DateTime(2024, 3, 5));
    // A pattern without a date gives 1 January of year 1. 12 am becomes hour 0, and the lower-case
    // "am" is accepted.
    EXPECT_EQ(DateTime::ParseExact("12:30 am", "hh:mm tt"), DateTime(1, 1, 1, 0, 30));
    // Two-digit years up to 49 belong to the 2000s, from 50 on to the 1900s.
    EXPECT_EQ(DateTime::ParseExact("49-01-01", "yy-MM-dd").Year(), 2049);
    EXPECT_EQ(DateTime::ParseExact("50-01-01", "yy-MM-dd").Year(), 1950);
}

TEST(TextDateTimeTest, ParseExactRefusesWhatIsNotExactlyThePattern) {
    const char* pattern = "yyyy-MM-dd HH:mm:ss";
    const char* wrong[] = {
        "",
        "2024-3-05 14:07:09",   // one digit where two are due
        "2024-03-05 14:07",     // seconds missing
        "2024-03-05 14:07:09 ", // something left over
        " 2024-03-05 14:07:09", // white space is not skipped
        "2024/03/05 14:07:09",  // other separators
        "2024-02-30 14:07:09",  // no such day
        "2023-02-29 00:00:00",  // not a leap year
        "2024-03-05 24:00:00",  // no such hour
        "2024-03-05 14:60:09",
        "0000-03-05 14:07:09", // no year 0
        "2024-03-05T14:07:09",
        "20240305 14:07:09",
    };
    for (const char* text : wrong) {
        // Both entry points must agree on every text: one throws, the other returns an empty
        // optional.
        EXPECT_THROW(DateTime::ParseExact(text, pattern), FormatError) << text;
        EXPECT_FALSE(DateTime::TryParseExact(text, pattern).has_value()) << text;
    }
    EXPECT_THROW(DateTime::ParseExact("Monday, March 5, 2024", "dddd, MMMM d, yyyy"), FormatError); // a Tuesday
    // "hh" takes hours 1 to 12 only; in the next case the hour is valid for "HH" but contradicts
    // the AM.
    EXPECT_THROW(DateTime::ParseExact("13:00 PM", "hh:mm tt"), FormatError);
    EXPECT_THROW(DateTime::ParseExact("14:00 AM", "HH:mm tt"), FormatError);
    EXPECT_THROW(DateTime::ParseExact("05 05", "dd dd"), FormatError); // a field twice
    // "ff" needs exactly two digits, so a single one is refused and not padded.
    EXPECT_THROW(DateTime::ParseExact("12.3", "ss.ff"), FormatError);
}

TEST(TextDateTimeTest, NowFollowsTheEngineClockAndTheDeviceZone) {
    Engine::Settings settings;
    settings.startUtcTicks = SAMPLE.Ticks();
    Engine engine(settings);
    EXPECT_EQ(DateTime::UtcNow(), SAMPLE);
    DeviceInfo info;
    // 180 minutes are the three hours expected between UtcNow and Now.
    info.utcOffsetMinutes = 180;
    Device::Set(info);
    EXPECT_EQ(DateTime::Now(), SAMPLE + TimeSpan(3, 0, 0));
    // The clock moves without a frame being stepped, and 14:07:09 becomes 14:08:09.
    engine.Clock().AdvanceSeconds(60);
    EXPECT_EQ(DateTime::UtcNow().Minute(), 8);
}

TEST(TextDateTimeTest, TimeSpanParts) {
    const TimeSpan span = TimeSpan::FromSeconds(90);
    EXPECT_EQ(span.Minutes(), 1);
    EXPECT_EQ(span.Seconds(), 30);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 90);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 1.5);
    // Every part of a negative span carries the sign, so -90 s is -1 minute and -30 seconds, not
    // -2 minutes and +30.
    const TimeSpan negative = TimeSpan::FromSeconds(-90);
    EXPECT_EQ(negative.Minutes(), -1);
    EXPECT_EQ(negative.Seconds(), -30);
    EXPECT_EQ(negative.Duration(), span);

    const TimeSpan long_(1, 2, 3, 4, 567);
    EXPECT_EQ(long_.Days(), 1);
    EXPECT_EQ(long_.Hours(), 2);
    EXPECT_EQ(long_.Minutes(), 3);
    EXPECT_EQ(long_.Seconds(), 4);
    EXPECT_EQ(long_.Milliseconds(), 567);
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
    // 30 min * 60 s * 10,000,000 ticks.
    EXPECT_EQ(TimeSpan::FromMinutes(30).Ticks(), 18'000'000'000);
    EXPECT_EQ(TimeSpan::FromSeconds(0.1).Ticks(), 1'000'000);
    // 0.00006 ms is 0.6 of a tick; cutting off the fraction would give 0.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00006).Ticks(), 1); // to the nearest tick

    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
    EXPECT_THROW(TimeSpan(INT64_MAX) + TimeSpan(1), std::overflow_error);
}

TEST(TextDateTimeTest, TimeSpanText) {
    const TimeSpan span(1, 2, 3, 4, 500);
    EXPECT_EQ(span.ToString(), "1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan(0, 1, 30).ToString(), "00:01:30");
    EXPECT_EQ((-TimeSpan(0, 1, 30)).ToString("c"), "-00:01:30");
    // "g" leaves hours unpadded and trims the fraction, while "G" pads, keeps seven digits and
    // uses the culture's decimal separator, a comma in German.
    EXPECT_EQ(span.ToString("g"), "1:2:03:04.5");
    EXPECT_EQ(span.ToString("G", Culture::Get("de-DE")), "1:02:03:04,5000000");
    // Custom patterns print the parts and not totals: the day and two hours are simply left out,
    // not added to the minutes.
    EXPECT_EQ(span.ToString("mm\\:ss"), "03:04");
    EXPECT_EQ(span.ToString("hh':'mm':'ss'.'ff"), "02:03:04.50");
    EXPECT_EQ(span.ToString("%d"), "1");
    EXPECT_EQ(span.ToString("dd\\.hh"), "01.02");
    EXPECT_EQ(span.ToString("s\\.FFF"), "4.5");
    EXPECT_THROW(span.ToString("mm:ss"), FormatError); // a literal must be quoted or escaped
    EXPECT_THROW(span.ToString("h"), FormatError);
    EXPECT_THROW(span.ToString("hhh"), FormatError);
}

} // namespace
} // namespace engine
