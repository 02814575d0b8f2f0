#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace apptest {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder of its own under the temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        static std::random_device device;
        _path = std::filesystem::temp_directory_path() / ("vorrel-app-" + std::to_string(device()));
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

// The built executable run as a shell runs it, its output kept in files of a folder of its own.
class VorrelProcess {
public:
    explicit VorrelProcess(const std::vector<std::string>& args) {
        const auto out = (_files / "stdout").string();
        const auto err = (_files / "stderr").string();
        _pid = fork();
        if (_pid == 0) {
            (void)!freopen(out.c_str(), "w", stdout);
            (void)!freopen(err.c_str(), "w", stderr);
            std::vector<char*> argv;
            std::string exe = VORREL_EXECUTABLE;
            argv.push_back(exe.data());
            std::vector<std::string> copy = args;
            for (auto& a : copy) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(exe.c_str(), argv.data());
            _exit(127);
        }
    }
    ~VorrelProcess() {
        if (!_waited) {
            kill(_pid, SIGKILL);
            Wait();
        }
    }
    VorrelProcess(const VorrelProcess&) = delete;
    VorrelProcess& operator=(const VorrelProcess&) = delete;

    // The exit status, or 128 + the signal that ended it (as a shell reports it).
    int Wait() {
        Reap(0);
        return _status;
    }
    // Waits (up to a minute) until standard output holds the text; false if the process ended first.
    bool AwaitOutput(const std::string& text) {
        for (int i = 0; i < 6000; ++i) {
            if (Out().find(text) != std::string::npos) return true;
            if (Reap(WNOHANG)) return Out().find(text) != std::string::npos;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    void Signal(int signal) { kill(_pid, signal); }
    std::string Out() const { return ReadFile(_files / "stdout"); }
    std::string Err() const { return ReadFile(_files / "stderr"); }

private:
    // True once the process has ended (its status kept).
    bool Reap(int options) {
        if (_waited) return true;
        int status = 0;
        if (waitpid(_pid, &status, options) != _pid) return false;
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        _waited = true;
        return true;
    }

    TempFolder _files;
    pid_t _pid = -1;
    int _status = -1;
    bool _waited = false;
};

// Runs to the end; the exit status.
inline int RunVorrel(const std::vector<std::string>& args, std::string* out = nullptr, std::string* err = nullptr) {
    VorrelProcess process(args);
    const int status = process.Wait();
    if (out) *out = process.Out();
    if (err) *err = process.Err();
    return status;
}

} // namespace apptest
