#include "services/gdpr/Constants/GdprConstants.h"

#include "engine/assets/Settings.h"
#include "engine/text/Format.h"
#include "services/gdpr/Config/GdprSettings.h"

namespace Vantrel::GDPR::Logic::Constants {
namespace {

// GdprConstants is a static class of the consent library, so it reads its record itself.
const Config::GdprSettings& Settings() { return engine::Settings::Load<Config::GdprSettings>(); }

} // namespace

const std::string& GdprConstants::GDPR_VERSION() {
    static const std::string version =
        engine::Format("GDPR:{0}.{1}.{2}", _globalVersionIndex, _globalMajorIndex, _globalMinorIndex);
    return version;
}

const std::string& GdprConstants::TermsOfUseLink() { return Settings().termsOfUseLink; }

const std::string& GdprConstants::PrivacyPolicyLink() { return Settings().privacyPolicyLink; }

} // namespace Vantrel::GDPR::Logic::Constants
