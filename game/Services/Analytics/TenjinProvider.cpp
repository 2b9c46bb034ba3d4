/*
 * Starts the attribution client once, tells those waiting for it, and reports where the install
 * came from. InitTenjin passes the configured attribution to OnAttribution unless an earlier run
 * has stored the completion key. OnAttribution logs the data, sends it to the analytics SDK,
 * stores the key and then calls its own subscribers.
 */
#include "game/Services/Analytics/TenjinProvider.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "game/Core/App/Preferences/IPreferencesProvider.h"
#include "game/Core/App/StandIns/PlatformStandInsConfig.h"
#include "game/Services/Analytics/AnalyticsNetworks/FirebaseAnalyticsNetwork.h"
#include "game/Services/Analytics/AnalyticsProviders/AnalyticsSdk.h"
#include "game/Services/Analytics/TenjinSettings.h"

namespace game {

TenjinProvider::TenjinProvider(const TenjinSettings& settings, const PlatformStandInsConfig& standIns,
                               IPreferencesProvider& preferences, AnalyticsSdk& sdk)
    : _settings(settings), _standIns(standIns), _preferences(preferences), _sdk(sdk) {}

void TenjinProvider::InitTenjin() {
    if (_initialized) return;
    // Set before the subscribers run, so a subscriber that calls InitTenjin again returns at once.
    _initialized = true;
    // The stand-in SDK takes the key and the store type and connects at once; consent is opted in,
    // or left to the consent platform (which the stand-in answers with an opt-in) for a children's app.
    if (_settings.childrenTargetAudience) engine::Log::Debug("[Tenjin] :: Consent status True.");
    engine::Log::Debug("[Tenjin] :: Initialized.");
    // The list is moved out first, so a callback that adds a subscriber does not change the vector
    // being looped over.
    std::vector<std::function<void()>> subscribers = std::move(_onInitialized);
    _onInitialized.clear();
    for (auto& subscriber : subscribers) subscriber();
    // Only the key's presence counts, not its value.
    if (!_settings.sendAttributionInfo || _preferences.Exists(FirstOpenCompleteKey)) return;
    try {
        OnAttribution(_standIns.Attribution);
    } catch (const std::exception&) {
        engine::Log::Error("[Tenjin] :: Problem with connection!");
    }
}

void TenjinProvider::OnAttribution(AttributionInfo info) {
    // Removed first, so the advertising id reaches neither the log, the events nor the
    // subscribers. The parameter is a copy, so the configuration keeps its entry.
    info.erase("advertising_id");
    const auto network = info.find("ad_network");
    const bool organic = network != info.end() && network->second == "organic";
    // Without an ad_network entry the user's origin is unknown: no preference is written and the
    // second event is not sent.
    if (network != info.end()) _preferences.Write<int>(OrganicUserKey, organic ? 1 : 0);
    std::vector<AnalyticsSdkParameter> parameters;
    for (const auto& [key, value] : info) {
        engine::Log::Debug(key + " " + value);
        parameters.emplace_back(key, value);
    }
    const std::string_view firebase = FirebaseAnalyticsNetwork::NetworkName;
    _sdk.LogEvent(firebase, "TenjinAttributionInfo", parameters);
    if (network != info.end())
        _sdk.LogEvent(firebase, organic ? "OrganicUser" : "NotOrganicUser",
                      {{"ad_network", network->second}});
    // Stored after the events, so an exception while sending leaves the key unset and a later run
    // tries again.
    _preferences.Write<int>(FirstOpenCompleteKey, 1);
    _isAttributionInfoRecieved = true;
    for (auto& subscriber : _onAttributionInfoRecieved) subscriber(info);
}

}  // namespace game
