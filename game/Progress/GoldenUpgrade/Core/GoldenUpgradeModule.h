#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Data/Booster/BoosterEffectEvents.h"
#include "game/Data/Booster/EffectsProviders/IPlayerEffectsProvider.h"
#include "game/Progress/GoldenUpgrade/Core/GoldenUpgradeState.h"
#include "game/Progress/GoldenUpgrade/Core/IGoldenUpgradeModule.h"
#include "game/Progress/GoldenUpgrade/Data/GoldenUpgradeBoostersConfig.h"
#include "game/Progress/GoldenUpgrade/Data/GoldenUpgradeProgressionConfig.h"
#include "game/Progress/GoldenUpgrade/Data/GoldenUpgradeResult.h"
#include "game/Progress/StatChange/FeatureChangeEvent.h"
#include "game/Progress/StatChange/StatChangeEvents.h"
#include "game/Utils/Event.h"

namespace game {

class GameResourcesModule;
class IAnalyticsProvider;
class IDefinitionsProvider;
class ILevelPassStatistic;
class ILocksResolver;

// The golden levels' bar: the previous, current and next level and whether the next is the last.
struct GoldenUpgradeLevels {
    std::optional<std::int32_t> Previous;
    std::int32_t Current = 0;
    std::optional<std::int32_t> Next;
    bool NextIsMax = false;

    friend bool operator==(const GoldenUpgradeLevels&, const GoldenUpgradeLevels&) = default;
};

// The golden upgrade: four stats bought level by level for coins up to the golden level's cap, and a
// golden level-up that resets them and raises a multiplier over everything bought before. Each stat's
// value is the stack count of its effect on the player character. Main thread only.
class GoldenUpgradeModule final : public MetaModuleBase<GoldenUpgradeState>,
                                  public IGoldenUpgradeModule,
                                  public IPlayerEffectsProvider {
public:
    using Interfaces = engine::TypeList<IModule, IGoldenUpgradeModule, IPlayerEffectsProvider>;
    using Dependencies =
        engine::TypeList<LazyState<GoldenUpgradeState>&, IDefinitionsProvider&, ILevelPassStatistic&,
                         GameResourcesModule&, ILocksResolver&, IAnalyticsProvider&,
                         engine::IPublisher<ApplyBoosterEffectEvent>&, engine::IPublisher<BeforeStatChanged>&,
                         engine::IPublisher<AfterStatChanged>&, engine::IPublisher<FeatureChangeEvent>&>;

    GoldenUpgradeModule(LazyState<GoldenUpgradeState>& state, IDefinitionsProvider& definitions,
                        ILevelPassStatistic& levelPass, GameResourcesModule& wallet, ILocksResolver& locks,
                        IAnalyticsProvider& analytics,
                        engine::IPublisher<ApplyBoosterEffectEvent>& applyBoosterEffect,
                        engine::IPublisher<BeforeStatChanged>& beforeStatChanged,
                        engine::IPublisher<AfterStatChanged>& afterStatChanged,
                        engine::IPublisher<FeatureChangeEvent>& featureChanged);

    GoldenUpgradeState& State() override;
    const GoldenUpgradeBoostersConfig& Config() const { return _config; }

    bool IsUnlocked() const;
    bool IsUnlocked(std::int32_t& wave) const override;
    std::int32_t MaxLevel() const { return static_cast<std::int32_t>(_levels.size()); }
    std::int32_t GetCurrentTotalLevel() const override;
    std::int32_t GetStatLevel(std::int32_t index) const;
    float GetStatTotalValue(std::int32_t index) const;
    float GetStatTotalValueWithMultiplier(std::int32_t index) const;
    float GetMultiplierAtLevel(std::int32_t level) const;
    float GetCurrentMultiplier() const { return GetMultiplierAtLevel(GetCurrentTotalLevel()); }
    // -1 after the last level.
    float GetNextLevelMultiplier() const;
    std::pair<float, float> GetCurrentAndFutureMultiplier() const {
        return {GetCurrentMultiplier(), GetNextLevelMultiplier()};
    }
    // Whether a golden level is left to work on; `current` gets the current level's record (none
    // without levels).
    bool HasAnyAvailableLevels(const GoldenUpgradeProgressionConfig*& current) const;
    GoldenUpgradeResult CanUpgradeStat(std::int32_t index, std::int32_t& price);
    GoldenUpgradeResult CanLevelUp(std::int32_t& price, std::int32_t& wave);
    bool TryUpgradeStat(std::int32_t index, GoldenUpgradeResult& state);
    bool TryLevelUp(GoldenUpgradeResult& state, std::int32_t& wave);
    // The gym's badge: something can be bought now.
    bool HasAnyUpgradeAvailable();
    // The share of the current golden level's stat levels bought, 0 to 1.
    float GetUpgradeProgress() const;
    GoldenUpgradeLevels GetPreviousCurrentNextLevels() const;
    std::int32_t GetStatUpgradeCountForLevel(std::int32_t level) const override;

    void AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) override;

    // Raised after every purchase.
    Event<> StateUpdated;

    void CheatLvl(std::int32_t) {}

private:
    const GoldenUpgradeProgressionConfig* Current() const;
    bool LevelsAvailable() const;
    bool HasCoins(std::int32_t price);
    void Pay(std::int32_t price);
    void SendUpgradeAnalytics(std::string_view upgradeType, std::int32_t price);
    void PublishBoosterChange(std::size_t stat, float oldValue);

    const GoldenUpgradeBoostersConfig& _config;
    std::vector<const GoldenUpgradeProgressionConfig*> _levels;
    ILevelPassStatistic& _levelPass;
    GameResourcesModule& _wallet;
    ILocksResolver& _locks;
    IAnalyticsProvider& _analytics;
    engine::IPublisher<ApplyBoosterEffectEvent>& _applyBoosterEffect;
    engine::IPublisher<BeforeStatChanged>& _beforeStatChanged;
    engine::IPublisher<AfterStatChanged>& _afterStatChanged;
    engine::IPublisher<FeatureChangeEvent>& _featureChanged;
    // C[s][l]: what every golden level up to l adds to stat s at its cap.
    std::array<std::vector<float>, GoldenUpgradeBoostersConfig::StatCount> _cumulative;
    // M[i], i = 0 .. MaxLevel.
    std::vector<float> _multipliers;
    bool _padded = false;
};

}  // namespace game
