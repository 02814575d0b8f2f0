#pragma once
#include <string>

#include "core/BathData.h"
#include "core/IService.h"
#include "services/analytics/AmplitudeProperties.h"
#include "services/analytics/EventProperties.h"

namespace App::Analytics {

// The game's one analytics sink. Every event carries the common properties "session_count" and
// "day_count" first, then the sender's in the sender's order.
class IAnalytics : public CodeBase::Infrastructure::IService {
public:
    // With "placement" = prop and "bath_id" = the bath's kind.
    virtual void SendStartBattleEvent(const std::string& amplitudeEvent, AmplitudePlacementProperty prop,
                                      const App::DAO::BathData& data) = 0;
    // With "bath_id" = the bath's kind.
    virtual void SendStartBossBattleEvent(const std::string& amplitudeEvent, const App::DAO::BathData& data) = 0;
    // A sender's key equal to a common one fails that event: it is logged as an error and sent nowhere.
    virtual void SendEvent(const std::string& amplitudeEvent, const EventProperties& properties) = 0;
    virtual void SendEvent(const std::string& amplitudeEvent) = 0;
};

} // namespace App::Analytics
