/*
 * Passes tracked events, their parameters still unconverted, to AnalyticsSdk, which writes them
 * into the same file as sent ones.
 */
#include "game/Services/Analytics/AnalyticsNetworks/TenjinAnalyticsNetwork.h"

#include "game/Services/Analytics/AnalyticsProviders/AnalyticsSdk.h"

namespace game {

void TenjinAnalyticsNetwork::TrackEvent(std::string_view key, const AnalyticsParameters& parameters) {
    _sdk.RecordDiscarded(NetworkName, key, parameters);
}

}  // namespace game
