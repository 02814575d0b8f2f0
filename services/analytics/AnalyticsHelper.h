#pragma once
#include <string>

#include "core/BattleCardInfo.h"
#include "core/RecordList.h"
#include "engine/text/TimeSpan.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "services/analytics/IAnalytics.h"

namespace sdk {
class PublisherSdk;
}

namespace App::Analytics {

struct AnalyticsSettings;

// Sends each event twice: to the analytics SDK with the values as they are, then to the publisher
// SDK's analytics bridge with every value as text. Nothing is stored, queued or retried; the
// SDKs' results are not looked at. Main thread only.
class AnalyticsHelper final : public IAnalytics {
public:
    // Starts the analytics SDK with the settings: server address, logging on, automatic session
    // events on, the API key. Stored preferences stay untouched. Events go to both the analytics
    // SDK and the publisher's.
    AnalyticsHelper(sdk::AnalyticsSdk& amplitude, sdk::PublisherSdk& publisher, const AnalyticsSettings& settings);

    void SendStartBattleEvent(const std::string& amplitudeEvent, AmplitudePlacementProperty prop,
                              const App::DAO::BathData& data) override;
    void SendStartBossBattleEvent(const std::string& amplitudeEvent, const App::DAO::BathData& data) override;
    void SendEvent(const std::string& amplitudeEvent, const EventProperties& properties) override;
    void SendEvent(const std::string& amplitudeEvent) override;

    // Sorts the deck in place by weapon kind number (kind 0 first; equal kinds keep their order)
    // and returns it.
    static App::DAO::RecordList<App::Cards::BattleCardInfo>&
    SortCards(App::DAO::RecordList<App::Cards::BattleCardInfo>& cardInfos);

private:
    // "session_count": the device's application sessions; "day_count": whole days since the first
    // play plus 1. The moment of first play is not known, so the span stays zero and every event
    // carries day 1.
    EventProperties CommonProperties() const;
    void Send(const std::string& amplitudeEvent, const EventProperties& properties);

    sdk::AnalyticsSdk& amplitude;
    sdk::PublisherSdk& _publisher;
    engine::TimeSpan _timeSinceFirstPlay{};
};

} // namespace App::Analytics
