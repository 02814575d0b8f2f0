#pragma once
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error, Exception, Debug };

struct LogEntry {
    LogType type;
    std::string text;
};

// The engine's log: plain lines, warnings, errors and exceptions. Safe from any thread.
// Lines go to standard output when echo is on, and to every capture that is open.
// Debug lines (the model's play-by-play: sounds, particles) are written only while debug
// logging is on, so a tester can follow what would be heard and seen; off by default.
class Log {
public:
    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Exception(const std::exception& error);
    static void Debug(const std::string& text);
    static void Write(LogType type, const std::string& text);

    static void SetEcho(bool echo);
    static void SetDebug(bool debug);
    static bool IsDebug();

    // Collects the lines written while it lives; tests read them back.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        std::vector<LogEntry> Entries() const;
        std::vector<std::string> Lines() const;
        bool Contains(const std::string& text) const;
        void Clear();

    private:
        friend class Log;
        void Add(const LogEntry& entry);
        mutable std::mutex _mutex;
        std::vector<LogEntry> _entries;
    };
};

} // namespace engine
