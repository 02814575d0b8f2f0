/*
 * Merges the properties common to all events with the caller's and delivers the result to two
 * SDKs. The public senders end in Send, which writes the values in two forms; an event whose
 * properties cannot be merged is logged and reaches neither SDK. SortCards stands apart and
 * touches no analytics state.
 */
#include "services/analytics/AnalyticsHelper.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Log.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/analytics/AnalyticsSettings.h"

namespace App::Analytics {

// Both SDKs are held by reference and must outlive this object; the settings are read only here.
AnalyticsHelper::AnalyticsHelper(sdk::AnalyticsSdk& amplitude, sdk::PublisherSdk& publisher,
                                 const AnalyticsSettings& settings)
    : amplitude(amplitude), _publisher(publisher) {
    // The address, logging and session tracking are set before Init, so they are in place when the
    // SDK starts.
    amplitude.SetServerUrl(settings.serverUrl);
    amplitude.SetLogging(true);
    amplitude.TrackSessionEvents(true);
    amplitude.Init(settings.apiKey);
}

void AnalyticsHelper::SendStartBattleEvent(const std::string& amplitudeEvent, AmplitudePlacementProperty prop,
                                           const App::DAO::BathData& data) {
    SendEvent(amplitudeEvent, {{engine::EnumName(AmplitudePlacement::placement), prop},
                               {engine::EnumName(AmplitudePlacement::bath_id), data.VorrelBathType}});
}

void AnalyticsHelper::SendStartBossBattleEvent(const std::string& amplitudeEvent, const App::DAO::BathData& data) {
    SendEvent(amplitudeEvent, {{engine::EnumName(AmplitudePlacement::bath_id), data.VorrelBathType}});
}

void AnalyticsHelper::SendEvent(const std::string& amplitudeEvent, const EventProperties& properties) {
    // The common properties go in first, so two from the caller make four, with session_count
    // leading.
    EventProperties all = CommonProperties();
    try {
        for (const auto& [key, value] : properties) all.Add(key, value);
    } catch (const std::invalid_argument& error) {
        // Only the merge is guarded: an exception thrown by Send passes on to the caller.
        engine::Log::Error("[Analytics] '" + amplitudeEvent + "' not sent: " + error.what());
        return;
    }
    Send(amplitudeEvent, all);
}

void AnalyticsHelper::SendEvent(const std::string& amplitudeEvent) { Send(amplitudeEvent, CommonProperties()); }

App::DAO::RecordList<App::Cards::BattleCardInfo>&
AnalyticsHelper::SortCards(App::DAO::RecordList<App::Cards::BattleCardInfo>& cardInfos) {
    // Kinds 2, 0, 2 become 0, 2, 2, the first 2 still ahead of the second. The comparison
    // dereferences its elements, so none may be null.
    std::stable_sort(cardInfos.begin(), cardInfos.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a->WeaponType) < static_cast<int>(b->WeaponType);
    });
    return cardInfos;
}

EventProperties AnalyticsHelper::CommonProperties() const {
    return {
        {engine::EnumName(AmplitudeCommonProperties::session_count), engine::Application::SessionCount()},
        {engine::EnumName(AmplitudeCommonProperties::day_count), static_cast<int32_t>(_timeSinceFirstPlay.Days() + 1)}};
}

void AnalyticsHelper::Send(const std::string& amplitudeEvent, const EventProperties& properties) {
    // Starting from object() makes an event without properties an empty object; a
    // default-constructed value would be null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    nlohmann::ordered_json texts = nlohmann::ordered_json::object();
    for (const auto& [key, value] : properties) {
        values[key] = value.ToJson();
        texts[key] = value.ToText();
    }
    // The analytics SDK comes first, so an exception from it keeps the event from the publisher
    // too.
    amplitude.LogEvent(amplitudeEvent, values);
    _publisher.Analytics().TrackEvent(amplitudeEvent, texts);
}

} // namespace App::Analytics
