#pragma once
#include <string>

namespace CodeBase {

// Game-wide constants and the contact-mail link of the settings dialog.
struct Constants {
    static constexpr float Epsilon = 0.001f;
    static constexpr const char* SOUND = "SOUND"; // stored preference of the sound switch, default 1
    static constexpr const char* GDPR = "GDPR";
    static constexpr const char* MAIL = "";

    static constexpr const char* CONTACT_ADDRESS = "support@vorrel.example";
    static constexpr const char* GAME_TITLE = "Vorrel Bath Battle";
    static constexpr const char* PHOTO_PAGE = "https://photos.vorrel.example/vorrel";
    static constexpr const char* SOCIAL_PAGE = "https://social.vorrel.example/vorrel";
    static constexpr const char* SECOND_SOCIAL_PAGE = "https://community.vorrel.example/vorrel";
    static constexpr const char* VIDEO_CHANNEL = "https://video.vorrel.example/vorrel";

    // "mailto:" link with the subject and a body that opens with four empty lines and then names the
    // device, the system, the version, the country and the advertising id; spaces as "%20".
    static std::string GetMail();
};

} // namespace CodeBase
