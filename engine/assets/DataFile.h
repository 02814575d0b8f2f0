#pragma once
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

// A data file that is missing, unreadable or does not hold what its reader expects.
// The message names the file and the member path: "<file>: member 'baths[1].health': type must be
// number, but is string". Either part is left out when it is not known (yet).
class DataError : public std::runtime_error {
public:
    DataError(std::string file, std::string member, std::string detail);

    const std::string& File() const { return _file; }
    const std::string& Member() const { return _member; }
    const std::string& Detail() const { return _detail; }

    // The same error inside an outer member ("baths", "[2]") or in a file (a named file stays).
    DataError InMember(const std::string& outer) const;
    DataError InFile(const std::string& file) const;

private:
    std::string _file;
    std::string _member;
    std::string _detail;
};

// nlohmann's message without its "[json.exception...] " prefix.
std::string JsonErrorText(const nlohmann::json::exception& error);

// A path under the content folder (Engine::Settings::contentFolder): "settings/BathSetup.json".
std::string ContentPath(const std::string& relative);

// The parsed file; a missing file or bad syntax is a DataError naming it.
nlohmann::json ReadDataFile(const std::string& path);

// Runs `read` (which reads data that came from `path`); its errors come out as DataErrors naming the file.
template <class F>
decltype(auto) ReadingDataFile(const std::string& path, F&& read) {
    try {
        return std::forward<F>(read)();
    } catch (const DataError& error) {
        throw error.InFile(path);
    } catch (const nlohmann::json::exception& error) {
        throw DataError(path, "", JsonErrorText(error));
    }
}

} // namespace engine
