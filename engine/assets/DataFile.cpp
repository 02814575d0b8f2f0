/*
 * Reads JSON files and reports failures as DataError, which carries file, member path and detail
 * apart so that outer readers can add what they know as the error passes up.
 */
#include "engine/assets/DataFile.h"

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"

namespace engine {
namespace {
std::string Compose(const std::string& file, const std::string& member, const std::string& detail) {
    std::string text;
    if (!file.empty()) text += file + ": ";
    if (!member.empty()) text += "member '" + member + "': ";
    return text + detail;
}
} // namespace

// The base is initialised before the members, so the text is composed before the parts are moved
// from.
DataError::DataError(std::string file, std::string member, std::string detail)
    : std::runtime_error(Compose(file, member, detail)), _file(std::move(file)), _member(std::move(member)),
      _detail(std::move(detail)) {}

// Builds the path from the inside out: "time" wrapped in "[0]" and then in "events" becomes
// "events[0].time", as an index takes no dot before it.
DataError DataError::InMember(const std::string& outer) const {
    std::string member = outer;
    if (!_member.empty()) member += (_member.front() == '[' ? "" : ".") + _member;
    return DataError(_file, member, _detail);
}

// The first file named stays, so an outer file does not replace the one where the error arose.
DataError DataError::InFile(const std::string& file) const {
    return _file.empty() ? DataError(file, _member, _detail) : *this;
}

std::string JsonErrorText(const nlohmann::json::exception& error) {
    std::string text = error.what();
    // Cuts the library's leading tag, up to and including "] ", and keeps the readable part.
    if (text.rfind("[json.exception.", 0) == 0)
        if (auto end = text.find("] "); end != std::string::npos) text.erase(0, end + 2);
    return text;
}

std::string ContentPath(const std::string& relative) {
    return Engine::Current().GetSettings().contentFolder + "/" + relative;
}

nlohmann::json ReadDataFile(const std::string& path) {
    if (!std::filesystem::is_regular_file(path)) throw DataError(path, "", "no such file");
    std::ifstream stream(path);
    if (!stream) throw DataError(path, "", "cannot be read");
    try {
        return nlohmann::json::parse(stream);
    } catch (const nlohmann::json::exception& error) {
        throw DataError(path, "", JsonErrorText(error));
    }
}

} // namespace engine
