/*
 * Builds one analytics event per Track call from the offer passed in and the state of the battle
 * at that moment. The constructor just keeps references and a pointer, so the values are read
 * afresh on each call and the objects behind them must outlive this one.
 */
#include "game/UI/HUD/QuickAds/QuickAdAnalytics.h"

#include <algorithm>
#include <string>

#include "game/BattleSession/Idle/BattleRunData.h"
#include "game/Core/Analytics/Abstractions/AnalyticsParameters.h"
#include "game/Core/Analytics/Abstractions/IAnalyticsProvider.h"
#include "game/Data/Idle/QuickAds/QuickAdVariant.h"
#include "game/IdleMonetization/Subscriptions/Core/INoAdsProvider.h"
#include "game/Levels/Level.h"
#include "game/Levels/Loading/IdleLevelDataHolder.h"
#include "game/QuickAds/QuickAdBattleRunData.h"
#include "game/QuickAds/QuickAdData.h"
#include "game/Utils/EnumExtensions.h"

namespace game {

QuickAdAnalytics::QuickAdAnalytics(IAnalyticsProvider& analytics, engine::Preferences& preferences,
                                   IdleLevelDataHolder& levelData, BattleRunData& battleRunData,
                                   QuickAdBattleRunData& quickAdData, INoAdsProvider* noAdsProvider)
    : _analytics(analytics),
      _preferences(preferences),
      _levelData(levelData),
      _battleRunData(battleRunData),
      _quickAdData(quickAdData),
      _noAdsProvider(noAdsProvider) {}

void QuickAdAnalytics::Track(const QuickAdData& data, std::string_view action) {
    AnalyticsParameters parameters;
    parameters.Add("BattleNumber", Level::BattleNumber(_preferences));
    parameters.Add("Mode", AnalyticsEnum{EnumExtensions::ToStringCached(_levelData.Mode)});
    // The wave is reported as at least 1: a current wave of 0 is sent as 1, a wave of 3 as 3.
    parameters.Add("Wave",
                   static_cast<std::int32_t>(std::max<std::uint32_t>(_battleRunData.CurrentWaveNumber(), 1)));
    parameters.Add("Action", std::string(action));
    parameters.Add("OfferID", data.QuickAdId);
    // An offer without a variant still sends this parameter, as an empty string.
    parameters.Add("OfferVariantID", data.Variant ? data.Variant->Id() : std::string());
    parameters.Add("AdNumber", _quickAdData.Count);
    // The provider may be null; that is reported as false, the same as a provider whose NoAds is
    // off.
    parameters.Add("NoAdsEnabled", _noAdsProvider && _noAdsProvider->NoAds());
    _analytics.TrackEvent(EventName, parameters, AnalyticsNetworkType::DefaultNetworks);
}

}  // namespace game
