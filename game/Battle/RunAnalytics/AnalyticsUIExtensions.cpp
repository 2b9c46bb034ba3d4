/*
 * Builds the parameter maps that battle events share and sends the events that several screens
 * have in common. The Get methods read the battle's services from the container and pass plain
 * values to static builders such as StatParams and SkillBuild, which touch no service themselves.
 * Stat levels travel in arrays ordered as StatTable, so the code that fills them and the code that
 * reads them must agree on that order. The Track methods hand a map to the analytics provider
 * together with the network it is meant for.
 */
#include "game/Battle/RunAnalytics/AnalyticsUIExtensions.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/platform/Preferences.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/ParamAvailability/ParamAvailabilityResolver.h"
#include "game/Battle/Player/IdleStatUtil.h"
#include "game/Battle/QuickAds/IQuickAdGrants.h"
#include "game/Battle/QuickAds/QuickAdData.h"
#include "game/Battle/Run/LevelScenarios/IdleLevelScenario.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Idle/QuickAds/QuickAdVariant.h"
#include "game/Data/Idle/WaveLocksHUDConfig.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/INoAdsProvider.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "game/Utils/EnumExtensions.h"

namespace game {
namespace {

// The closing dot belongs to the match, so an id that merely starts with the same word keeps its
// text.
constexpr std::string_view PublisherPrefix = "pelicanforge.";

// The skill build's label of each stat of the stat table, in its order; the lab's speed goes last.
constexpr std::array<std::pair<ParamType, std::string_view>, 8> SkillBuildLabels{{
    {ParamType::Damage, "dmg_"},
    {ParamType::AttackSpeed, ",as_"},
    {ParamType::MaxHealth, ",hp_"},
    {ParamType::CriticalHitMultiplier, ",critmulti_"},
    {ParamType::CriticalHitChance, ",critchance_"},
    {ParamType::ExperienceModifier, ",exp_"},
    {ParamType::CoinModifier, ",gold_"},
    {ParamType::HealthChangeCount, ",regen_"},
}};

// Position of a stat in StatTable, which is also its index in a levels array. A type outside the
// table gives 9, one past the end of such an array, so callers may pass only types from the table.
std::size_t StatIndex(ParamType type) {
    const auto* found =
        std::find(AnalyticsUIExtensions::StatTable.begin(), AnalyticsUIExtensions::StatTable.end(), type);
    return static_cast<std::size_t>(found - AnalyticsUIExtensions::StatTable.begin());
}

// Returns the count of the first entry for the slot; a slot with no entry counts as 0 uses.
std::int32_t SkillUses(const BattleRunData& run, EquipType slot) {
    for (const auto& [used, count] : run.SkillUsageCumulative) {
        if (used == slot) return count;
    }
    return 0;
}

}  // namespace

AnalyticsUIExtensions::AnalyticsUIExtensions(IAnalyticsProvider& analyticsProvider,
                                             ILevelPassStatistic& levelPassStatistic,
                                             engine::Container& resolver)
    : _analyticsProvider(analyticsProvider), _levelPassStatistic(levelPassStatistic), _resolver(resolver) {}

std::string_view AnalyticsUIExtensions::StatName(ParamType type) {
    switch (type) {
        case ParamType::LevelScrollingSpeed:
            return "ScrollingSpeed";
        case ParamType::Damage:
            return "DPS";
        case ParamType::AttackSpeed:
            return "AttackSpeed";
        case ParamType::MaxHealth:
            return "Hp";
        case ParamType::HealthChangeCount:
            return "Regen";
        case ParamType::CriticalHitMultiplier:
            return "CritMultiplier";
        case ParamType::CriticalHitChance:
            return "CritChance";
        case ParamType::ExperienceModifier:
            return "XpBonus";
        case ParamType::CoinModifier:
            return "CoinBonus";
        default:
            // StatParams appends "Level" to this name, so a stat added to StatTable without a case
            // here would be sent under the bare key "Level".
            return {};
    }
}

AnalyticsParameters AnalyticsUIExtensions::BaseParams(std::int32_t battleNumber, LevelMode mode,
                                                      std::int32_t wave) {
    AnalyticsParameters parameters;
    parameters.Add("BattleNumber", battleNumber);
    parameters.Add("Mode", AnalyticsEnum{EnumExtensions::ToStringCached(mode)});
    // Written as given: callers pass the one-based number, as CurrentWave returns it.
    parameters.Add("Wave", wave);
    return parameters;
}

// Works from its arguments alone. A stat the mode does not allow leaves no key at all, while one
// that is allowed but not offered is sent as -1. MaxHealth offered at level 12 gives "HpLevel" 12,
// and the same stat while locked gives "HpLevel" -1.
AnalyticsParameters AnalyticsUIExtensions::StatParams(std::int32_t battleNumber, LevelMode mode,
                                                      std::int32_t runsCount, std::int32_t wave,
                                                      const std::vector<StatEntry>& stats,
                                                      std::int32_t damageMultiplierLevel) {
    AnalyticsParameters parameters;
    parameters.Add("BattleNumber", battleNumber);
    parameters.Add("Mode", AnalyticsEnum{EnumExtensions::ToStringCached(mode)});
    parameters.Add("core_id", runsCount);
    parameters.Add("Wave", wave);
    for (const StatEntry& stat : stats) {
        if (!stat.Allowed) continue;
        // Damage has its own key here, "DamageLevel", because StatName calls it "DPS".
        std::string key =
            stat.Type == ParamType::Damage ? std::string("Damage") : std::string(StatName(stat.Type));
        parameters.Add(key + "Level", stat.Offered ? stat.Level : -1);
    }
    parameters.Add("DamageMultiplierLevel", damageMultiplierLevel);
    return parameters;
}

std::string AnalyticsUIExtensions::SkillBuild(const std::array<std::int32_t, 9>& levels,
                                              std::int32_t damageMultiplierLevel, bool includeLabLvl) {
    std::string build;
    // Each label after the first carries its own leading comma, so the damage entry has to stay
    // first. Levels are looked up by type because the two orders differ: HealthChangeCount is at
    // index 4 of `levels` but is written last of these eight. With 10 at index 1 and 4 at index 2
    // the text begins "dmg_10,as_4".
    for (const auto& [type, label] : SkillBuildLabels) {
        build += label;
        build += std::to_string(levels[StatIndex(type)]);
    }
    build += ",dmgmulti_" + std::to_string(damageMultiplierLevel);
    if (includeLabLvl)
        build += ",slow_lab_lvl_" + std::to_string(levels[StatIndex(ParamType::LevelScrollingSpeed)]);
    return build;
}

// Walks the lock pairs in order and lets the first one whose booster modifies the stat decide;
// later pairs for the same stat are not looked at.
bool AnalyticsUIExtensions::IsStatUnlocked(const WaveLocksHUDConfig& config, ILocksResolver& locks,
                                           ParamType type) {
    for (const LockPair& pair : config.LocksAndBoostersData) {
        const ParamModificatorBoosterData* booster = pair.BoosterData.Get();
        // A pair without booster data is passed over and the search goes on.
        if (booster == nullptr || booster->parameterType != type) continue;
        return !pair.Lock || locks.IsUnlocked(pair.Lock.get());
    }
    // No pair concerns this stat, so nothing locks it.
    return true;
}

// One-based number of the wave being played: global index 0 gives 1. It also gives 1 when there is
// no level, when the level runs another kind of scenario, or when the scenario has no current
// wave, so callers always get a number to send.
std::int32_t AnalyticsUIExtensions::CurrentWave() {
    Level* level = _resolver.TryResolve<Level>();
    auto* scenario = level ? dynamic_cast<IdleLevelScenario*>(level->LevelScenario()) : nullptr;
    if (scenario == nullptr) return 1;
    const std::optional<WaveProgressEntry> wave = scenario->CurrentWave();
    return wave ? wave->GlobalIndex + 1 : 1;
}

// The battle number comes from the preferences, where BattleRunAnalytics raises it at the start of
// a run; maps built after that carry the running battle's number.
AnalyticsParameters AnalyticsUIExtensions::GetBaseParams() {
    return BaseParams(Level::BattleNumber(_resolver.Resolve<engine::Preferences>()),
                      _resolver.Resolve<IdleLevelDataHolder>().Mode, CurrentWave());
}

void AnalyticsUIExtensions::TrackQuickAdAnalytics(const QuickAdData& data, std::string_view action) {
    // An offer without a variant is still reported, with an empty variant id.
    const std::string variantId = data.Variant ? data.Variant->Id() : std::string();
    // The grants and the no-ads provider are optional: without them the event says 0 ads and
    // false. The services behind GetBaseParams are resolved as required ones.
    const IQuickAdGrants* grants = _resolver.TryResolve<IQuickAdGrants>();
    const INoAdsProvider* noAds = _resolver.TryResolve<INoAdsProvider>();
    _analyticsProvider.TrackEvent("QuickTimeAd",
                                  QuickAdParams(GetBaseParams(), action, data.QuickAdId, variantId,
                                                grants ? grants->Count() : 0, noAds && noAds->NoAds()),
                                  AnalyticsNetworkType::DefaultNetworks);
}

// Takes the base map by value and returns it extended, so the caller's own map stays as it was
// unless it is moved in.
AnalyticsParameters AnalyticsUIExtensions::QuickAdParams(AnalyticsParameters base, std::string_view action,
                                                         std::string_view offerId, std::string_view variantId,
                                                         std::int32_t adNumber, bool noAds) {
    base.Add("Action", std::string(action));
    base.Add("OfferID", std::string(offerId));
    base.Add("OfferVariantID", std::string(variantId));
    base.Add("AdNumber", adNumber);
    base.Add("NoAdsEnabled", noAds);
    return base;
}

// Gathers one entry per stat of StatTable, in table order, and leaves the choice of keys and the
// -1 for stats not on offer to StatParams.
AnalyticsParameters AnalyticsUIExtensions::GetStatParams() {
    auto& availability = _resolver.Resolve<ParamAvailabilityResolver>();
    auto& statUtil = _resolver.Resolve<IdleStatUtil>();
    auto& config = _resolver.Resolve<WaveLocksHUDConfig>();
    auto& locks = _resolver.Resolve<ILocksResolver>();
    std::vector<StatEntry> stats;
    stats.reserve(StatTable.size());
    for (ParamType type : StatTable) {
        StatEntry& stat = stats.emplace_back(StatEntry{type});
        stat.Allowed = availability.AllowParam(type);
        // The entry stays in the list with Allowed false, and StatParams drops it.
        if (!stat.Allowed) continue;
        // A stat is on offer when its lock pair is open and the run also lets it be upgraded;
        // failing either one reports it as -1.
        stat.Offered = IsStatUnlocked(config, locks, type) && availability.IsParamAvailableForUpgrade(type);
        // Otherwise Level keeps its 0, which is not sent, since StatParams looks at Offered first.
        if (stat.Offered) stat.Level = statUtil.GetAnalyticsLevel(type);
    }
    const ParamModificatorBoosterData* multiplier =
        _resolver.Resolve<IdleParamsConfig>().DamageMultiplier.Get();
    // Needed for the call below; its value is not read afterwards.
    const Lock* lock = nullptr;
    const std::int32_t multiplierLevel =
        availability.IsLocked(multiplier, false, lock) ? -1 : statUtil.GetAnalyticsLevel(multiplier);
    return StatParams(Level::BattleNumber(_resolver.Resolve<engine::Preferences>()),
                      _resolver.Resolve<IdleLevelDataHolder>().Mode,
                      _resolver.Resolve<IRunsStatistic>().GetRunsCount(), CurrentWave(), stats,
                      multiplierLevel);
}

// Reads the level of every stat in the table without asking whether the mode allows it or whether
// it is unlocked, unlike GetStatParams. The text from SkillBuild therefore has the same labels in
// each run, apart from the lab part.
AnalyticsParameters AnalyticsUIExtensions::GetRunParameters(bool includeLabLvl) {
    auto& statUtil = _resolver.Resolve<IdleStatUtil>();
    std::array<std::int32_t, 9> levels{};
    // Filled in StatTable order, which SkillBuild relies on when it looks levels up through
    // StatIndex.
    for (std::size_t i = 0; i < StatTable.size(); ++i) levels[i] = statUtil.GetAnalyticsLevel(StatTable[i]);
    const std::int32_t multiplierLevel =
        statUtil.GetAnalyticsLevel(_resolver.Resolve<IdleParamsConfig>().DamageMultiplier.Get());
    const auto& run = _resolver.Resolve<BattleRunData>();
    std::int32_t gadgets = 0;
    for (EquipType slot : {EquipType::Gadget1, EquipType::Gadget2, EquipType::Gadget3, EquipType::Gadget4})
        gadgets += SkillUses(run, slot);
    AnalyticsParameters parameters;
    parameters.Add("skill_build", SkillBuild(levels, multiplierLevel, includeLabLvl));
    parameters.Add("gamepad_usage", SkillUses(run, EquipType::PartGamepad));
    parameters.Add("gadget_usage", gadgets);
    return parameters;
}

// Drops the prefix wherever it occurs, not just at the front: with P for the prefix, "PaPb"
// becomes "ab". An id without it comes back unchanged, and an empty id stays empty.
std::string AnalyticsUIExtensions::WithoutPublisherPrefix(std::string_view productId) {
    std::string result;
    result.reserve(productId.size());
    // Each pass removes the prefix or one character, so the loop ends. After a removal the same
    // spot is tested again, so two prefixes in a row both go.
    while (!productId.empty()) {
        if (productId.starts_with(PublisherPrefix)) {
            productId.remove_prefix(PublisherPrefix.size());
            continue;
        }
        result += productId.front();
        productId.remove_prefix(1);
    }
    return result;
}

void AnalyticsUIExtensions::TrackWindowOpened(std::string_view windowName) {
    _analyticsProvider.TrackEvent("WindowOpened", {{"WindowName", std::string(windowName)}},
                                  AnalyticsNetworkType::Tenjin);
}

// Sends the caller's map as it is; the base parameters are not added here.
void AnalyticsUIExtensions::TrackEvent(std::string_view name, const AnalyticsParameters& parameters) {
    _analyticsProvider.TrackEvent(name, parameters, AnalyticsNetworkType::Tenjin);
}

// The pop-up's name is derived from the product id: the prefix followed by "starter" gives
// "starter_popup".
void AnalyticsUIExtensions::TrackPurchasePopUp(std::string_view purchaseInAppId) {
    _analyticsProvider.TrackEvent("popup_purchase_offer",
                                  {{"popup_name", WithoutPublisherPrefix(purchaseInAppId) + "_popup"}},
                                  AnalyticsNetworkType::Firebase);
}

void AnalyticsUIExtensions::TrackPurchaseSourceEvent(std::string_view productInAppId,
                                                     const std::optional<std::string>& purchaseSource) {
    // An absent source stops the event, but an empty string counts as a source and is sent.
    if (!purchaseSource) {
        engine::Log::Error("Could not log purchase source");
        return;
    }
    // The wave figure is the main mode's wave count less one, whatever mode is being played; a
    // count of 8 is sent as 7.
    _analyticsProvider.TrackEvent("purchase_source",
                                  {{"product", WithoutPublisherPrefix(productInAppId)},
                                   {"source", *purchaseSource},
                                   {"max_wave", _levelPassStatistic.WavesCount(LevelMode::Main) - 1}},
                                  AnalyticsNetworkType::Firebase);
}

// Counts of 2, 1 and 0 give "common_2,uncommon_1,rare_0"; zero counts are written out too, so the
// three parts are always present.
std::string AnalyticsUIExtensions::GetCardRarityString(int common, int uncommon, int rare) {
    return "common_" + std::to_string(common) + ",uncommon_" + std::to_string(uncommon) + ",rare_" +
           std::to_string(rare);
}

}  // namespace game
