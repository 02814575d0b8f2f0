#include "services/gdpr/Config/GdprSettings.h"

#include "engine/assets/JsonFields.h"

namespace Vantrel::GDPR::Logic::Config {
namespace {

void ExpectAddress(const char* name, const std::string& address) {
    // Searching backwards from position 0 can match only at the start; the test is case-sensitive
    // and an empty address fails.
    if (address.rfind("https://", 0) != 0) throw engine::DataError("", name, "expected an https:// address");
}

} // namespace

void GdprSettings::Validate() const {
    ExpectAddress("termsOfUseLink", termsOfUseLink);
    ExpectAddress("privacyPolicyLink", privacyPolicyLink);
}

} // namespace Vantrel::GDPR::Logic::Config
