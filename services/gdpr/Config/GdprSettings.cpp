#include "services/gdpr/Config/GdprSettings.h"

#include "engine/assets/JsonFields.h"

namespace Vantrel::GDPR::Logic::Config {
namespace {

void ReadAddress(const nlohmann::json& json, const char* name, std::string& address) {
    engine::ReadField(json, name, address);
    if (address.rfind("https://", 0) != 0) throw engine::DataError("", name, "expected an https:// address");
}

} // namespace

void from_json(const nlohmann::json& json, GdprSettings& settings) {
    ReadAddress(json, "termsOfUseLink", settings.termsOfUseLink);
    ReadAddress(json, "privacyPolicyLink", settings.privacyPolicyLink);
}

} // namespace Vantrel::GDPR::Logic::Config
