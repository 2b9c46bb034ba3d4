#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Data/Booster/BoosterEffectEvents.h"
#include "game/Data/Booster/EffectsProviders/IEnemyEffectsProvider.h"
#include "game/Data/Booster/EffectsProviders/IPlayerEffectsProvider.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Data/Locks/Lock.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Data/TreeProgression/TreeAbilities.h"
#include "game/Data/TreeProgression/TreeProgressionConfig.h"
#include "game/Data/Units/Faction.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/StatChange/FeatureChangeEvent.h"
#include "game/Progress/TreeProgression/Core/ITreeProgressionModule.h"
#include "game/Progress/TreeProgression/Core/TreeProgressionEvents.h"
#include "game/Progress/TreeProgression/Core/TreeProgressionState.h"

namespace game {

class GameResourcesModule;
class IAnalyticsProvider;
class IDefinitionsProvider;
class ILevelPassStatistic;
class ILocksResolver;
class RewardsApplier;

// A price entry of an upgrade with whether the wallet holds enough of it.
using TreePriceEntry = std::pair<PriceData::PriceElement, bool>;

// The talent trees: the saved level of every opened node, what a node costs and whether it can be
// bought, node upgrades against the wallet (which open the children of a node at its maximum), the reset
// of a tree with the refund of what was paid for it, and the effects the levels grant the player
// character and the enemies. Main thread only.
class TreeProgressionModule final : public MetaModuleBase<TreeProgressionState>,
                                    public ITreeProgressionModule,
                                    public IPlayerEffectsProvider,
                                    public IEnemyEffectsProvider {
public:
    using TreeType = TreeAbilities::TreeType;
    enum class AbilityState : std::int32_t { Inactive = 0, Active = 1, Completed = 2 };
    // A listed node of a tree, in the opened-abilities index.
    using TreeNode = std::pair<TreeType, const TreeAbilityData*>;
    // (level, node).
    using LeveledNode = std::pair<std::int32_t, const TreeAbilityData*>;
    struct NodeInfo {
        bool Opened = false;
        std::int32_t Level = 0;
        std::int32_t MaxLevel = 0;
    };

    using Interfaces =
        engine::TypeList<IModule, ITreeProgressionModule, IPlayerEffectsProvider, IEnemyEffectsProvider>;
    using Dependencies = engine::TypeList<
        LazyState<TreeProgressionState>&, IDefinitionsProvider&, GameResourcesModule&, IAnalyticsProvider*,
        ILevelPassStatistic&, ILocksResolver&, RewardsApplier&, engine::IPublisher<ApplyBoosterEffectEvent>*,
        engine::IPublisher<TreeAbilityUpgraded>*, engine::IPublisher<RefundableGameResourceCountChanged>*,
        engine::IPublisher<FeatureChangeEvent>*>;

    // Fails with InvalidOperationException naming the asset when two assets are of one tree type.
    TreeProgressionModule(LazyState<TreeProgressionState>& state, IDefinitionsProvider& definitions,
                          GameResourcesModule& wallet, IAnalyticsProvider* analytics,
                          ILevelPassStatistic& levelPass, ILocksResolver& locks, RewardsApplier& rewards,
                          engine::IPublisher<ApplyBoosterEffectEvent>* applyBoosterEffect = nullptr,
                          engine::IPublisher<TreeAbilityUpgraded>* abilityUpgraded = nullptr,
                          engine::IPublisher<RefundableGameResourceCountChanged>* refundableChanged = nullptr,
                          engine::IPublisher<FeatureChangeEvent>* featureChanged = nullptr);

    std::map<TreeType, const TreeAbilities*> TreesConfig;

    std::vector<std::shared_ptr<Lock>> Locks() const;
    bool IsUnlocked() const;
    bool IsUnlocked(std::int32_t& wave) const override;

    NodeInfo GetInfo(TreeType tree, const TreeAbilityData& node);
    AbilityState GetAbilityState(TreeType tree, const TreeAbilityData& node, std::int32_t maxLevel);
    bool CheckNodeOpened(const TreeAbilities& tree, const TreeAbilityData& node);
    bool CheckNodeOpened(TreeType tree, std::int32_t nodeId);
    bool IsNodeMaxedOut(TreeType tree, const TreeAbilityData& node);
    bool NodeExists(TreeType tree, std::int32_t id);
    // The saved level capped at MaxLevel; 0 for a node that does not exist.
    std::int32_t GetLevel(TreeType tree, std::int32_t id);

    // The price of one level (or of every level left, `max`) by resource, each with whether it is
    // affordable; none for a node that is not opened.
    bool CanUpgrade(TreeType tree, const TreeAbilityData& node,
                    std::optional<std::vector<TreePriceEntry>>& prices, bool max);
    bool UpgradeAbility(TreeType tree, const TreeAbilityData& node, bool max);
    void OpenNodeChildren(TreeType tree, const TreeAbilityData& node);
    bool PlayerCanUpgradeAnyOpenedAbility();
    bool HasProgress(TreeType tree);

    const PriceData::PriceElement& GetResetProgressPrice(TreeType tree) const;
    // What a reset of the tree gives back: what was paid for its levels, by resource.
    std::vector<ResourceData> GetResetReturnResources(TreeType tree);
    std::vector<AppliedRewardData> GiveReturnedResources(TreeType tree);
    std::vector<AppliedRewardData> ResetTreeProgress(TreeType tree);

    std::int64_t GetCurrencySpentByType(TreeType tree);
    std::int64_t GetTotalCurrencySpent() const override;

    void AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) override;
    void AddEffectsForEnemyByTag(std::vector<BoosterEffectInfo>& results, EnemyTag tag) override;
    std::vector<BoosterEffectInfo> GetAllPlayerBooster(TreeType tree);
    std::vector<LeveledNode> GetAllOpenedAbilitiesByFaction(Faction faction, TreeType tree);
    std::vector<LeveledNode> GetAllOpenedAbilities();
    // Whether the effect's conditions hold with the current equipment.
    bool BonusSynergyWithCurrentEquipment(const BoosterEffectData& config) const;

private:
    static constexpr std::size_t FactionCount = 5;

    std::int32_t SavedLevel(TreeType tree, std::int32_t id);
    const TreeAbilities* Tree(TreeType tree) const;
    std::vector<std::pair<const GameResourceBase*, std::int64_t>> Charge(const TreeAbilityData& node,
                                                                         std::int32_t from,
                                                                         std::int32_t to) const;
    TreeProgressionState::TreeSpent PriceTableSpent(TreeType tree);
    void AddIndexed(TreeType tree, const TreeAbilityData& node);
    void WarnUnknownSaved();

    IDefinitionsProvider& _definitions;
    GameResourcesModule& _wallet;
    IAnalyticsProvider* _analytics;
    ILevelPassStatistic& _levelPass;
    ILocksResolver& _locks;
    RewardsApplier& _rewards;
    const TreeProgressionConfig* _config = nullptr;
    engine::IPublisher<ApplyBoosterEffectEvent>* _applyBoosterEffect;
    engine::IPublisher<TreeAbilityUpgraded>* _abilityUpgraded;
    engine::IPublisher<RefundableGameResourceCountChanged>* _refundableChanged;
    engine::IPublisher<FeatureChangeEvent>* _featureChanged;
    // The listed nodes by faction (index of Faction), never shrinking.
    std::vector<std::vector<TreeNode>> _opened;
};

}  // namespace game
