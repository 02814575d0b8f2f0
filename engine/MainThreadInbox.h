#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Work handed to the main thread from any thread, run there at the next frame by the routine scheduler.
// Late senders may still hold it after the engine is gone: it is closed then and drops what they post.
class MainThreadInbox {
public:
    bool OnMainThread() const { return std::this_thread::get_id() == _mainThread; }
    void Post(std::function<void()> work);
    void RunPosted(); // main thread; an exception of a piece of work is logged
    void Close();

private:
    const std::thread::id _mainThread = std::this_thread::get_id();
    std::mutex _mutex;
    std::vector<std::function<void()>> _posted;
    std::atomic<bool> _pending{false}; // lets an empty inbox skip the lock
    bool _closed = false;
};

} // namespace engine
