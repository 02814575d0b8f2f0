#include "engine/render/RichText.h"

#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/assets/ColorField.h"

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, Color>, 12> NAMED_COLORS{{
    {"black", {0, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"orange", {1, 0.647f, 0, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
}};

std::optional<Color> ColorValue(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    for (const auto& [name, color] : NAMED_COLORS)
        if (value == name) return color;
    try {
        return ParseColor(std::string(value));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A tag: '<', an optional '/', a letter, then anything but '<' up to '>'.
std::optional<size_t> TagEnd(const std::string& text, size_t at) {
    size_t name = at + 1 < text.size() && text[at + 1] == '/' ? at + 2 : at + 1;
    if (name >= text.size() || !std::isalpha(static_cast<unsigned char>(text[name]))) return std::nullopt;
    for (size_t i = name; i < text.size(); ++i) {
        if (text[i] == '>') return i;
        if (text[i] == '<') return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::vector<TextRun> ParseRichText(const std::string& text, Color baseColor) {
    std::vector<TextRun> runs;
    std::vector<Color> colors{baseColor};
    auto add = [&](std::string_view piece) {
        if (piece.empty()) return;
        if (!runs.empty() && runs.back().color == colors.back()) runs.back().text += piece;
        else runs.push_back({std::string(piece), colors.back()});
    };
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('<', i);
        if (open == std::string::npos) {
            add(std::string_view(text).substr(i));
            break;
        }
        add(std::string_view(text).substr(i, open - i));
        auto end = TagEnd(text, open);
        if (!end) {
            add("<");
            i = open + 1;
            continue;
        }
        std::string_view tag = std::string_view(text).substr(open + 1, *end - open - 1);
        bool kept = false; // a colour tag that does nothing is text
        if (tag.starts_with("color=")) {
            if (auto color = ColorValue(tag.substr(6))) colors.push_back(*color);
            else kept = true;
        } else if (tag == "/color") {
            if (colors.size() > 1) colors.pop_back();
            else kept = true;
        }
        if (kept) add(std::string_view(text).substr(open, *end - open + 1));
        i = *end + 1;
    }
    return runs;
}

} // namespace engine
