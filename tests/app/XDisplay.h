#pragma once
#include <optional>
#include <string>

namespace apptest {

// A player's hand on the X display of $DISPLAY (the tests run under xvfb-run), through xdotool for
// the mouse and Xlib for the close box.
bool HasXDisplay();
// The first window with this exact title, waiting up to `seconds` for it to be mapped.
std::optional<unsigned long> FindXWindow(const std::string& title, double seconds);
// A left click at a point of the window (pixels from its top-left corner).
bool ClickInXWindow(unsigned long window, int x, int y);
// What the window manager sends when the player presses the window's close box.
bool PressCloseBox(unsigned long window);

} // namespace apptest
