#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/IDisposable.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Data/Booster/BoosterEffectEvents.h"
#include "game/Data/Booster/EffectsProviders/IEnemyEffectsProvider.h"
#include "game/Data/Booster/EffectsProviders/IPlayerEffectsProvider.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"
#include "game/Data/Idle/Parts/PartType.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryEvents.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryModuleState.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryPartUpgradeData.h"
#include "game/Progress/CombatMastership/Core/ICombatMasteryModule.h"
#include "game/Progress/CombatMastership/Core/ICombatMasteryScrollStep.h"
#include "game/Progress/CombatMastership/Data/CombatMasteryMainConfig.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentEvents.h"
#include "game/Progress/StatChange/FeatureChangeEvent.h"
#include "game/Progress/StatChange/StatChangeEvents.h"

namespace game {

class EquipmentModule;
class IDefinitionsProvider;
class ILevelPassStatistic;
class ILocksResolver;

// Combat mastery: every part group (bodies, weapons, gadgets) levels from the experience of battle runs;
// each level offers a choice of two buffs, which act while the group is equipped; the sum of all levels
// advances a global journey of further buffs. Owns the saved mastery record; main thread only.
class CombatMasteryModule final : public MetaModuleBase<CombatMasteryModuleState>,
                                  public ICombatMasteryModule,
                                  public IPlayerEffectsProvider,
                                  public IEnemyEffectsProvider,
                                  public IDailyResettable,
                                  public engine::IDisposable {
public:
    // The rules' asset.
    static constexpr std::string_view ConfigId = "CombatMasteryMainConfig";

    using Interfaces =
        engine::TypeList<IModule, ICombatMasteryModule, IPlayerEffectsProvider, IEnemyEffectsProvider,
                         IDailyResettable, IResettable, engine::IDisposable>;
    using Dependencies =
        engine::TypeList<LazyState<CombatMasteryModuleState>&, IDefinitionsProvider&, EquipmentModule&,
                         ILocksResolver&, ILevelPassStatistic&, engine::IPublisher<ApplyBoosterEffectEvent>&,
                         engine::IPublisher<RemoveBoosterEffectEvent>&,
                         engine::IPublisher<BeforeStatChanged>&, engine::IPublisher<AfterStatChanged>&,
                         engine::IPublisher<CombatMasteryUnlockEvent>&,
                         engine::IPublisher<FeatureChangeEvent>&, engine::ISubscriber<EquipmentChanged>&>;

    CombatMasteryModule(LazyState<CombatMasteryModuleState>& state, IDefinitionsProvider& definitions,
                        EquipmentModule& equipment, ILocksResolver& locks, ILevelPassStatistic& levelPass,
                        engine::IPublisher<ApplyBoosterEffectEvent>& applyBoosterEffect,
                        engine::IPublisher<RemoveBoosterEffectEvent>& removeBoosterEffect,
                        engine::IPublisher<BeforeStatChanged>& beforeStatChanged,
                        engine::IPublisher<AfterStatChanged>& afterStatChanged,
                        engine::IPublisher<CombatMasteryUnlockEvent>& unlockEvent,
                        engine::IPublisher<FeatureChangeEvent>& featureChanged,
                        engine::ISubscriber<EquipmentChanged>& equipmentChanged);

    const CombatMasteryMainConfig& Config() const { return _config; }

    // The feature's lock is open.
    bool Unlocked() const override;
    bool IsUnlocked(std::int32_t& wave) const override;
    // The sum of the levels of every configured group, equipped or not.
    std::int32_t UnlockedMasteryCount() const;
    // The last journey step's requirement.
    std::int32_t MaxMasteryCount() const;
    // The last journey step reached, -1 for none.
    std::int32_t CurrentMasteryIndex() const;
    std::int32_t JourneyLevel() const override { return CurrentMasteryIndex() + 1; }
    // The highest level among the equipped groups, at least 1.
    std::int32_t MaxMasteryLevelInEquippedParts() const;
    float MasteryCountInCurrentEquipment() const override;
    // The group's level, 0 without progress.
    std::int32_t PartMasteryLevel(std::string_view groupId) const;
    // The block of the highest main-mode wave reached.
    const CombatMasteryWaveBlock& GetCurrentWaveBlock() const;
    // The distinct (part type, group id) of the equipped parts (no pets, no gamepad).
    std::vector<std::pair<PartType, std::string>> GetCurrentlyEquippedGroups() const;
    bool HasEquippedPart(std::string_view groupId) const;
    // The chosen buffs of the group's reached levels, in level order.
    std::vector<EffectToApply> GetPartMasteryEffects(PartType type, std::string_view groupId) const;
    // The saved progress of a group, or null.
    const MasteryPartProgress* FindProgress(std::string_view groupId) const;
    // The saved progress of a configured group, made empty when missing.
    MasteryPartProgress& GetOrAddProgress(std::string_view groupId);

    // Shares a run's experience equally over the equipped groups; `globalProgressionEffects` gets the
    // journey buffs the run crossed.
    std::vector<CombatMasteryPartUpgradeData> ApplyExperience(
        float experience, std::vector<EffectToApply>& globalProgressionEffects);
    // Adds experience to one group; false (and an empty record) when the group has no ladder.
    bool TryApplyExperienceToPart(PartType type, std::string_view groupId, float experience,
                                  CombatMasteryPartUpgradeData& result);
    // Publishes the rise of the total mastery and answers the journey buffs crossed.
    std::vector<EffectToApply> GlobalLevelUp(std::int32_t currentMastery, std::int32_t increasedMastery);
    // Sets the buff of a reached level (the caller has paid).
    void ChangeBuffSelection(std::string_view groupId, const CombatMasteryPartStepData& stepData,
                             MasteryPartBuffSelection tapSelection);

    void AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) override;
    void AddEffectsForEnemyByTag(std::vector<BoosterEffectInfo>& boosters, EnemyTag enemyTag) override;

