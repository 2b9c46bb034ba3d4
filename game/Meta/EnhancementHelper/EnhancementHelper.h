#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Meta/EnhancementHelper/EnhancementHelperConfig.h"
#include "game/Meta/EnhancementHelper/EnhancementRank.h"
#include "game/Progress/StatChange/GameFeature.h"

namespace game {

class CollectablesModule;
class EquipmentModule;
class IAdBuffModule;
class IArtifactsModule;
class ICombatMasteryModule;
class IGoldenUpgradeModule;
class InventoryTabsLockConfig;
class ITreeProgressionModule;
class LevelPassStatisticModule;
class LimitedEventModule;
class LocksResolver;
class PartsUpgradeModule;
class PetController;

// Rates how far each feature that strengthens the player character is developed against the band
// that configuration sets for the player's progress: a percentage 0 to 100 with a rank. It keeps no
// state; every call reads the modules as they are. Lives in the meta scene.
//
// The modules of the pets, the trees, the artifacts, the ad buffs, the golden upgrade and combat mastery
// are read when installed; a feature whose module is not is closed (at wave 0), and rating it is refused
// with InvalidOperationException naming the module, before anything is read.
class EnhancementHelper {
public:
    using Dependencies =
        engine::TypeList<const EnhancementHelperConfig&, EquipmentModule&, LevelPassStatisticModule&,
                         LocksResolver&, const InventoryTabsLockConfig&, PartsUpgradeModule&,
                         LimitedEventModule&, CollectablesModule&, PetController*, ITreeProgressionModule*,
                         IArtifactsModule*, IAdBuffModule*, IGoldenUpgradeModule*, ICombatMasteryModule*>;

    EnhancementHelper(const EnhancementHelperConfig& config, EquipmentModule& equipment,
                      LevelPassStatisticModule& levelPassStatistic, LocksResolver& locksResolver,
                      const InventoryTabsLockConfig& inventoryTabsLockConfig,
                      PartsUpgradeModule& partsUpgrade, LimitedEventModule& limitedEventModule,
                      CollectablesModule& collectables, PetController* pets = nullptr,
                      ITreeProgressionModule* treeProgression = nullptr,
                      IArtifactsModule* artifacts = nullptr, IAdBuffModule* adBuffs = nullptr,
                      IGoldenUpgradeModule* goldenUpgrade = nullptr,
                      ICombatMasteryModule* combatMastery = nullptr);

    // Throws ArgumentOutOfRangeException ("feature") for a value outside GameFeature.
    EnhancementEvaluation Evaluate(GameFeature feature);
    bool IsUnlocked();
    // `wave` gets the wave of the feature's lock when it is a completed-waves lock, else 0.
    bool IsFeatureUnlocked(GameFeature feature, std::int32_t& wave);
    bool IsRarityUnlocked(std::int32_t& wave);
    // The rank of the last threshold at or below `value`; the first entry's below them all.
    EnhancementRank GetRank(float value) const;
    EnhancementEvaluation GetFinalEvaluation(float rawValue,
                                             const std::vector<TargetValuesPerChapter>& targets);
    // The band of the first entry whose MaxWave is above the main mode's waves count; the last one's
    // past them all. Throws InvalidOperationException for an empty list.
    std::pair<float, float> GetValueBounds(const std::vector<TargetValuesPerChapter>& targets);

private:
    float RarityValue() const;
    float PartsValue() const;
    float PetsValue() const;
    float ArtifactsValue() const;
    // The module, or InvalidOperationException naming it when it is not installed.
    template <class TModule>
    TModule& Require(TModule* module, GameFeature feature, const char* name) const;

    const EnhancementHelperConfig& _config;
    EquipmentModule& _equipment;
    LevelPassStatisticModule& _levelPassStatistic;
    LocksResolver& _locksResolver;
    const InventoryTabsLockConfig& _inventoryTabsLockConfig;
    PartsUpgradeModule& _partsUpgrade;
    LimitedEventModule& _limitedEventModule;
    CollectablesModule& _collectables;
    PetController* _pets;
    ITreeProgressionModule* _treeProgression;
    IArtifactsModule* _artifacts;
    IAdBuffModule* _adBuffs;
    IGoldenUpgradeModule* _goldenUpgrade;
    ICombatMasteryModule* _combatMastery;
};

}  // namespace game
