#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Enum.h"
#include "engine/Math.h"

namespace engine {

VORREL_ENUM(SpriteShape, int, RECT, ROUNDED, ELLIPSE, DIAMOND, FRAME)

// How a sprite is drawn, since the game ships no art: a shape filling the element's rectangle in
// a colour (tinted by the element's own colour; FRAME is a rectangle's rim, for borders), with an
// optional short label in its middle. In the world (a sprite renderer) the shape is `size` world
// units at scale 1, centred on its object.
struct SpriteLook {
    static constexpr const char* NAME = "{name}";

    SpriteShape shape = SpriteShape::RECT;
    Color color{};
    std::string label;
    Color labelColor{0, 0, 0, 1};
    Vector2 size{1, 1};

    // The label shown on `sprite`: "{name}" in it stands for the sprite's last name, underscores
    // as spaces ("Cards/Weapons/WATER_FOUNTAIN" shows "WATER FOUNTAIN"), for folder rows.
    std::string LabelOn(const std::string& sprite) const;
};

// The looks of the sprites by name, from the content folder's engine/sprites.json:
//   {"default": {"shape": "RECT", "color": "#8A8F98", "label": "?"},
//    "sprites": {"loading_logo": {"shape": "ROUNDED", "color": "#3FA7D6", "label": "VORREL",
//                                 "labelColor": "#FFFFFF"}, ...}}
// "shape" is optional (RECT), "label" and "labelColor" too (black), "size" as well ([1, 1], world
// units). A row named "Folder/*" is the look of every sprite under Folder/ without a row of its own
// (the longest such folder wins). A sprite without a row is drawn with the default look. A missing
// or malformed file is a DataError naming the file and member.
class SpriteLooks {
public:
    static SpriteLooks Load(const std::string& path);
    static std::string DefaultPath(); // engine/sprites.json in the current engine's content folder

    const SpriteLook& Find(const std::string& sprite) const;

private:
    SpriteLook _default;
    std::map<std::string, SpriteLook, std::less<>> _looks;
    std::vector<std::pair<std::string, SpriteLook>> _folders; // "Folder/", longest first
};

} // namespace engine