    // The welcome window is due: `data` gets the tier's start boost. A due window without a boost for
    // the tier is cleared and not shown.
    bool ShowMigrationWindow(PartTier tier, std::optional<CombatMasteryStartBoostData>& data);
    void MarkMigrationSeen() { State().ShowMigrationWindow = false; }

    std::pair<std::string, std::string> GetAnalyticsMasteryString() const override;

    // The daily reset: the level badges are shown again and the shop's offers count as unseen.
    void Reset() override;
    void ClearPartsPoiChecked();
    void Dispose() override { _equipmentSubscription.Dispose(); }
    void CheatApplyExperience(std::string_view, float) {}

    // One journey step by index (clamped to the journey); with `mustHaveBuff` the first step from there
    // that carries a buff, when there is one.
    CombatMasteryGlobalStepData GetGlobalJourneyStep(std::int32_t index, bool mustHaveBuff) const;
    // The journey bar: the step reached and the next one with a buff.
    CombatMasteryGlobalInfo GlobalInfo() const;
    // The journey's buff steps, each with its progress from the previous buff step.
    std::vector<CombatMasteryGlobalStepData> GetGlobalJourney() const;
    // A group's ladder with its wave-block dividers.
    template <class TPart>
    std::vector<ICombatMasteryScrollStep> GetSteps(const TPart& group,
                                                   const CombatMasteryProgression& progression) const {
        return LadderSteps(group.Id(), progression);
    }
    // The ladders of every configured group of a kind, in configuration order; a group never played
    // gets its empty progress entry (saved with the record).
    template <class TPart>
    std::vector<CombatMasteryPartMasteryProgressData> GetPartTypeMasteryProgress() {
        std::vector<CombatMasteryPartMasteryProgressData> kind;
        for (const auto& [group, ladder] : _config.Progression().GetAll()) {
            if (dynamic_cast<const TPart*>(group) && ladder)
                kind.push_back(MasteryProgressData(*group, *ladder));
        }
        return kind;
    }
    // (levels reached, levels there are) over a kind's configured groups.
    template <class TPart>
    std::pair<std::int32_t, std::int32_t> GetPartTypeGlobalProgress() const {
        std::pair<std::int32_t, std::int32_t> sums{0, 0};
        for (const TPart* group : _config.Progression().GetAllPartGroups<TPart>()) {
            const CombatMasteryProgression* ladder = group ? LadderOf(group->Id()) : nullptr;
            if (!ladder) continue;
            if (const MasteryPartProgress* progress = FindProgress(group->Id()))
                sums.first += progress->Level;
            sums.second += static_cast<std::int32_t>(ladder->Steps.size()) - 1;
        }
        return sums;
    }

    // The ladder of a group; null when not configured.
    const CombatMasteryProgression* LadderOf(PartType type, std::string_view groupId) const;
    // The ladder of a configured group of any kind; null when not configured.
    const CombatMasteryProgression* LadderOf(std::string_view groupId) const;

private:
    CombatMasteryModuleState& SavedState() const { return _state.Value(); }
    void OnEquipmentChanged();
    void WarnUnknownGroupsOnce() const;
    std::vector<ICombatMasteryScrollStep> LadderSteps(const std::string& groupId,
                                                      const CombatMasteryProgression& ladder) const;
    CombatMasteryPartMasteryProgressData MasteryProgressData(const PartTiersGroup& group,
                                                             const CombatMasteryProgression& ladder);
    template <class F>
    void ForEachEffect(F&& visit) const;

    IDefinitionsProvider& _definitions;
    const CombatMasteryMainConfig& _config;
    EquipmentModule& _equipment;
    ILocksResolver& _locks;
    ILevelPassStatistic& _levelPass;
    engine::IPublisher<ApplyBoosterEffectEvent>& _applyBoosterEffect;
    engine::IPublisher<RemoveBoosterEffectEvent>& _removeBoosterEffect;
    engine::IPublisher<BeforeStatChanged>& _beforeStatChanged;
    engine::IPublisher<AfterStatChanged>& _afterStatChanged;
    engine::IPublisher<CombatMasteryUnlockEvent>& _unlockEvent;
    engine::IPublisher<FeatureChangeEvent>& _featureChanged;
    std::set<std::pair<PartType, std::string>> _equippedGroups;
    engine::Subscription _equipmentSubscription;
    mutable bool _unknownGroupsChecked = false;
};

}  // namespace game
