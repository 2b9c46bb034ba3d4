#pragma once

#include <string_view>

#include "engine/di/TypeList.h"

namespace game {

class BattleRunData;
class IAnalyticsProvider;
class INoAdsProvider;
class IRunsStatistic;
class IdleLevelDataHolder;
struct QuickAdBattleRunData;
struct QuickAdData;

// The quick-ad analytics event "QuickTimeAd": what happened to an offer ("showed", "opened", "started",
// "closed") with the battle, the wave and the offer. One per battle scene.
class QuickAdAnalytics {
public:
    static constexpr std::string_view EventName = "QuickTimeAd";
    using Dependencies = engine::TypeList<IAnalyticsProvider&, IRunsStatistic&, IdleLevelDataHolder&,
                                          BattleRunData&, QuickAdBattleRunData&, INoAdsProvider*>;
    QuickAdAnalytics(IAnalyticsProvider& analytics, IRunsStatistic& runsStatistic,
                     IdleLevelDataHolder& levelData, BattleRunData& battleRunData,
                     QuickAdBattleRunData& quickAdData, INoAdsProvider* noAdsProvider);

    void Track(const QuickAdData& data, std::string_view action);

private:
    IAnalyticsProvider& _analytics;
    IRunsStatistic& _runsStatistic;
    IdleLevelDataHolder& _levelData;
    BattleRunData& _battleRunData;
    QuickAdBattleRunData& _quickAdData;
    INoAdsProvider* _noAdsProvider;
};

}  // namespace game
