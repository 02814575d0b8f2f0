#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A plain text label: the text, its colour and its font size.
class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    // The horizontal advance of a character at the label's font size. The headless engine's font
    // is monospaced: every character takes half the font size, rounded up to whole pixels.
    int CharacterAdvance() const { return (_fontSize + 1) / 2; }

private:
    std::string _text;
    int _fontSize = 14;
};

} // namespace engine
