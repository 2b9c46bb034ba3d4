#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Progress/Equipment/Parts/PartEvents.h"
#include "game/Progress/StatChange/FeatureChangeEvent.h"

namespace game {

class BasePartSkillData;
class GameResourcesModule;
class GlobalPartsConfig;
class IAnalyticsProvider;
class IDefinitionsProvider;
class IEquipmentService;
class PartExpConfig;
class PartsModule;
class SkillUpgradesConfig;

// Part experience and levels: a part's level follows from its total experience and its experience row
// (levels count from 0, shown from 1). Answers level questions, sets levels of parts made as rewards, and
// upgrades a part by recycling other owned parts for coins. Keeps no state. Main thread only.
class PartsUpgradeModule {
public:
    using Dependencies = engine::TypeList<IDefinitionsProvider&, GameResourcesModule&, GlobalPartsConfig&,
                                          IEquipmentService&, engine::IPublisher<ItemUpgradedEvent>&,
                                          engine::IPublisher<ItemUpgradedToLevelEvent>&, IAnalyticsProvider&,
                                          PartsModule&, engine::IPublisher<FeatureChangeEvent>&>;

    // Without services (stand-ins of tests): every part is at level 0 and levels are not set.
    PartsUpgradeModule() = default;
    PartsUpgradeModule(IDefinitionsProvider& definitions, GameResourcesModule& wallet,
                       GlobalPartsConfig& config, IEquipmentService& equipment,
                       engine::IPublisher<ItemUpgradedEvent>& upgraded,
                       engine::IPublisher<ItemUpgradedToLevelEvent>& upgradedToLevel,
                       IAnalyticsProvider& analytics, PartsModule& parts,
                       engine::IPublisher<FeatureChangeEvent>& featureChanged);
    virtual ~PartsUpgradeModule() = default;

    // The level of the part's total experience; 0 for a part without an experience row. The other level
    // questions throw InvalidOperationException for such a part.
    virtual std::int32_t GetCurrentLevel(const IPartInventoryData& part) const;
    // The level `exp` would give on the part's row.
    std::int32_t GetLevelFromExp(const IPartInventoryData& part, std::int32_t exp) const;
    // The number of thresholds of the part's row.
    std::int32_t GetMaxLevel(const IPartInventoryData& part) const;
    // The last threshold minus the part's total experience.
    std::int32_t GetExpToMaxLevel(const IPartInventoryData& part) const;
    // The way from the current level to the next for a total of `exp`, as a fraction; 1 at the top.
    float GetProgressToNextLevel(const IPartInventoryData& part, std::int32_t exp) const;
    // What a part gives when recycled: its row's GiveExp (0 without a row) plus its own experience.
    std::int32_t GetGainedExp(const IPartInventoryData& part) const;
    // The recycled parts' experience, capped at what `part` still needs to its top level.
    std::int32_t GetTotalGainedExp(const IPartInventoryData& part,
                                   const std::vector<const IPartInventoryData*>& recycled) const;
    // exp x the upgrade price per point; `canAfford`: the wallet holds that much of the upgrade currency.
    std::int32_t GetCoinPrice(std::int32_t exp, bool& canAfford) const;
    // Recycles the items into the part (below). Nothing at all for a part at its top level, one whose
    // coins are short, or one whose preset is gone (checked before any change).
    void Upgrade(IPartInventoryData& upgradedPart,
                 const std::vector<std::shared_ptr<UnStackableGameResourceItem>>& recycledItems);
    // Puts a part made as a reward at a level (counted from 0, clamped to its row): its experience
    // becomes that level's threshold, its stats that level's.
    virtual void SetLevel(IInventoryData& record, std::int32_t level);
    // Adds experience and, when the level it reaches differs from the record's Lvl, sets that level.
    void ApplyExperience(IPartInventoryData& part, std::int32_t experience);
    // For each stat of the part's preset: its value at `level` and its change in percent from `oldLevel`.
    std::vector<std::tuple<ParamType, float, float>> GetStatsForLevel(const IPartInventoryData& part,
                                                                      std::int32_t oldLevel,
                                                                      std::int32_t level) const;
    // The skill's upgrade rows at both levels.
    std::pair<const SkillUpgradesConfig*, const SkillUpgradesConfig*> GetSkillStats(
        const BasePartSkillData* skill, std::int32_t oldLevel, std::int32_t level, PartTier tier) const;
    const SkillUpgradesConfig* GetSkillStatForLevel(const BasePartSkillData* skill, std::int32_t level,
                                                    PartTier tier) const;

private:
    // The part's row. Throws InvalidOperationException naming the part when it has none.
    const PartExpConfig& Row(const IPartInventoryData& part) const;
    const std::vector<PartStat>* PresetStats(const IPartInventoryData& part) const;

    IDefinitionsProvider* _definitions = nullptr;
    GameResourcesModule* _wallet = nullptr;
    GlobalPartsConfig* _config = nullptr;
    IEquipmentService* _equipment = nullptr;
    engine::IPublisher<ItemUpgradedEvent>* _upgraded = nullptr;
    engine::IPublisher<ItemUpgradedToLevelEvent>* _upgradedToLevel = nullptr;
    IAnalyticsProvider* _analytics = nullptr;
    PartsModule* _parts = nullptr;
    engine::IPublisher<FeatureChangeEvent>* _featureChanged = nullptr;
};

}  // namespace game
