/*
 * Fetches the saved progress from the cloud key/value store and turns its JSON text into records
 * for one completion handler. LoadCloudData takes the shared InAction flag, notes the store's
 * record types, requests a synchronization and starts a timeout; both the answer and the timeout
 * end in OnSynchronize. That reads the text, has DeserializeData parse it, and lets Deliver pass
 * on the data or nullopt and clear the flag.
 */
#include "foundation/cloud/LoadProgress.h"

#include <strings.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Log.h"
#include "foundation/cloud/SavingHelper.h"

namespace App {
namespace {

using Library::Data::DataMap;
using Library::Data::RecordType;

void Log(const std::string& text) { engine::Log::Info("[SavingHelper] - " + text); }

std::string Length(const std::string& text) { return std::to_string(text.size()) + " characters"; }

// Letter case is ignored, so a member name that differs from the type's full name only in case
// still finds it.
const RecordType* FindType(const std::string& fullName, const std::vector<const RecordType*>& types) {
    for (const RecordType* type : types)
        if (strcasecmp(type->FullName().c_str(), fullName.c_str()) == 0) return type;
    return nullptr;
}

nlohmann::ordered_json Parse(const std::string& text, const std::string& what) {
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& error) { // a syntax error, or a number such as 1e400
        // Rethrown as invalid_argument so that the message names the piece of text at fault.
        throw std::invalid_argument(what + " is not valid JSON: " + error.what());
    }
}

} // namespace

// The copy is JSON within JSON: each member is a type name whose value is a text holding an array,
// so a member "T" with the text "[{},{}]" gives one entry of two records. A malformed member or
// record throws and abandons the whole copy, while an unknown type or property is logged and
// skipped.
DataMap LoadProgress::DeserializeData(const std::string& text, const std::vector<const RecordType*>& types) {
    Log("Deserialization : " + Length(text));
    auto copy = Parse(text, "The cloud copy");
    if (!copy.is_object()) throw std::invalid_argument("The cloud copy is not a JSON object");
    Log("Deserialization : " + std::to_string(copy.size()));
    DataMap map;
    for (const auto& [name, value] : copy.items()) {
        if (!value.is_string()) throw std::invalid_argument("The cloud copy's member '" + name + "' is not a text");
        const auto& content = value.get_ref<const std::string&>();
        Log("Deserialization string data entry : [" + name + ", " + Length(content) + "]");
        // This reserved key sits beside the record types and holds no records; skipping it here
        // avoids the unknown-type warning below.
        if (name == SavingHelper::SAVING_DATA_TIME_KEY) continue;
        const RecordType* type = FindType(name, types);
        if (!type) {
            engine::Log::Warning("[SavingHelper] - Deserialization : the member '" + name +
                                 "' is no record type of the store; skipped");
            continue;
        }
        Log("Deserialization type: " + type->FullName());
        auto array = Parse(content, "The cloud copy's member '" + name + "'");
        if (!array.is_array())
            throw std::invalid_argument("The cloud copy's member '" + name + "' is not a JSON array");
        Library::Data::DataEntry entry{type, {}};
        // Collected over the whole array, so a property the type lacks is reported once per member
        // and not once per record.
        std::vector<std::string> unknown;
        for (size_t i = 0; i < array.size(); ++i) {
            try {
                entry.records.push_back(type->FromJson(array[i], &unknown));
            } catch (const std::invalid_argument& error) {
                throw std::invalid_argument("The cloud copy's record " + std::to_string(i) + " of '" + name +
                                            "' does not fit: " + error.what());
            }
        }
        if (!unknown.empty()) {
            // unique drops only adjacent repeats, hence the sort: b, a, b becomes a, b, b and then
            // a, b.
            std::sort(unknown.begin(), unknown.end());
            unknown.erase(std::unique(unknown.begin(), unknown.end()), unknown.end());
            std::string names;
            for (const auto& u : unknown) names += (names.empty() ? "'" : ", '") + u + "'";
            engine::Log::Warning("[SavingHelper] - Deserialization : " + name + " has no property " + names +
                                 "; skipped");
        }
        Log("Deserialization read data: " + std::to_string(entry.records.size()) + " records");
        // A later member naming the same type replaces the earlier one, in its place.
        auto same = std::find_if(map.begin(), map.end(), [type](const auto& e) { return e.type == type; });
        // Two members can reach the same type when their names differ only in case.
        if (same != map.end()) *same = std::move(entry);
        else map.push_back(std::move(entry));
    }
    return map;
}

