/*
 * Gives static access to the publisher SDK's settings, reading the record through the engine on
 * each call, and to the current language code.
 */
#include "services/zelto/ZeltoConsts.h"

#include "engine/assets/Settings.h"
#include "sdk/localization/LocalizationManager.h"
#include "services/zelto/ZeltoSettings.h"

namespace GameServices::Zelto {
namespace {

// ZeltoConsts is a static class of the SDK's settings, so it reads its record itself.
const ZeltoSettings& Settings() { return engine::Settings::Load<ZeltoSettings>(); }

} // namespace

const std::string& ZeltoConsts::APP_ID() { return Settings().appId; }
// The same id as APP_ID, as a number. std::stoll throws if the text does not begin with a number
// or the value does not fit.
int64_t ZeltoConsts::app_ip() { return std::stoll(Settings().appId); }
const std::string& ZeltoConsts::CLIENT_SECRET() { return Settings().clientSecret; }
const std::string& ZeltoConsts::APPS_FLYER_DEVKEY() { return Settings().appsFlyerDevKey; }
const std::string& ZeltoConsts::APPLE_APP_ID() { return Settings().appleAppId; }
const std::string& ZeltoConsts::WEB_CLIENT_ID() { return Settings().webClientId; }
const std::string& ZeltoConsts::SERVICE_STORE_PATH() { return Settings().serviceStorePath; }
// Asked anew on each call and returned by value, so it follows a language change.
std::string ZeltoConsts::LANGUAGE_CODE() { return sdk::LocalizationManager::CurrentLanguageCode(); }

} // namespace GameServices::Zelto
