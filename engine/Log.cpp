/*
 * Sends each log line to standard output and to the open captures. The shortcuts for each severity
 * lead into Write, which holds one process-wide mutex while it prints and hands out the entry.
 * Captures add and remove themselves under that same mutex, and each guards its own entries with a
 * second one.
 */
#include "engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool echo = false;
    // Atomic because it is read and set without the mutex that guards the other fields.
    std::atomic<bool> debug = false;
    std::vector<Log::Capture*> captures;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogType type) {
    switch (type) {
    case LogType::Warning: return "[Warning] ";
    case LogType::Error: return "[Error] ";
    case LogType::Exception: return "[Exception] ";
    case LogType::Debug: return "[Debug] ";
    default: return "";
    }
}

} // namespace

void Log::Info(const std::string& text) { Write(LogType::Log, text); }
void Log::Warning(const std::string& text) { Write(LogType::Warning, text); }
void Log::Error(const std::string& text) { Write(LogType::Error, text); }
void Log::Exception(const std::exception& error) { Write(LogType::Exception, error.what()); }
void Log::Debug(const std::string& text) {
    // The debug switch is tested here only: a direct Write with LogType::Debug is not held back.
    if (State().debug) Write(LogType::Debug, text);
}

void Log::Write(LogType type, const std::string& text) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.echo) {
        std::fprintf(stdout, "%s%s\n", Prefix(type), text.c_str());
        std::fflush(stdout);
    }
    // Lock order is the state's mutex first, then the capture's, so code holding a capture's mutex
    // must not log.
    for (auto* capture : state.captures) capture->Add({type, text});
}

void Log::SetEcho(bool echo) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

void Log::SetDebug(bool debug) { State().debug = debug; }
bool Log::IsDebug() { return State().debug; }

Log::Capture::Capture() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.captures.push_back(this);
}

Log::Capture::~Capture() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Taking the lock waits for a running Write, so none still uses this pointer once the
    // destructor returns.
    std::erase(state.captures, this);
}

void Log::Capture::Add(const LogEntry& entry) {
    std::lock_guard lock(_mutex);
    _entries.push_back(entry);
}

std::vector<LogEntry> Log::Capture::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

std::vector<std::string> Log::Capture::Lines() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> lines;
    lines.reserve(_entries.size());
    for (const auto& entry : _entries) lines.push_back(entry.text);
    return lines;
}

bool Log::Capture::Contains(const std::string& text) const {
    std::lock_guard lock(_mutex);
    // An empty text matches as soon as there is one entry.
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const LogEntry& e) { return e.text.find(text) != std::string::npos; });
}

void Log::Capture::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

} // namespace engine
