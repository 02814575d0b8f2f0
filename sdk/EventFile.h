#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk {

// An outside service's delivery record: a file in the running engine's data folder that holds one
// line {"event": name, "properties": {...}} per event it received, so that tests and testers can
// read back what went out, properties in the order given.
class EventFile {
public:
    explicit EventFile(std::string fileName);

    std::string Path() const;
    // Appends and flushes the event's line; properties that are not an object throw
    // std::invalid_argument.
    void Append(const std::string& event, const nlohmann::ordered_json& properties) const;
    // Every line in order; none while the file does not exist. A damaged line throws
    // std::runtime_error naming the file and the line number.
    std::vector<nlohmann::ordered_json> ReadAll() const;

private:
    std::string _fileName;
};

} // namespace sdk
