#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/di/TypeList.h"

namespace game {

class AnalyticsSdk;
class IPreferencesProvider;
class PlatformStandInsConfig;
class TenjinSettings;

// Starts the attribution SDK once the ad mediation has initialised, and takes in its attribution answer
// once per installation. Main thread only.
class TenjinProvider {
public:
    using Dependencies = engine::TypeList<const TenjinSettings&, const PlatformStandInsConfig&,
                                          IPreferencesProvider&, AnalyticsSdk&>;
    using AttributionInfo = std::map<std::string, std::string>;
    static constexpr std::string_view FirstOpenCompleteKey = "TenjinFirstOpenComplete";
    static constexpr std::string_view OrganicUserKey = "OrganicUser";

    TenjinProvider(const TenjinSettings& settings, const PlatformStandInsConfig& standIns,
                   IPreferencesProvider& preferences, AnalyticsSdk& sdk);

    // Connects the SDK, calls the OnInitialized subscribers once and, when the settings ask for it and
    // no answer was taken in before, requests the attribution information. Once per provider; a second
    // call does nothing.
    void InitTenjin();

    // Subscribers called once, when the SDK has been initialised.
    void OnInitialized(std::function<void()> subscriber) { _onInitialized.push_back(std::move(subscriber)); }
    void OnAttributionInfoRecieved(std::function<void(const AttributionInfo&)> subscriber) {
        _onAttributionInfoRecieved.push_back(std::move(subscriber));
    }
    bool IsInitialized() const { return _initialized; }
    bool IsAttributionInfoRecieved() const { return _isAttributionInfoRecieved; }

private:
    void OnAttribution(AttributionInfo info);

    const TenjinSettings& _settings;
    const PlatformStandInsConfig& _standIns;
    IPreferencesProvider& _preferences;
    AnalyticsSdk& _sdk;
    std::vector<std::function<void()>> _onInitialized;
    std::vector<std::function<void(const AttributionInfo&)>> _onAttributionInfoRecieved;
    bool _initialized = false;
    bool _isAttributionInfoRecieved = false;
};

}  // namespace game
