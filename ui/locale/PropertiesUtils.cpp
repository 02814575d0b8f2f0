/*
 * Parses key and value lines with backslash escapes into a table of UTF-8 strings. Load first has
 * Decode turn the bytes into UTF-16 according to their byte order mark, then runs a state machine
 * over the units. Key and value are collected unescaped in one buffer, split at keyLength, and
 * each finished entry is converted back by ToUtf8 and stored by Add. A bad escape or a duplicate
 * key throws std::invalid_argument, and entries added before that stay in the table.
 */
#include "ui/locale/PropertiesUtils.h"

#include <stdexcept>
#include <vector>

#include "engine/text/Utf8.h"

namespace Library::Locale {
namespace {

constexpr char16_t REPLACEMENT = 0xFFFD;

void AppendUtf16(std::u16string& out, char32_t point) {
    if (point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) point = REPLACEMENT;
    // Points above 0xFFFF need a surrogate pair: 0x1F600 less 0x10000 is 0xF600, which gives
    // 0xD83D and 0xDE00.
    if (point >= 0x10000) {
        point -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (point >> 10));
        out += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
    } else {
        out += static_cast<char16_t>(point);
    }
}

// UTF-8 with malformed sequences read as U+FFFD, as the platform's decoder does.
std::u16string DecodeUtf8(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or
        // an invalid lead.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0) {
            out += REPLACEMENT;
            ++i;
            continue;
        }
        char32_t point = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        int read = 1;
        while (read < length && i + read < bytes.size() &&
               (static_cast<unsigned char>(bytes[i + read]) & 0xC0) == 0x80) {
            point = (point << 6) | (static_cast<unsigned char>(bytes[i + read]) & 0x3F);
            ++read;
        }
        // A point that would fit a shorter sequence is refused: C0 80 decodes to 0 with length 2
        // and becomes one U+FFFD.
        const bool overlong =
            (length == 2 && point < 0x80) || (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
        if (read < length || overlong) out += REPLACEMENT;
        else AppendUtf16(out, point);
        // Only the bytes accepted are skipped, so E2 82 41 gives one U+FFFD and 41 is then read as
        // "A".
        i += read;
    }
    return out;
}

std::u16string DecodeUnits(std::string_view bytes, int width, bool bigEndian) {
    std::u16string out;
    for (size_t i = 0; i + width <= bytes.size(); i += width) {
        uint32_t unit = 0;
        for (int b = 0; b < width; ++b) {
            // Bytes are taken most significant first in either order: little-endian 41 00 is read
            // from index 1, then 0, giving 0x0041.
            const uint32_t byte = static_cast<unsigned char>(bytes[i + (bigEndian ? b : width - 1 - b)]);
            unit = (unit << 8) | byte;
        }
        // Two-byte units are copied unchecked, surrogates included; ToUtf8 pairs them or replaces
        // lone ones.
        if (width == 2) out += static_cast<char16_t>(unit);
        else AppendUtf16(out, unit);
    }
    if (bytes.size() % width != 0) out += REPLACEMENT;
    return out;
}

std::u16string Decode(std::string_view bytes) {
    auto starts = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    using namespace std::string_view_literals;
    // The four-byte mark must be tested before FF FE, which is its own beginning. The sv suffix
    // keeps the zero bytes, at which a plain C string would end.
    if (starts("\xFF\xFE\x00\x00"sv)) return DecodeUnits(bytes.substr(4), 4, false);
    if (starts("\x00\x00\xFE\xFF"sv)) return DecodeUnits(bytes.substr(4), 4, true);
    if (starts("\xEF\xBB\xBF"sv)) return DecodeUtf8(bytes.substr(3));
    if (starts("\xFF\xFE"sv)) return DecodeUnits(bytes.substr(2), 2, false);
    if (starts("\xFE\xFF"sv)) return DecodeUnits(bytes.substr(2), 2, true);
    return DecodeUtf8(bytes);
}

// UTF-16 code units back to UTF-8; a lone surrogate becomes U+FFFD.
std::string ToUtf8(const char16_t* units, size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        char32_t point = units[i];
        if (point >= 0xD800 && point <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            // The reverse of AppendUtf16: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            point = 0x10000 + ((point - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (point >= 0xD800 && point <= 0xDFFF) {
            point = REPLACEMENT;
        }
        engine::AppendUtf8(out, point);
    }
    return out;
}

