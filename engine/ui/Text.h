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

private:
    std::string _text;
    int _fontSize = 14;
};

} // namespace engine