void LoadProgress::LoadCloudData(OperationLoadDataCompletedHandler completeDataHandler, ICloudDataSource& dataService) {
    // A call made while the flag is set returns without keeping or calling its handler.
    if (SavingHelper::InAction) return;
    SavingHelper::InAction = true;
    _completeDataHandler = std::move(completeDataHandler);
    _types.clear();
    // Only the types are kept, so the later parsing needs no access to the data service.
    for (const auto& entry : dataService.GetAllData()) _types.push_back(entry.type);
    auto& cloud = sdk::CloudKeyValueStore::Get();
    // Registered before the request goes out. This callback and the timeout's each hold a
    // shared_ptr to the object, which keeps it alive while waiting and requires that a shared_ptr
    // already owns it.
    _listener = cloud.AddSynchronizeListener(
        [self = shared_from_this()](const sdk::SynchronizeResult& result) { self->OnSynchronize(result); });
    Log("LoadCloudData - Listener");
    _awaitedRequest = cloud.Synchronize();
    Log("LoadCloudData - Synchronized");
    _timeout.Start([self = shared_from_this()] {
        engine::Log::Warning("[SavingHelper] - LoadCloudData - the cloud did not answer");
        // The timeout poses as a failed answer to the awaited request, so it passes the check in
        // OnSynchronize and gets the same cleanup.
        self->OnSynchronize({self->_awaitedRequest, false});
    });
}

void LoadProgress::OnSynchronize(const sdk::SynchronizeResult& result) {
    // Answers to other requests leave the listener and the timeout running.
    if (result.request != _awaitedRequest) return;
    _timeout.Cancel();
    auto& cloud = sdk::CloudKeyValueStore::Get();
    cloud.RemoveListener(_listener);
    Log("Before reading");
    // Read before the result is checked so that its length is logged on failure too; the content
    // is used only after a success.
    std::string text = cloud.GetString(SavingHelper::DATA_KEY);
    Log("After reading");
    Log(std::string("Result:") + (result.success ? "True" : "False"));
    Log("CloudString - " + Length(text));
    if (!result.success) {
        // What the device holds may be older than the cloud's copy: nothing is handed over.
        engine::Log::Warning("[SavingHelper] - GetCloudProgress - synchronization failed, nothing loaded");
        Deliver(std::nullopt);
        return;
    }
    if (text.empty()) {
        Log("GetCloudProgress - nothing in Cloud");
        Deliver(std::nullopt);
        return;
    }
    Log("GetCloudProgress - smth in Cloud");
    std::optional<DataMap> map;
    try {
        map = DeserializeData(text, _types);
        Log("GetCloudProgress - smth in Cloud - read cloud : " + Length(text));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[SavingHelper] - GetCloudProgress - the cloud copy cannot be loaded: ") +
                           error.what());
    }
    // After an exception the map is still nullopt, so the handler sees an unreadable copy just as
    // it sees an empty cloud; only the log tells them apart.
    Deliver(map);
}

void LoadProgress::Deliver(const std::optional<DataMap>& data) {
    // Moved to a local so that whatever the handler captured is let go when this method returns.
    auto handler = std::move(_completeDataHandler);
    _completeDataHandler = nullptr;
    // Clears the flag on leaving the scope, even when the handler throws. The handler runs before
    // that, so a LoadCloudData called from inside it is still turned away.
    struct ClearInAction {
        ~ClearInAction() { SavingHelper::InAction = false; }
    } clear;
    if (handler) handler(data);
}

} // namespace App
