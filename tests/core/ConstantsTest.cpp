/*
 * The support mail link is built from the device description, the platform and a stored country
 * code, all of it global state that the test sets first. The text is checked in its escaped form,
 * where a space is %20 and a line break %0D%0A.
 */
#include <gtest/gtest.h>

#include "core/Constants.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"

TEST(Constants, TheMailLinkNamesTheDeviceWithSpacesEscaped) {
    engine::Engine eng;
    engine::DeviceInfo device;
    device.model = "Pixel 8 Pro";
    device.operatingSystem = "Android OS 14";
    device.advertisingId = "ad-1";
    engine::Device::Set(device);
    engine::Application::SetPlatform(engine::RuntimePlatform::ANDROID);

    const std::string mail = CodeBase::Constants::GetMail();
    // Searching backwards from position 0 can match just at the start, so this is a prefix check.
    EXPECT_EQ(mail.rfind("mailto:support@vorrel.example?subject=Vorrel%20Bath%20Battle&body=%0D%0A%0D%0A%0D%0A%0D%0A%20"
                         "Device:%20Pixel%208%20Pro,%20%0D%0A%20OS%20version:%20Android%20OS%2014,",
                         0),
              0u);
    EXPECT_EQ(mail.find(' '), std::string::npos);
    // With no country stored, the field stays empty between its label and the comma.
    EXPECT_NE(mail.find("Country:%20,%20%0D%0A%20adid:%20ad-1"), std::string::npos);

    engine::PlayerPrefs::SetString("country_code", "DE");
    // The platform decides the label of the same advertising ID: adid on Android, idfa on iOS.
    engine::Application::SetPlatform(engine::RuntimePlatform::IOS);
    EXPECT_NE(CodeBase::Constants::GetMail().find("Country:%20DE,%20%0D%0A%20idfa:%20ad-1"), std::string::npos);
}
