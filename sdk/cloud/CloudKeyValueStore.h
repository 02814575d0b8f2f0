#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Enum.h"

namespace sdk {

VORREL_ENUM(CloudAccountStatus, int, AVAILABLE, NO_ACCOUNT, RESTRICTED, COULD_NOT_DETERMINE)

struct SynchronizeResult {
    int64_t request; // the number Synchronize returned
    bool success;
};

// The platform's cloud key-value store, standing in: the cloud is a JSON file of texts by key,
// replaced atomically at each synchronisation; the device keeps its own copy of the values, which
// GetString reads and SetString changes. A synchronisation sends the device's changes to the
// cloud and brings the cloud's other values to the device; it completes on a later frame, on the
// main thread, with a success flag (false while the cloud is unavailable, the account is not
// available, or the cloud file cannot be read or written). Tests and the driver steer it through
// the controls below.
class CloudKeyValueStore final : public engine::IEngineModule {
public:
    static constexpr int ORDER = 400;
    static constexpr const char* DEFAULT_FILE = "cloud-key-value.json"; // in the data folder

    explicit CloudKeyValueStore(engine::Engine& engine);
    static CloudKeyValueStore& Get();

    // Asks for a synchronisation; its completion comes to the synchronise listeners, one per request,
    // in request order.
    int64_t Synchronize();
    // The device's copy: the empty text for a key it does not hold.
    std::string GetString(const std::string& key) const;
    void SetString(const std::string& key, std::string value);

    using ListenerId = int;
    ListenerId AddSynchronizeListener(std::function<void(const SynchronizeResult&)> listener);
    ListenerId AddUserChangeListener(std::function<void(CloudAccountStatus)> listener);
    // Synchronisations that brought values changed in the cloud.
    ListenerId AddSavedDataChangeListener(std::function<void()> listener);
    // Safe from inside a listener.
    void RemoveListener(ListenerId id);

    // ---- the stand-in's controls ----
    // The cloud's file; two engines given the same file are two devices of one player.
    void SetCloudFile(std::string path);
    const std::string& CloudFile() const { return _cloudFile; }
    void SetAvailable(bool available) { _available = available; }
    // While held, synchronisations wait; CompleteSynchronizations runs the oldest `count` waiting now.
    void SetHoldSynchronizations(bool hold) { _hold = hold; }
    void CompleteSynchronizations(size_t count = SIZE_MAX);
    size_t PendingSynchronizations() const { return _pending.size(); }
    // The player signed in or out: the status changes and the user-change listeners hear it.
    void ChangeUser(CloudAccountStatus status);

    void Update() override;

private:
    bool RunSynchronization();
    template <class F>
    void Notify(F&& call);

    std::string _cloudFile;
    std::map<std::string, std::string> _values; // the device's copy
    std::set<std::string> _changed;             // keys set on the device since the last synchronisation
    std::deque<int64_t> _pending;
    int64_t _nextRequest = 1;
    bool _available = true;
    bool _hold = false;
    CloudAccountStatus _status = CloudAccountStatus::AVAILABLE;

    struct Listener {
        ListenerId id;
        std::function<void(const SynchronizeResult&)> synchronized;
        std::function<void(CloudAccountStatus)> userChanged;
        std::function<void()> dataChanged;
    };
    std::vector<Listener> _listeners;
    ListenerId _nextListener = 1;
};

} // namespace sdk
