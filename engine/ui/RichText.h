#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A rich-text label: its text may carry markup tags ("<size=60%>", "<color=green>"), which are
// kept as written; nothing parses them. Two kinds share this base: the UI label, laid out in a
// canvas rectangle, and the world label, placed in the scene like a sprite.
class RichText : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }

private:
    std::string _text;
    float _fontSize = 36;
};

// The rich-text label of a canvas.
class RichTextUI : public RichText {};

// The rich-text label placed in the world.
class RichTextWorld : public RichText {};

} // namespace engine
