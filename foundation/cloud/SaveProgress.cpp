/*
 * Turns the local store's records into one JSON text, writes it to the cloud key-value store and
 * reports the outcome through a handler. SaveGame takes the program-wide InAction flag, registers
 * a listener, builds and writes the text, then starts a timer. OnSynchronize, reached from the
 * listener or the timer, ends the wait and calls Finish. Finish passes on the result and releases
 * the flag, so a save that has taken the flag has to end there.
 */
#include "foundation/cloud/SaveProgress.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/cloud/SavingHelper.h"

namespace App {
namespace {

void Log(const std::string& text) { engine::Log::Info("[SavingHelper] - " + text); }

// Record counts by type: enough to follow a save without its contents in the log.
std::string Describe(const Library::Data::DataMap& data) {
    // Types named A and B with 3 and 0 records give "{A: 3, B: 0}"; no types give "{}".
    std::string text;
    for (const auto& entry : data)
        text += (text.empty() ? "" : ", ") + entry.type->Name() + ": " + std::to_string(entry.records.size());
    return "{" + text + "}";
}

} // namespace

std::string SaveProgress::SerializeSavingData(const Library::Data::DataMap& data, int64_t utcTicks) {
    Log("Serialization : " + std::to_string(data.size()));
    // The ordered kind keeps members in the order they are added, so the save time stays last;
    // plain nlohmann::json would sort them by name.
    nlohmann::ordered_json copy = nlohmann::ordered_json::object();
    for (size_t i = 0; i < data.size(); ++i) {
        const auto& [type, records] = data[i];
        Log("Serialization cycle START iteration  " + std::to_string(i) + "   " + type->FullName());
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& record : records) array.push_back(type->ToJson(*record));
        // The array goes in as a string, not as nested JSON, so the outer dump escapes it and a
        // reader has to parse twice.
        copy[type->FullName()] = array.dump();
        Log("Serialization cycle END iteration  " + std::to_string(i) + "   " + type->FullName());
    }
    Log("Serialization cycle end");
    copy[SAVING_DATA_TIME_KEY] = std::to_string(utcTicks);
    Log("Serialization end");
    return copy.dump();
}

void SaveProgress::SaveGame(OperationCompletedHandler completeHandler, ICloudDataSource& dataService) {
    if (SavingHelper::InAction) {
        Log("SaveGame - InAction: True");
        if (completeHandler) completeHandler(false);
        Log("SaveGame - completeHandler");
        return;
    }
    SavingHelper::InAction = true;
    _completeHandler = std::move(completeHandler);
    Log("CompleteSaveGame - CompleteSaveGame");
    auto& cloud = sdk::CloudKeyValueStore::Get();
    // The shared pointer in the lambda keeps this object alive while the listener is registered,
    // even if its owner has let go of it.
    _listener = cloud.AddSynchronizeListener(
        [self = shared_from_this()](const sdk::SynchronizeResult& result) { self->OnSynchronize(result); });
    Log("CompleteSaveGame - Listener - OnSynchronize");
    std::string text;
    try {
        auto data = dataService.GetAllData();
        Log("CompleteSaveGame - DATA " + std::to_string(data.size()));
        Log("CompleteSaveGame - DATA " + Describe(data));
        text = SerializeSavingData(data, engine::Engine::Current().Clock().UtcNowTicks());
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[SavingHelper] - CompleteSaveGame - the copy cannot be made: ") + error.what());
        cloud.RemoveListener(_listener);
        Finish(false);
        return;
    }
    // The copy itself stays out of the log: it is the player's whole stored state.
    Log("CompleteSaveGame - DATA " + std::to_string(text.size()) + " characters");
    // This request's number is not kept, so its result is not the one OnSynchronize waits for.
    cloud.Synchronize();
    Log("CompleteSaveGame - DeleteData");
    cloud.SetString(SavingHelper::DATA_KEY, std::move(text));
    Log("CompleteSaveGame - SetData");
    _awaitedRequest = cloud.Synchronize();
    Log("CompleteSaveGame - Synchronize");
    // The timeout takes the same way out as an answer, with the awaited number so that it passes
    // the check in OnSynchronize. Whichever comes first removes the listener and cancels the
    // timer.
    _timeout.Start([self = shared_from_this()] {
        engine::Log::Warning("[SavingHelper] - OnGameSaved - the cloud did not answer; the save failed");
        self->OnSynchronize({self->_awaitedRequest, false});
    });
}

void SaveProgress::OnSynchronize(const sdk::SynchronizeResult& result) {
    // Only the synchronisation after the write tells whether the cloud holds the copy.
    if (result.request != _awaitedRequest) return;
    _timeout.Cancel();
    sdk::CloudKeyValueStore::Get().RemoveListener(_listener);
    Log("OnGameSaved - Completed");
    Finish(result.success);
}

void SaveProgress::Finish(bool success) {
    // The member is emptied before the call, so nothing the handler captured stays behind.
    // InAction is still set while the handler runs, so a save started from inside it is refused
    // with false.
    auto handler = std::move(_completeHandler);
    _completeHandler = nullptr;
    // Cleared whatever the handler does, so a failing handler cannot block every later save.
    struct ClearInAction {
        ~ClearInAction() { SavingHelper::InAction = false; }
    } clear;
    if (handler) {
        Log("OnGameSaved - Completed - _completeHandler != null");
        handler(success);
        Log("OnGameSaved - Completed - _completeHandler - Invoke");
    }
}

} // namespace App
