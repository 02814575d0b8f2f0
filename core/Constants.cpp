/*
 * Joins fixed, already encoded text with live device values into one link, then escapes the spaces
 * those values bring in.
 */
#include "core/Constants.h"

#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/PlayerPrefs.h"

namespace CodeBase {
namespace {
std::string SpacesEscaped(std::string text) {
    // The search resumes 3 characters on, just past the inserted "%20": "a b" becomes "a%20b" and
    // goes on at b.
    for (size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 3)) text.replace(at, 1, "%20");
    return text;
}
} // namespace

std::string Constants::GetMail() {
    const auto& device = engine::Device::Info();
    const char* idName = engine::Application::Platform() == engine::RuntimePlatform::ANDROID ? "adid" : "idfa";
    const std::string text = std::string("mailto:") + CONTACT_ADDRESS + "?subject=" + SpacesEscaped(GAME_TITLE) +
                             "&body=" + "%0D%0A%0D%0A%0D%0A%0D%0A%20Device:%20" + device.model +
                             ",%20%0D%0A%20OS%20version:%20" + device.operatingSystem +
                             ",%20%0D%0A%20App%20version:%20" + engine::Application::Version() +
                             ",%20%0D%0A%20Country:%20" + engine::PlayerPrefs::GetString("country_code") +
                             ",%20%0D%0A%20" + idName + ":%20" + device.advertisingId;
    // Catches spaces inside the device values; the "%20" already in place holds none, so it stays
    // unchanged.
    return SpacesEscaped(text);
}

} // namespace CodeBase
