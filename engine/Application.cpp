/*
 * Keeps the application's state and its listeners in one module of the current engine, which the
 * static functions look up on each call. A change of state sets its flag first and then
 * dispatches, so a listener that asks already sees the new state. Dispatch walks a list of ids
 * rather than the listeners themselves, which lets a listener add or remove others while it runs.
 */
#include "engine/Application.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Callback.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace engine {
namespace {

constexpr const char* UNKNOWN_VERSION = "0.0.0";

// Gives the fallback version for a file that does not open, for broken JSON, and for a "version"
// that is absent or not a string, since the library reports all of the last three as json
// exceptions.
std::string ReadVersion(const std::string& contentFolder) {
    const auto path = std::filesystem::path(contentFolder) / Application::INFO_FILE;
    std::ifstream in(path);
    if (!in) {
        Log::Warning("[Application] No " + path.string() + "; version " + UNKNOWN_VERSION);
        return UNKNOWN_VERSION;
    }
    try {
        const auto info = nlohmann::json::parse(in);
        return info.at("version").get<std::string>();
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("[Application] Damaged " + path.string() + " (" + error.what() + "); version " + UNKNOWN_VERSION);
        return UNKNOWN_VERSION;
    }
}

enum class Event { PAUSE, FOCUS, QUIT };

class ApplicationModule : public IEngineModule {
public:
    static constexpr int ORDER = 0; // no frame work: its place in the frame does not matter

    explicit ApplicationModule(Engine& engine)
        : engine(engine), version(ReadVersion(engine.GetSettings().contentFolder)) {
        // The stored number is that of the previous run: a stored 4 makes this run 5, and with
        // nothing stored the first run is 1.
        sessionCount = PlayerPrefs::GetInt(Application::SESSION_COUNT_KEY, 0) + 1;
        PlayerPrefs::SetInt(Application::SESSION_COUNT_KEY, static_cast<int>(sessionCount));
    }

    Application::ListenerId Add(Event event, std::function<void(bool)> listener) {
        // Ids count up from 1 and are not reused, so an id that Dispatch still holds after a
        // removal cannot match a listener added later.
        listeners.push_back(Listener{++lastId, event, std::move(listener)});
        return lastId;
    }

    void Remove(Application::ListenerId id) {
        std::erase_if(listeners, [id](const Listener& l) { return l.id == id; });
    }

    // Listeners added during the call wait for the next event; removed ones are skipped.
    void Dispatch(Event event, bool flag) {
        // Adding or removing may move the listeners in memory, so only ids are kept across calls
        // and each is looked up afresh. With listeners 1, 2 and 3, if 1 removes 2 and adds 4, the
        // calls made are 1 and 3.
        std::vector<Application::ListenerId> ids;
        for (const auto& l : listeners)
            if (l.event == event) ids.push_back(l.id);
        for (auto id : ids) {
            auto it = std::find_if(listeners.begin(), listeners.end(), [id](const Listener& l) { return l.id == id; });
            if (it == listeners.end()) continue;
            auto call = it->call; // the list may change inside the call
            RunCallback([&] { call(flag); });
        }
    }

    struct Listener {
        Application::ListenerId id;
        Event event;
        std::function<void(bool)> call;
    };

    Engine& engine;
    std::string version;
    int64_t sessionCount = 0;
    RuntimePlatform platform = RuntimePlatform::ANDROID;
    bool paused = false;
    bool focused = true;
    bool quitting = false;
    int sleepTimeout = Application::SLEEP_SYSTEM_SETTING;
    std::vector<std::string> openedUrls;
    std::vector<Listener> listeners;
    Application::ListenerId lastId = 0;
};

ApplicationModule& App() { return Engine::Current().Module<ApplicationModule>(); }

} // namespace

std::string Application::Version() { return App().version; }
RuntimePlatform Application::Platform() { return App().platform; }
void Application::SetPlatform(RuntimePlatform platform) { App().platform = platform; }
std::string Application::PersistentDataPath() { return App().engine.GetSettings().dataFolder; }
int64_t Application::SessionCount() { return App().sessionCount; }

bool Application::IsPaused() { return App().paused; }
bool Application::IsFocused() { return App().focused; }

void Application::Pause() {
    auto& app = App();
    if (app.paused) return;
    // Focus already lost through SetFocus is not reported a second time.
    if (app.focused) {
        app.focused = false;
        app.Dispatch(Event::FOCUS, false);
    }
    app.paused = true;
    app.Dispatch(Event::PAUSE, true);
    // Saved after the listeners have run, so that preferences they set while pausing are included.
    PlayerPrefs::Save();
}

void Application::Resume() {
    auto& app = App();
    if (!app.paused) return;
    app.paused = false;
    app.Dispatch(Event::PAUSE, false);
    // Focus comes back even when it was lost before the pause. The check skips the event if a
    // pause listener has already restored it.
    if (!app.focused) {
        app.focused = true;
        app.Dispatch(Event::FOCUS, true);
    }
}

void Application::SetFocus(bool focused) {
    auto& app = App();
    if (app.focused == focused) return;
    app.focused = focused;
    app.Dispatch(Event::FOCUS, focused);
}

void Application::Quit() {
    auto& app = App();
    if (app.quitting) return;
    // Set before the dispatch, so a quit listener that calls Quit again returns at once instead of
    // starting a second round.
    app.quitting = true;
    app.Dispatch(Event::QUIT, false);
    app.engine.RequestQuit();
}

Application::ListenerId Application::AddPauseListener(std::function<void(bool)> listener) {
    return App().Add(Event::PAUSE, std::move(listener));
}

Application::ListenerId Application::AddFocusListener(std::function<void(bool)> listener) {
    return App().Add(Event::FOCUS, std::move(listener));
}

Application::ListenerId Application::AddQuitListener(std::function<void()> listener) {
    // Listeners are stored with a bool parameter; the wrapper drops the flag, which means nothing
    // for quitting.
    return App().Add(Event::QUIT, [listener = std::move(listener)](bool) { listener(); });
}

void Application::RemoveListener(ListenerId id) { App().Remove(id); }

void Application::OpenURL(const std::string& address) {
    Log::Info("[Application] Open URL " + address);
    App().openedUrls.push_back(address);
}

std::vector<std::string> Application::OpenedUrls() { return App().openedUrls; }

void Application::SetSleepTimeout(int timeout) { App().sleepTimeout = timeout; }
int Application::SleepTimeout() { return App().sleepTimeout; }

} // namespace engine
