#pragma once
#include <string>

namespace engine {

// What the device tells about itself. The defaults describe the headless stand-in phone;
// a test sets others with Device::Set.
struct DeviceInfo {
    std::string model = "Vorrel Virtual Phone";
    std::string operatingSystem = "Android OS 13 / API-33";
    std::string systemLanguage = "English"; // the language's English name, as the platform reports it
    std::string advertisingId = "00000000-0000-0000-0000-000000000000";
    std::string country = "US";
    std::string cultureName = "en-US"; // how the device writes numbers and dates (Culture::Device)
    int utcOffsetMinutes = 0;          // the device's local time minus UTC (DateTime::Now)
};

// The running engine's device facts.
class Device {
public:
    static const DeviceInfo& Info();
    // Replaces the facts; a culture that Culture does not know throws std::invalid_argument.
    static void Set(DeviceInfo info);
};

} // namespace engine
