#pragma once

#include <string_view>

#include "engine/di/TypeList.h"

namespace engine {
class Preferences;
}

namespace game {

class BattleRunData;
class IAnalyticsProvider;
class INoAdsProvider;
class IdleLevelDataHolder;
struct QuickAdBattleRunData;
struct QuickAdData;

// The quick-ad analytics event "QuickTimeAd": what happened to an offer ("showed", "opened", "started",
// "closed") with the battle, the wave and the offer. One per battle scene.
class QuickAdAnalytics {
public:
    static constexpr std::string_view EventName = "QuickTimeAd";
    using Dependencies = engine::TypeList<IAnalyticsProvider&, engine::Preferences&, IdleLevelDataHolder&,
                                          BattleRunData&, QuickAdBattleRunData&, INoAdsProvider*>;
    QuickAdAnalytics(IAnalyticsProvider& analytics, engine::Preferences& preferences,
                     IdleLevelDataHolder& levelData, BattleRunData& battleRunData,
                     QuickAdBattleRunData& quickAdData, INoAdsProvider* noAdsProvider);

    void Track(const QuickAdData& data, std::string_view action);

private:
    IAnalyticsProvider& _analytics;
    engine::Preferences& _preferences;
    IdleLevelDataHolder& _levelData;
    BattleRunData& _battleRunData;
    QuickAdBattleRunData& _quickAdData;
    INoAdsProvider* _noAdsProvider;
};

}  // namespace game
