/*
 * Expands composite format strings by one left-to-right scan that copies plain text and replaces
 * each item in braces. FormatList reads an item's index, alignment and pattern, has the chosen
 * FormatArg write itself with that pattern, then pads the result. FormatArg::ToString passes the
 * pattern on to the number, date or time span formatter of the type it holds. Bad items throw, so
 * no partly built text is returned.
 */
#include "engine/text/Format.h"

#include <cctype>
#include <cstdlib>

#include "engine/text/NumberFormat.h"

namespace engine {
namespace {

[[noreturn]] void Malformed(std::string_view format) {
    throw FormatError("Input string was not in a correct format: '" + std::string(format) + "'");
}

// Characters, not bytes, decide the width of an aligned item.
int CharacterCount(std::string_view text) {
    // In UTF-8 every byte after the first of a character has the top bits 10, so only bytes
    // without them are counted: a two-byte letter adds one.
    int count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

} // namespace

// The type held is known at compile time in each branch, so only the matching formatter is
// compiled for it. Enums come through the text branch, since they were stored as their names.
std::string FormatArg::ToString(std::string_view pattern, const Culture& culture) const {
    return std::visit(
        [&](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>) return engine::ToString(value);
            else if constexpr (std::is_same_v<T, std::string>) return value;
            else if constexpr (std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>)
                return value.ToString(pattern, culture);
            else return engine::ToString(value, pattern, culture);
        },
        _value);
}

std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    const size_t n = format.size();
    size_t i = 0;
    while (i < n) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            Malformed(format);
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }

        // {index[,alignment][:pattern]}
        ++i;
        if (i >= n || !std::isdigit(static_cast<unsigned char>(format[i]))) Malformed(format);
        size_t index = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(format[i]))) {
            index = index * 10 + (format[i] - '0');
            // Checked after each digit, so the running value stays far below overflow however many
            // digits follow. The alignment below has the same cap.
            if (index > 1'000'000) Malformed(format);
            ++i;
        }
        while (i < n && format[i] == ' ') ++i;
        int alignment = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') ++i;
            const bool left = i < n && format[i] == '-';
            if (left) ++i;
            if (i >= n || !std::isdigit(static_cast<unsigned char>(format[i]))) Malformed(format);
            while (i < n && std::isdigit(static_cast<unsigned char>(format[i]))) {
                alignment = alignment * 10 + (format[i] - '0');
                if (alignment > 1'000'000) Malformed(format);
                ++i;
            }
            if (left) alignment = -alignment;
            while (i < n && format[i] == ' ') ++i;
        }
        std::string pattern;
        if (i < n && format[i] == ':') {
            ++i;
            for (;;) {
                if (i >= n) Malformed(format);
                if (format[i] == '}') {
                    // Doubled braces are taken in pairs from the left, before a closing brace is
                    // looked for. "{0:00}}}" therefore has the pattern "00}" and writes 5 as
                    // "05}".
                    if (i + 1 < n && format[i + 1] == '}') {
                        pattern.push_back('}');
                        i += 2;
                        continue;
                    }
                    break;
                }
                if (format[i] == '{') {
                    if (i + 1 < n && format[i + 1] == '{') {
                        pattern.push_back('{');
                        i += 2;
                        continue;
                    }
                    Malformed(format);
                }
                pattern.push_back(format[i++]);
            }
        }
        if (i >= n || format[i] != '}') Malformed(format);
        ++i;
        // The index is tested only once the whole item has been read, so a malformed item is
        // reported as such even when its index is also out of range.
        if (index >= args.size())
            throw FormatError("Index (zero based) must be greater than or equal to zero and less than the size of the "
                              "argument list: {" +
                              std::to_string(index) + "} of " + std::to_string(args.size()) + " in '" +
                              std::string(format) + "'");

        const std::string text = args[index].ToString(pattern, culture);
        // Text wider than the alignment gives a negative pad and is written whole, never cut. With
        // "ab", an alignment of 5 puts three spaces in front and -5 puts them behind.
        const int pad = std::abs(alignment) - CharacterCount(text);
        if (pad > 0 && alignment > 0) out.append(pad, ' ');
        out += text;
        if (pad > 0 && alignment < 0) out.append(pad, ' ');
    }
    return out;
}

} // namespace engine
