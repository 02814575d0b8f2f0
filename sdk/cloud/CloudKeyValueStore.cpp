/*
 * Keeps a device's texts in memory and merges them with a shared JSON file. SetString changes only
 * the local copy and marks the key; Synchronize only queues a numbered request. Update, unless
 * held, works through the queue: RunSynchronization reads the file, lays the marked keys over it,
 * writes it back and then copies the remaining values to the device. Listeners hear first of
 * brought changes, then of the request's result.
 */
#include "sdk/cloud/CloudKeyValueStore.h"

#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace sdk {
namespace {

// The cloud's texts by key; an absent file is an empty cloud. Throws when the file is damaged.
std::map<std::string, std::string> ReadCloud(const std::string& path) {
    std::map<std::string, std::string> cloud;
    if (!fs::exists(path)) return cloud;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // An existing but empty file is not an empty cloud: parsing it throws, and RunSynchronization
    // turns that into a failed request.
    auto json = nlohmann::json::parse(text.str());
    if (!json.is_object()) throw std::runtime_error("not a JSON object");
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) throw std::runtime_error("the value of '" + key + "' is not a text");
        cloud[key] = value.get<std::string>();
    }
    return cloud;
}

void WriteCloud(const std::string& path, const std::map<std::string, std::string>& cloud) {
    // Bytes that are not valid UTF-8 are written as the replacement character; the default handler
    // would throw and fail the synchronisation.
    engine::WriteFileAtomically(path,
                                nlohmann::json(cloud).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace

CloudKeyValueStore::CloudKeyValueStore(engine::Engine& engine)
    : _cloudFile((fs::path(engine.GetSettings().dataFolder) / DEFAULT_FILE).string()) {}

CloudKeyValueStore& CloudKeyValueStore::Get() { return engine::Engine::Current().Module<CloudKeyValueStore>(); }

int64_t CloudKeyValueStore::Synchronize() {
    _pending.push_back(_nextRequest);
    return _nextRequest++;
}

std::string CloudKeyValueStore::GetString(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? std::string() : it->second;
}

void CloudKeyValueStore::SetString(const std::string& key, std::string value) {
    _values[key] = std::move(value);
    _changed.insert(key);
}

void CloudKeyValueStore::SetCloudFile(std::string path) { _cloudFile = std::move(path); }

CloudKeyValueStore::ListenerId
CloudKeyValueStore::AddSynchronizeListener(std::function<void(const SynchronizeResult&)> listener) {
    _listeners.push_back({_nextListener, std::move(listener), nullptr, nullptr});
    return _nextListener++;
}

CloudKeyValueStore::ListenerId
CloudKeyValueStore::AddUserChangeListener(std::function<void(CloudAccountStatus)> listener) {
    _listeners.push_back({_nextListener, nullptr, std::move(listener), nullptr});
    return _nextListener++;
}

CloudKeyValueStore::ListenerId CloudKeyValueStore::AddSavedDataChangeListener(std::function<void()> listener) {
    _listeners.push_back({_nextListener, nullptr, nullptr, std::move(listener)});
    return _nextListener++;
}

void CloudKeyValueStore::RemoveListener(ListenerId id) {
    std::erase_if(_listeners, [id](const Listener& l) { return l.id == id; });
}

template <class F>
void CloudKeyValueStore::Notify(F&& call) {
    // Iterates over a copy, because a listener may add or remove entries and so invalidate
    // iterators into the vector. Listeners added meanwhile wait for the next notification, and one
    // removed meanwhile is skipped by the check against the live list.
    auto snapshot = _listeners;
    for (auto& listener : snapshot) {
        bool registered =
            std::any_of(_listeners.begin(), _listeners.end(), [&](const Listener& l) { return l.id == listener.id; });
        if (registered) call(listener);
    }
}

void CloudKeyValueStore::ChangeUser(CloudAccountStatus status) {
    _status = status;
    Notify([status](Listener& l) {
        if (l.userChanged) l.userChanged(status);
    });
}

bool CloudKeyValueStore::RunSynchronization() {
    if (!_available || _status != CloudAccountStatus::AVAILABLE) return false;
    bool broughtChanges = false;
    try {
        auto cloud = ReadCloud(_cloudFile);
        // The device wins for keys it has set: with a=1 marked here and a=0, b=2 in the file, the
        // file becomes a=1, b=2 and only b is copied back.
        for (const auto& key : _changed) cloud[key] = _values[key];
        WriteCloud(_cloudFile, cloud);
        // Local values change only after the write has succeeded, so a failed read or write leaves
        // the device's copy and its marks for the next attempt.
        for (const auto& [key, value] : cloud) {
            if (_changed.count(key)) continue;
            auto& local = _values[key];
            broughtChanges = broughtChanges || local != value;
            local = value;
        }
        // Cleared before listeners run, so a key they set is marked for the next synchronisation.
        _changed.clear();
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("[CloudKeyValueStore] synchronisation failed: ") + error.what());
        return false;
    }
    if (broughtChanges)
        Notify([](Listener& l) {
            if (l.dataChanged) l.dataChanged();
        });
    return true;
}

void CloudKeyValueStore::CompleteSynchronizations(size_t count) {
    // Requests made by listeners during this call wait for the next one.
    for (count = std::min(count, _pending.size()); count > 0 && !_pending.empty(); --count) {
        int64_t request = _pending.front();
        // Removed before it runs, so a listener that calls CompleteSynchronizations cannot take
        // the same request again; the emptiness test in the loop covers such a call draining the
        // queue.
        _pending.pop_front();
        SynchronizeResult result{request, RunSynchronization()};
        Notify([&result](Listener& l) {
            if (l.synchronized) l.synchronized(result);
        });
    }
}

void CloudKeyValueStore::Update() {
    if (!_hold) CompleteSynchronizations();
}

} // namespace sdk
