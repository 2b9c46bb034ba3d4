#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IPurchaseSourceTracker.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Data/LevelMode.h"

namespace engine {
class Container;
}

namespace game {

class IAnalyticsProvider;
class ILevelPassStatistic;
class ILocksResolver;
class WaveLocksHUDConfig;
struct QuickAdData;

// The analytics events that screens share (window openings, the purchase pop-ups and the purchase
// sources) and the parameter maps that battle events share. One per scene scope; the battle builders
// resolve the battle's services from the scope at each call, so they work only in a battle scope.
class AnalyticsUIExtensions : public IPurchaseSourceTracker {
public:
    using Dependencies = engine::TypeList<IAnalyticsProvider&, ILevelPassStatistic&, engine::Container&>;

    AnalyticsUIExtensions(IAnalyticsProvider& analyticsProvider, ILevelPassStatistic& levelPassStatistic,
                          engine::Container& resolver);

    // What the stat parameters report of one stat: whether the mode has it at all, and whether it is
    // unlocked and on offer in this run with its level.
    struct StatEntry {
        ParamType Type{};
        bool Allowed = false;
        bool Offered = false;
        std::int32_t Level = 0;
    };
    // The stats of the stat parameters, in their order.
    static constexpr std::array<ParamType, 9> StatTable{
        ParamType::LevelScrollingSpeed, ParamType::Damage,
        ParamType::AttackSpeed,         ParamType::MaxHealth,
        ParamType::HealthChangeCount,   ParamType::CriticalHitMultiplier,
        ParamType::CriticalHitChance,   ParamType::ExperienceModifier,
        ParamType::CoinModifier};
    // The stat's name in the parameters ("DPS" for damage); empty for a type outside the table.
    static std::string_view StatName(ParamType type);

    // "BattleNumber", "Mode", "Wave".
    AnalyticsParameters GetBaseParams();
    // The base parameters with "core_id" (runs started) after the mode, one "<name>Level" per stat the
    // mode allows (-1 when locked or not on offer; damage as "DamageLevel") and "DamageMultiplierLevel".
    AnalyticsParameters GetStatParams();
    // "skill_build" (the stat levels after their labels), "gamepad_usage", "gadget_usage".
    AnalyticsParameters GetRunParameters(bool includeLabLvl);

    // The parameters of GetBaseParams.
    static AnalyticsParameters BaseParams(std::int32_t battleNumber, LevelMode mode, std::int32_t wave);
    // GetStatParams' map from what it read of the battle; `damageMultiplierLevel` -1 when it is locked.
    static AnalyticsParameters StatParams(std::int32_t battleNumber, LevelMode mode, std::int32_t runsCount,
                                          std::int32_t wave, const std::vector<StatEntry>& stats,
                                          std::int32_t damageMultiplierLevel);
    // "dmg_{level},as_{level},...": `levels` in the order of StatTable, the lab part only when asked.
    static std::string SkillBuild(const std::array<std::int32_t, 9>& levels,
                                  std::int32_t damageMultiplierLevel, bool includeLabLvl);
    // The first lock pair whose upgrade modifies `type` has no lock or an open one, or there is none.
    static bool IsStatUnlocked(const WaveLocksHUDConfig& config, ILocksResolver& locks, ParamType type);

    void TrackWindowOpened(std::string_view windowName);
    void TrackWindowClosed(std::string_view) {}
    void TrackEvent(std::string_view name, const AnalyticsParameters& parameters);
    // "QuickTimeAd" of an offer to the default networks: the base parameters, then "Action" ("showed",
    // "opened", "started", "closed"), "OfferID" (the offer's id), "OfferVariantID" (its variant's, empty
    // without one), "AdNumber" (the offers shown in this run) and "NoAdsEnabled". Battle scope only.
    void TrackQuickAdAnalytics(const QuickAdData& data, std::string_view action);
    // The parameters of TrackQuickAdAnalytics after the base ones.
    static AnalyticsParameters QuickAdParams(AnalyticsParameters base, std::string_view action,
                                             std::string_view offerId, std::string_view variantId,
                                             std::int32_t adNumber, bool noAds);
    // `purchaseInAppId`: the store product id.
    void TrackPurchasePopUp(std::string_view purchaseInAppId) override;
    // `productInAppId`: the store product id of the real-money payment. Without a source nothing is
    // sent and an error is logged.
    void TrackPurchaseSourceEvent(std::string_view productInAppId,
                                  const std::optional<std::string>& purchaseSource) override;
    // "common_{common},uncommon_{uncommon},rare_{rare}" of the run's applied effect cards.
    static std::string GetCardRarityString(int common, int uncommon, int rare);

    // The store product id without the publisher's prefix.
    static std::string WithoutPublisherPrefix(std::string_view productId);

private:
    std::int32_t CurrentWave();

    IAnalyticsProvider& _analyticsProvider;
    ILevelPassStatistic& _levelPassStatistic;
    engine::Container& _resolver;
};

}  // namespace game