// White space as the platform's char.IsWhiteSpace sees it.
bool IsWhiteSpace(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

int HexDigit(char16_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void Add(PropertiesUtils::Table& properties, std::string key, std::string value) {
    // Checked first because emplace would silently keep the old value.
    if (properties.contains(key))
        throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    properties.emplace(std::move(key), std::move(value));
}

} // namespace

void PropertiesUtils::Load(Table& properties, std::string_view bytes) {
    const std::u16string input = Decode(bytes);
    std::vector<char16_t> buf(40);
    int offset = 0;
    // Units before keyLength are the key and those from it up to offset the value; -1 means the
    // key is still open, while 0 is a finished empty key.
    int keyLength = -1;
    int mode = None;
    bool firstChar = true;
    int unicode = 0;
    int count = 0;

    auto entry = [&](bool endsInSlash) {
        const int key = keyLength == -1 ? offset : keyLength;
        std::string value = ToUtf8(buf.data() + key, offset - key);
        // Input that ends right after a backslash puts a NUL at the end of the pending entry's
        // value.
        if (endsInSlash) value += '\0';
        Add(properties, ToUtf8(buf.data(), key), std::move(value));
    };

    for (size_t at = 0; at < input.size(); ++at) {
        char16_t ch = input[at];
        if (mode == Unicode) {
            const int digit = HexDigit(ch);
            if (digit < 0) throw std::invalid_argument("Invalid Unicode sequence: illegal character");
            unicode = unicode * 16 + digit;
            // Exactly four digits make one unit. It goes straight into the buffer, so an escaped
            // separator or line break has no special effect, and two escapes can form a surrogate
            // pair.
            if (++count < 4) continue;
            ch = static_cast<char16_t>(unicode);
            mode = None;
            if (offset == static_cast<int>(buf.size())) buf.resize(buf.size() * 2);
            buf[offset++] = ch;
            continue;
        }
        if (mode == Slash) {
            mode = None;
            switch (ch) {
            // An escaped line break joins lines: Continue waits for the "\n" of a "\r\n" pair, and
            // Ignore drops the next line's indentation. "a=b\" followed by "  c" gives the value
            // "bc".
            case '\r': mode = Continue; continue;
            case '\n': mode = Ignore; continue;
            case 'b': ch = 8; break;
            case 'f': ch = 12; break;
            case 'n': ch = 10; break;
            case 'r': ch = 13; break;
            case 't': ch = 9; break;
            case 'u':
                mode = Unicode;
                unicode = count = 0;
                continue;
            // Any other escaped character stands for itself and skips the separator and white
            // space tests, so "a\=b=c" has the key "a=b".
            default: break;
            }
        } else {
            switch (ch) {
            case '#':
            case '!':
                if (firstChar) {
                    // Stops on the line break, which the loop's own increment then passes; the
                    // "\n" of a "\r\n" pair is handled as an empty line.
                    while (++at < input.size() && input[at] != '\r' && input[at] != '\n') {}
                    continue;
                }
                break;
            case '\n':
                if (mode == Continue) {
                    mode = Ignore;
                    continue;
                }
                [[fallthrough]];
            case '\r':
                mode = None;
                firstChar = true;
                // Empty lines add nothing, but a lone "=" adds an empty key with an empty value.
                // After "\r" the reset below makes a following "\n" count as an empty line.
                if (offset > 0 || (offset == 0 && keyLength == 0)) entry(false);
                keyLength = -1;
                offset = 0;
                continue;
            case '\\':
                // Slash is about to overwrite KeyDone, so the key's end is recorded now: in "a
                // \tb" the key is "a" and the value starts with the tab.
                if (mode == KeyDone) keyLength = offset;
                mode = Slash;
                continue;
            case ':':
            case '=':
                // Only the first separator splits; in "a=b=c" the second one stays in the value
                // "b=c".
                if (keyLength == -1) {
                    mode = None;
                    keyLength = offset;
                    continue;
                }
                break;
            default: break;
            }
            if (IsWhiteSpace(ch)) {
                if (mode == Continue) mode = Ignore;
                // White space is dropped before the key, before the value and at the start of a
                // continued line; inside or after a value it is kept.
                if (offset == 0 || offset == keyLength || mode == Ignore) continue;
                if (keyLength == -1) {
                    // White space closes the key provisionally, since a separator may still
                    // follow: "k = v" and "k v" both give "k" and "v".
                    mode = KeyDone;
                    continue;
                }
            }
            if (mode == Ignore || mode == Continue) mode = None;
        }
        firstChar = false;
        if (mode == KeyDone) {
            keyLength = offset;
            mode = None;
        }
        if (offset == static_cast<int>(buf.size())) buf.resize(buf.size() * 2);
        buf[offset++] = ch;
    }
    if (mode == Unicode) throw std::invalid_argument("Invalid Unicode sequence: expected format \\uxxxx");
    // A last line without a line break is still pending here; a key without a separator gets an
    // empty value.
    if (keyLength == -1 && offset > 0) keyLength = offset;
    if (keyLength >= 0) entry(mode == Slash);
}

} // namespace Library::Locale
