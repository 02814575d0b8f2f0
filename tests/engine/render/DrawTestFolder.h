#pragma once
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/assets/DataFile.h"
#include "engine/render/OffscreenFrame.h"
#include "engine/ui/Rect.h"

namespace drawtest {

// A content folder of its own for drawing tests: a black background, the system font, the given
// sprite looks and display members.
struct LooksFolder {
    std::filesystem::path path;
    explicit LooksFolder(const std::string& sprites, const std::string& displayMembers = "") {
        std::random_device device;
        path = std::filesystem::temp_directory_path() / ("vorrel-draw-" + std::to_string(device()));
        std::filesystem::create_directories(path / "engine");
        const auto font = engine::ReadDataFile(std::string(VORREL_SOURCE_DIR) + "/data/engine/display.json")["font"];
        std::ofstream(path / "engine/display.json")
            << R"({"font": )" << font.dump() << R"(, "background": "#000000")" << displayMembers << "}";
        std::ofstream(path / "engine/sprites.json") << sprites;
    }
    ~LooksFolder() { std::filesystem::remove_all(path); }
    engine::Engine::Settings Settings() const {
        engine::Engine::Settings settings;
        settings.contentFolder = path.string();
        return settings;
    }
};

inline bool Near(engine::Color a, engine::Color b, float tolerance = 0.02f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

// A sprite's colour as the game's looks give it ("#RRGGBB").
inline engine::Color LookColor(const std::string& sprite) {
    const auto looks = engine::ReadDataFile(std::string(VORREL_SOURCE_DIR) + "/data/engine/sprites.json");
    const std::string hex = looks.at("sprites").at(sprite).at("color");
    auto channel = [&](int at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255; };
    return {channel(1), channel(3), channel(5), 1};
}

// Pixels of the frame (screen pixels, origin bottom-left) near the colour.
inline int PixelsOf(const engine::OffscreenFrame& frame, engine::Rect area, engine::Color color) {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
            if (Near(frame.PixelAt(x, y), color)) ++count;
    return count;
}

// Pixels of the frame (screen pixels, origin bottom-left) that are not black.
inline int InkIn(const engine::OffscreenFrame& frame, engine::Rect area) {
    int ink = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
            if (!Near(frame.PixelAt(x, y), {0, 0, 0, 1}, 0.01f)) ++ink;
    return ink;
}

} // namespace drawtest
