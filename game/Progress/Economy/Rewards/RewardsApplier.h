#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Data/GameResources/Grade.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Data/Rewards/RewardWrapper.h"

namespace game {

class ChestResourceData;
class CustomizationModule;
class GameResourceBase;
class GameResourcesModule;
class IDefinitionsProvider;
class IdleChestsModule;
class IResourceRewardList;
class IRewardSetting;
class LocksResolver;
class PartsModule;
class PartsUpgradeModule;
class PetConfig;
class PetController;
class PetRandomSkinResourceChest;
class PetSkinsModule;
class RewardsRandom;

// The one service through which rewards are granted: each grant goes through the wallet with the
// caller's source and comes back as AppliedRewardData records in grant order, unmerged. It also draws
// rewards from reward settings and lists. Main thread only; every call completes before it returns, and
// what was granted before an error stays granted.
//
// Rewards of the kinds other modules grant (parts, cosmetics, pet skins, chests that open at once, and
// pets) need those modules; while one is not installed such a grant is refused with
// InvalidOperationException naming the module, before anything of that reward is granted. A pet is
// granted by the same rule wherever it comes from (a reward, an entry, a list draw).
class RewardsApplier {
public:
    using Dependencies =
        engine::TypeList<GameResourcesModule&, LocksResolver&, RewardsRandom&, PetController*,
                         PetSkinsModule*, IdleChestsModule*, IDefinitionsProvider*, PartsModule*,
                         PartsUpgradeModule*, CustomizationModule*>;

    // What a list draw granted.
    using GrantedReward = std::tuple<const GameResourceBase*, std::int32_t, game::Grade>;

    RewardsApplier(GameResourcesModule& gameResourcesModule, LocksResolver& locksResolver,
                   RewardsRandom& random, PetController* petController = nullptr,
                   PetSkinsModule* petSkinsModule = nullptr, IdleChestsModule* idleChestsModule = nullptr,
                   IDefinitionsProvider* definitionsProvider = nullptr, PartsModule* partsModule = nullptr,
                   PartsUpgradeModule* partsUpgradeModule = nullptr,
                   CustomizationModule* customizationModule = nullptr);

    std::vector<AppliedRewardData> ApplyRewards(const std::vector<RewardWrapper>& rewards,
                                                std::string_view source);
    // By the reward's kind; an Info reward without a resource grants nothing. A cosmetic the player owns
    // already grants the customisation's duplicate compensation instead ("cosmeticsDupeCompensation"),
    // or nothing without one; a cosmetic reward whose resource is no customization resource logs an
    // error and grants nothing.
    std::vector<AppliedRewardData> ApplyReward(const RewardWrapper& reward, std::string_view source);
    // Each entry's resource and count; its grade is not passed on.
    std::vector<AppliedRewardData> ApplyRewards(const std::vector<ResourceRewardData>& rewards,
                                                std::string_view source);
    std::vector<AppliedRewardData> ApplyReward(const ResourceRewardData& reward, std::string_view source);
    // A stackable resource is added unscaled, so the wallet scales it; a chest that opens at once is
    // opened `count` times.
    std::vector<AppliedRewardData> ApplyReward(const GameResourceBase& resource, std::int32_t count,
                                               std::string_view source);
    // ApplyReward into a list the caller keeps, emptied first: a stackable resource's grant then takes no
    // memory once the list has room for one entry.
    void ApplyRewardInto(const GameResourceBase& resource, std::int32_t count, std::string_view source,
                         std::vector<AppliedRewardData>& applied);
    // Opens the chest `count` times (its loot granted by the chest's loot box): one chest record per
    // opening, with what it gave.
    std::vector<AppliedRewardData> ApplyChestReward(const ChestResourceData& chest, std::int32_t count,
                                                    std::string_view source);

    // Already scaled amounts and ready items (mail, promo codes): exactly each entry's count.
    std::vector<AppliedRewardData> ApplyRewards(const std::vector<ResourceData>& rewards,
                                                std::string_view source);
    AppliedRewardData ApplyRewardAsScaled(const ResourceData& reward, std::string_view source);
    std::vector<AppliedRewardData> ApplyRewardsAsScaled(const std::vector<ResourceRewardData>& rewards,
                                                        std::string_view source);

    // Draws without granting: one unit per draw over the unlocked sets, tallied per stackable resource
    // in the order each was first drawn; a unique item is one entry per draw.
    std::vector<ResourceRewardData> PickRandomRewards(const IRewardSetting& setting);
    std::vector<ResourceRewardData> PickRandomRewards(const std::vector<const IRewardSetting*>& settings);

    // The list's draws (guaranteed ones first), each granted with its grade under "rewardsApplier"; a pet
    // by the pets' rule (its granted copies, then one triple per compensation granted).
    std::vector<GrantedReward> ApplyRewards(const IResourceRewardList& list);
    // Every entry with its grade, under "rewardsApplier"; pets as in the list draws.
    std::vector<GrantedReward> ApplyRewards(const std::vector<ResourceRewardData>& list);
    // The list's draws with each entry's index in the list's Rewards; nothing is granted.
    std::vector<std::pair<ResourceRewardData, std::int32_t>> RollRewards(const IResourceRewardList& list);

private:
    // Each reward in turn, the records appended in grant order.
    template <class TReward>
    std::vector<AppliedRewardData> ApplyEach(const std::vector<TReward>& rewards, std::string_view source);
    void AppendPicks(const IRewardSetting& setting, std::vector<ResourceRewardData>& picks);
    // Indices into `list.Rewards()` of the draws.
    std::vector<std::int32_t> Draw(const IResourceRewardList& list);
    // Refuses a resource that only another module can grant.
    void RequireGrantableByWallet(const GameResourceBase& resource) const;
    // Copies of a pet up to its maximum level; each copy past it grants the pet's duplicate compensation
    // when it has one. Throws InvalidOperationException when the controller does not know the pet, and,
    // before granting anything, when the compensations lead back to a pet (content error).
    std::vector<AppliedRewardData> ApplyPet(const PetConfig& pet, std::int32_t count, std::string_view source,
                                            Grade grade = Grade::Common);
    // A skin's copies, or the skins' duplicate compensation for a skin at its last level.
    std::vector<AppliedRewardData> ApplyPetSkin(const RewardWrapper& reward, std::string_view source);
    // Each unit drawn from the chest's variants, what the draws granted shown as one opening.
    std::vector<AppliedRewardData> ApplyRandomSkinChest(const PetRandomSkinResourceChest& chest,
                                                        std::int32_t count, std::string_view source);
    std::vector<AppliedRewardData> ApplyPart(const RewardWrapper& reward, std::string_view source);
    std::vector<AppliedRewardData> ApplyCosmetic(const RewardWrapper& reward, std::string_view source);
    // One entry of a list under "rewardsApplier", appended to `granted`.
    void GrantListEntry(const ResourceRewardData& entry, std::vector<GrantedReward>& granted);
    // The chest when it opens at once.
    const ChestResourceData* OpensAtOnce(const GameResourceBase& resource) const;

    GameResourcesModule& _gameResourcesModule;
    LocksResolver& _locksResolver;
    RewardsRandom& _random;
    PetController* _petController;
    PetSkinsModule* _petSkinsModule;
    IdleChestsModule* _idleChestsModule;
    IDefinitionsProvider* _definitionsProvider;
    PartsModule* _partsModule;
    PartsUpgradeModule* _partsUpgradeModule;
    CustomizationModule* _customizationModule;
};

}  // namespace game
