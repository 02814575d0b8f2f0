/*
 * Finds and drives another process's window on the X display for the tests. Searching and clicking
 * go through the xdotool command, while closing sends an Xlib message directly. FindXWindow comes
 * first, as its id is what the other two calls need.
 */
#include "tests/app/XDisplay.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <X11/Xlib.h>

namespace apptest {
namespace {

// A command that cannot be started gives an empty text, just like one that prints nothing.
std::string Run(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    return out;
}

} // namespace

bool HasXDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

std::optional<unsigned long> FindXWindow(const std::string& title, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        const std::string found = Run("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null");
        // If several windows match, stoul stops at the first line's end and so takes the first id.
        if (!found.empty()) return std::stoul(found);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::nullopt;
}

bool ClickInXWindow(unsigned long window, int x, int y) {
    const std::string id = std::to_string(window);
    return std::system(("xdotool mousemove --window " + id + " " + std::to_string(x) + " " + std::to_string(y) +
                        " sleep 0.1 mousedown 1 sleep 0.1 mouseup 1")
                           .c_str()) == 0;
}

bool PressCloseBox(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // This is the message a window manager sends for the close box, so the game can shut down
    // itself.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
    XFlush(display);
    XCloseDisplay(display);
    return sent;
}

} // namespace apptest
