/*
 * Holds a fixed table of cultures, built on first use, and answers lookups by name from it. Each
 * specific culture starts as a copy of the invariant one and overrides what differs, so a change
 * to an invariant value reaches every culture that does not set its own. References handed out
 * point into that static table, which is not modified after it is built, so callers may keep them.
 */
#include "engine/text/Culture.h"

#include <stdexcept>

#include "engine/Device.h"
#include "engine/Engine.h"

namespace engine {
namespace {

// Indexed by month - 1, so the order is part of the contract.
const std::array<std::string, 12> ENGLISH_MONTHS = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};
const std::array<std::string, 12> ENGLISH_MONTHS_SHORT = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Sunday comes first because DateTime indexes these by its day of the week, where Sunday is 0.
const std::array<std::string, 7> ENGLISH_DAYS = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
const std::array<std::string, 7> ENGLISH_DAYS_SHORT = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Must set every field: the other cultures inherit from it, and numberDecimalDigits has no initial
// value of its own.
Culture MakeInvariant() {
    Culture c;
    c.name = "";
    c.decimalSeparator = ".";
    c.groupSeparator = ",";
    c.negativeSign = "-";
    c.positiveSign = "+";
    c.currencySymbol = "¤";
    c.percentSymbol = "%";
    c.nanSymbol = "NaN";
    c.positiveInfinitySymbol = "Infinity";
    c.negativeInfinitySymbol = "-Infinity";
    c.numberDecimalDigits = 2;
    c.dateSeparator = "/";
    c.timeSeparator = ":";
    c.shortDatePattern = "MM/dd/yyyy";
    c.longDatePattern = "dddd, dd MMMM yyyy";
    c.shortTimePattern = "HH:mm";
    c.longTimePattern = "HH:mm:ss";
    c.monthDayPattern = "MMMM dd";
    c.yearMonthPattern = "yyyy MMMM";
    c.amDesignator = "AM";
    c.pmDesignator = "PM";
    c.monthNames = ENGLISH_MONTHS;
    c.abbreviatedMonthNames = ENGLISH_MONTHS_SHORT;
    c.dayNames = ENGLISH_DAYS;
    c.abbreviatedDayNames = ENGLISH_DAYS_SHORT;
    return c;
}

// Inherits the separators and English names. 5 March 2024 is 3/5/2024 in the short pattern, and
// 14:05 is 2:05 PM.
Culture MakeEnglishUs() {
    Culture c = MakeInvariant();
    c.name = "en-US";
    c.currencySymbol = "$";
    c.shortDatePattern = "M/d/yyyy";
    c.longDatePattern = "dddd, MMMM d, yyyy";
    c.shortTimePattern = "h:mm tt";
    c.longTimePattern = "h:mm:ss tt";
    c.monthDayPattern = "MMMM d";
    c.yearMonthPattern = "MMMM yyyy";
    return c;
}

Culture MakeGerman() {
    Culture c = MakeInvariant();
    c.name = "de-DE";
    c.decimalSeparator = ",";
    c.groupSeparator = ".";
    c.currencySymbol = "€";
    // Used where a pattern has '/'. The German patterns below write their dots as literal text, so
    // changing this alone would not change them.
    c.dateSeparator = ".";
    c.shortDatePattern = "dd.MM.yyyy";
    c.longDatePattern = "dddd, d. MMMM yyyy";
    c.monthDayPattern = "d. MMMM";
    c.yearMonthPattern = "MMMM yyyy";
    // The time patterns are the inherited 24-hour ones, so no standard pattern of this culture
    // asks for a designator.
    c.amDesignator = "";
    c.pmDesignator = "";
    c.monthNames = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    c.abbreviatedMonthNames = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    c.dayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    c.abbreviatedDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    return c;
}

Culture MakeRussian() {
    Culture c = MakeInvariant();
    c.name = "ru-RU";
    c.decimalSeparator = ",";
    // Longer than one byte in UTF-8, so code that writes or skips a separator must treat it as a
    // string.
    c.groupSeparator = "\u00A0"; // no-break space
    c.currencySymbol = "₽";
    c.dateSeparator = ".";
    c.shortDatePattern = "dd.MM.yyyy";
    c.longDatePattern = "d MMMM yyyy";
    // A single H leaves the hour unpadded: 9:05, where the inherited HH would give 09:05.
    c.shortTimePattern = "H:mm";
    c.longTimePattern = "H:mm:ss";
    c.monthDayPattern = "d MMMM";
    c.yearMonthPattern = "MMMM yyyy";
    c.amDesignator = "";
    c.pmDesignator = "";
    // Month names as a date writes them (genitive): "5 марта 2024".
    c.monthNames = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                    "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
    c.abbreviatedMonthNames = {"янв", "фев", "мар", "апр", "мая", "июн", "июл", "авг", "сен", "окт", "ноя", "дек"};
    c.dayNames = {"воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота"};
    c.abbreviatedDayNames = {"Вс", "Пн", "Вт", "Ср", "Чт", "Пт", "Сб"};
    return c;
}

// The invariant culture has to stay first, since Invariant() takes the front. The local static is
// built once, on the first call.
const std::vector<Culture>& All() {
    static const std::vector<Culture> cultures = {MakeInvariant(), MakeEnglishUs(), MakeGerman(), MakeRussian()};
    return cultures;
}

// The match is exact and case-sensitive: "en-us" does not find "en-US".
const Culture* Find(std::string_view name) {
    for (const auto& c : All())
        if (c.name == name) return &c;
    return nullptr;
}

} // namespace

const Culture& Culture::Invariant() { return All().front(); }

const Culture& Culture::Get(std::string_view name) {
    if (const auto* c = Find(name)) return *c;
    throw std::invalid_argument("Unknown culture '" + std::string(name) + "'");
}

// Uses the same lookup as Get, so a name accepted here does not make Get throw.
bool Culture::IsKnown(std::string_view name) { return Find(name) != nullptr; }

std::vector<std::string> Culture::KnownNames() {
    std::vector<std::string> names;
    for (const auto& c : All()) names.push_back(c.name);
    return names;
}

// Without an engine the device is not asked at all. A device culture that is not in the table
// makes Get throw.
const Culture& Culture::Device() {
    if (!Engine::HasCurrent()) return Invariant();
    // The qualification is needed because plain Device here names this member function.
    return Get(engine::Device::Info().cultureName);
}

} // namespace engine
