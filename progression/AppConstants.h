#pragma once

namespace App::Chests {

// Stored key names of the chests.
struct AppConstants {
    static constexpr const char* TIMER = "TIMER_";             // prefix of a chest's ready-time key
    static constexpr const char* CHEST_STATE = "CHEST_STATE_"; // prefix of a chest's state key
    static constexpr const char* IS_AUTO_MODE_ON = "IsAutoModeOn";
};

} // namespace App::Chests
