#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// A piece of a label's text in one colour.
struct TextRun {
    std::string text;
    Color color;
    constexpr bool operator==(const TextRun&) const = default;
};

// Splits a label's rich text into runs. <color=#RRGGBB>, <color=#RRGGBBAA> and the named colours
// (<color=red> ...) colour the text up to the matching </color>, nested tags restoring the outer
// colour; every other tag (<b>, <i>, <size=40>, </b> ...) is dropped. A '<' that does not open a
// tag, an unknown colour and an unmatched </color> stay as they are written. Neighbouring runs of one
// colour are joined; empty runs are left out.
std::vector<TextRun> ParseRichText(const std::string& text, Color baseColor);

} // namespace engine
