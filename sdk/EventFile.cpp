/*
 * Keeps events as one JSON object per line, appended by Append and parsed back in file order by
 * ReadAll. The file is opened anew for each call, and the path is worked out each time from the
 * current engine's settings, so an engine must be running.
 */
#include "sdk/EventFile.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/Engine.h"

namespace sdk {

EventFile::EventFile(std::string fileName) : _fileName(std::move(fileName)) {}

std::string EventFile::Path() const {
    return (std::filesystem::path(engine::Engine::Current().GetSettings().dataFolder) / _fileName).string();
}

void EventFile::Append(const std::string& event, const nlohmann::ordered_json& properties) const {
    if (!properties.is_object())
        throw std::invalid_argument("Properties of '" + event + "' must be an object, not " + properties.type_name());
    const std::string path = Path();
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // dump() without an indent escapes line breaks inside strings, so an event cannot spill onto a
    // second line.
    out << nlohmann::ordered_json{{"event", event}, {"properties", properties}}.dump() << '\n';
    out.flush();
    // Tested after the flush, so a failed open, write or flush all end here.
    if (!out) throw std::runtime_error("Cannot append to " + path);
}

std::vector<nlohmann::ordered_json> EventFile::ReadAll() const {
    const std::string path = Path();
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(path, std::ios::binary);
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        if (text.empty()) continue;
        try {
            lines.push_back(nlohmann::ordered_json::parse(text));
        } catch (const nlohmann::json::exception& error) {
            throw std::runtime_error(path + ": line " + std::to_string(number) + ": " + error.what());
        }
    }
    return lines;
}

} // namespace sdk
