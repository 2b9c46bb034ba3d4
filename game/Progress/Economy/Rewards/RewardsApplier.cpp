/*
 * Turns rewards into changes of the player's holdings and returns a record of what was really
 * given, which can differ from what was asked. Typed rewards are sorted by kind first; plain
 * resources, and compensations once unwrapped, meet in ApplyRewardInto, which opens chests, splits
 * pets into useful and surplus copies, and leaves the rest to the wallet. A duplicate's
 * compensation goes back through ApplyReward, so one reward may recurse into several records. The
 * AsScaled variants hand amounts to the wallet without splitting pets. PickRandomRewards and
 * RollRewards choose by weight with the shared generator and grant nothing.
 */
#include "game/Progress/Economy/Rewards/RewardsApplier.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "game/Data/Customization/CustomizationResourceData.h"
#include "game/Data/GameResources/IUnStackableItem.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Data/Idle/Pets/PetSkinResource.h"
#include "game/Data/Rewards/IResourceRewardList.h"
#include "game/Data/Rewards/IRewardSetting.h"
#include "game/Data/Rewards/RewardsSet.h"
#include "game/Progress/Customization/CustomizationModule.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsRandom.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/IdleMetaChests/IdleChestsModule.h"
#include "game/Progress/Pets/Data/PetRandomSkinResourceChest.h"
#include "game/Progress/Pets/PetController.h"
#include "game/Progress/Pets/PetSkinsModule.h"
#include "game/Utils/ConvertUtils.h"
#include "game/Utils/Random/ByWeightRandom.h"

namespace game {

namespace {

// Grants from a reward list take no source from the caller, so they are booked under this one. The
// three below replace the caller's source when a duplicate is compensated, which keeps such income
// apart from the reward that caused it.
constexpr std::string_view kListSource = "rewardsApplier";
constexpr std::string_view kPetDupeSource = "pet_dupe_compensation";
constexpr std::string_view kPetSkinDupeSource = "petsSkinCompensation";
constexpr std::string_view kCosmeticsDupeSource = "cosmeticsDupeCompensation";

// Never returns, so code after a null check that calls it may dereference the module pointer.
[[noreturn]] void ThrowOwnerMissing(std::string_view what, std::string_view owner) {
    throw engine::InvalidOperationException("A reward of " + std::string(what) + " is granted through " +
                                            std::string(owner) + ", which is not installed");
}

// Refuses a pet whose duplicate compensations, followed from pet to pet, come back to a pet of the chain:
// its copies past the last level would be compensated without end.
void RequireCompensationEnds(const PetConfig& pet) {
    std::vector<const PetConfig*> chain{&pet};
    const PetConfig* current = &pet;
    // If pet A pays with B and B pays with A, the chain grows to A, B, then A is found in it and
    // the grant is refused. A pet that pays with itself is caught on the first turn.
    while (current->DupeCompensation.Enabled()) {
        const auto* next = dynamic_cast<const PetConfig*>(current->DupeCompensation.Value().Resource.Get());
        // A compensation that is not itself a pet ends the walk, as only direct links from pet to
        // pet are followed.
        if (!next) return;
        if (std::find(chain.begin(), chain.end(), next) != chain.end()) {
            throw engine::InvalidOperationException("PetConfig \"" + current->Id() +
                                                    "\": the field DupeCompensation names the pet \"" +
                                                    next->Id() + "\", whose duplicates lead back to it");
        }
        chain.push_back(next);
        current = next;
    }
}

}  // namespace

// The modules taken by pointer may be null: a reward that cannot do without one throws when it is
// granted, so a scope without pets or parts can still grant everything else.
RewardsApplier::RewardsApplier(GameResourcesModule& gameResourcesModule, LocksResolver& locksResolver,
                               RewardsRandom& random, PetController* petController,
                               PetSkinsModule* petSkinsModule, IdleChestsModule* idleChestsModule,
                               IDefinitionsProvider* definitionsProvider, PartsModule* partsModule,
                               PartsUpgradeModule* partsUpgradeModule,
                               CustomizationModule* customizationModule)
    : _gameResourcesModule(gameResourcesModule),
      _locksResolver(locksResolver),
      _random(random),
      _petController(petController),
      _petSkinsModule(petSkinsModule),
      _idleChestsModule(idleChestsModule),
      _definitionsProvider(definitionsProvider),
      _partsModule(partsModule),
      _partsUpgradeModule(partsUpgradeModule),
      _customizationModule(customizationModule) {}

// Grants in list order and joins the records, of which one reward may give none, one or several.
// Nothing is rolled back: when a reward throws, those before it stay granted.
template <class TReward>
std::vector<AppliedRewardData> RewardsApplier::ApplyEach(const std::vector<TReward>& rewards,
                                                         std::string_view source) {
    std::vector<AppliedRewardData> applied;
    for (const TReward& reward : rewards) {
        std::vector<AppliedRewardData> one = ApplyReward(reward, source);
        applied.insert(applied.end(), std::make_move_iterator(one.begin()),
                       std::make_move_iterator(one.end()));
    }
    return applied;
}

// Null both for a resource that is no chest and for a chest that cannot be opened now; callers
// then treat the latter like other resources.
const ChestResourceData* RewardsApplier::OpensAtOnce(const GameResourceBase& resource) const {
    const auto* chest = dynamic_cast<const ChestResourceData*>(&resource);
    return chest && IdleChestsModule::CanOpenNewChest(*chest) ? chest : nullptr;
}

// Called before the wallet is touched, so a missing module throws with nothing of this reward
// granted. ApplyPet relies on it, since it uses the pet controller without a check of its own.
void RewardsApplier::RequireGrantableByWallet(const GameResourceBase& resource) const {
    // Both modules are needed: one yields the contents, the other is required to turn them into
    // resource data for the record.
    if (OpensAtOnce(resource) && (!_idleChestsModule || !_definitionsProvider)) {
        ThrowOwnerMissing("a chest that opens at once (\"" + resource.Id() + "\")", "IdleChestsModule");
    }
    if (dynamic_cast<const PetConfig*>(&resource) && !_petController) {
        ThrowOwnerMissing("a pet (\"" + resource.Id() + "\")", "PetController");
    }
}

std::vector<AppliedRewardData> RewardsApplier::ApplyRewards(const std::vector<RewardWrapper>& rewards,
                                                            std::string_view source) {
    return ApplyEach(rewards, source);
}

std::vector<AppliedRewardData> RewardsApplier::ApplyReward(const RewardWrapper& reward,
                                                           std::string_view source) {
    // Parts and cosmetics leave before the null test on the resource below: a part is described by
    // its own field, and ApplyCosmetic logs a missing resource as an error instead of passing over
    // it silently.
    switch (reward.Type) {
        case RewardContentsType::Part:
            return ApplyPart(reward, source);
        case RewardContentsType::Cosmetics:
            return ApplyCosmetic(reward, source);
        case RewardContentsType::PetSkin:
        case RewardContentsType::Resource:
        case RewardContentsType::Info:
            break;
    }
    // An Info reward usually has no resource of its own.
    const GameResourceBase* resource = reward.Resource.Get();
    // Must precede the dereference at the end. An Info reward that does carry a resource is
    // granted like an ordinary one.
    if (!resource) return {};
    if (reward.Type == RewardContentsType::PetSkin) return ApplyPetSkin(reward, source);
    return ApplyReward(*resource, reward.Count, source);
}

std::vector<AppliedRewardData> RewardsApplier::ApplyPart(const RewardWrapper& reward,
                                                         std::string_view source) {
    if (!_partsModule || !_partsUpgradeModule) ThrowOwnerMissing("an equipment part", "PartsModule");
    if (!reward.Part) throw engine::InvalidOperationException("A part reward without its part");
    ResourceData part = reward.Part->GetResourceData(*_partsModule, *_partsUpgradeModule);
    if (!part.inventoryData || !part.inventoryData->ItemData) {
        // The catalog logged the group, tier and stars it has no preset of; an empty item is no reward.
        engine::Log::Error("A part reward of " + reward.Part->PartGroup.Id() +
                           " made no part; it is not granted");
        return {};
    }
    // The item goes to the wallet before the record is built, because the move below empties the
    // part data.
    _gameResourcesModule.Add(part.inventoryData->ItemData, source);
    std::vector<AppliedRewardData> applied;
    applied.emplace_back(std::move(part));
    return applied;
}

std::vector<AppliedRewardData> RewardsApplier::ApplyCosmetic(const RewardWrapper& reward,
                                                             std::string_view source) {
    // The cast also gives null for a reward without any resource, so both cases end in the log
    // entry and an empty result.
    const auto* cosmetic = dynamic_cast<const CustomizationResourceData*>(reward.Resource.Get());
    if (!cosmetic) {
        engine::Log::Error("Reward type is cosmetics but def is simple resource");
        return {};
    }
    if (!_customizationModule) ThrowOwnerMissing("a cosmetic", "CustomizationModule");
    std::optional<RewardWrapper> compensation;
    // True means the cosmetic was newly unlocked. Otherwise the module may have filled in a
    // compensation, and without one the duplicate gives nothing. The record holds one piece
    // whatever the reward's count.
    if (_customizationModule->TryUnlock(cosmetic->Type, reward.Id, source, compensation)) {
        std::vector<AppliedRewardData> applied;
        applied.emplace_back(ResourceData(cosmetic, 1, false, nullptr, false, false, nullptr, reward.Id));
        return applied;
    }
    if (!compensation) return {};
    // Once owned, a cosmetic compensation would be paid again with itself, without end.
    if (compensation->Type == RewardContentsType::Cosmetics) {
        throw engine::InvalidOperationException("CustomizationConfig.DupeCompensation is a cosmetic (\"" +
                                                compensation->Id +
                                                "\"): a duplicate cosmetic cannot pay with one");
    }
    // Goes through the full dispatch again, so the compensation may be a resource, a part or a pet
    // skin, and the records describe it rather than the cosmetic.
    return ApplyReward(*compensation, kCosmeticsDupeSource);
}

std::vector<AppliedRewardData> RewardsApplier::ApplyPetSkin(const RewardWrapper& reward,
                                                            std::string_view source) {
    const auto* skinResource = dynamic_cast<const PetSkinResource*>(reward.Resource.Get());
    if (!skinResource) return {};
    if (!_petSkinsModule) ThrowOwnerMissing("a pet skin", "PetSkinsModule");
    std::optional<RewardWrapper> compensation;
    // The whole count is passed in one call, so the skin is either recorded with its full count or
    // replaced by a single compensation.
    if (_petSkinsModule->AddSkinCopy(reward.Id, source, compensation, reward.Count)) {
        // The configuration serves only the icon of the record; a skin without one is still
        // recorded, with a null icon.
        const PetSkinConfig* skin = _petSkinsModule->GetSkinConfig(reward.Id);
        std::vector<AppliedRewardData> applied;
        applied.emplace_back(ResourceData(skinResource, reward.Count, false, nullptr, false, false,
                                          skin ? skin->InventorySmallIcon : nullptr, reward.Id));
        return applied;
    }
    if (!compensation) return {};
    return ApplyReward(*compensation, kPetSkinDupeSource);
}

std::vector<AppliedRewardData> RewardsApplier::ApplyRewards(const std::vector<ResourceRewardData>& rewards,
                                                            std::string_view source) {
    return ApplyEach(rewards, source);
}

std::vector<AppliedRewardData> RewardsApplier::ApplyReward(const ResourceRewardData& reward,
                                                           std::string_view source) {
    // The entry must have its resource set. Its grade is not handed on, unlike in GrantListEntry,
    // which grants with the grade of the entry.
    return ApplyReward(*reward.resource, reward.resCount, source);
}

std::vector<AppliedRewardData> RewardsApplier::ApplyReward(const GameResourceBase& resource,
                                                           std::int32_t count, std::string_view source) {
    std::vector<AppliedRewardData> applied;
    ApplyRewardInto(resource, count, source, applied);
    return applied;
}

void RewardsApplier::ApplyRewardInto(const GameResourceBase& resource, std::int32_t count,
                                     std::string_view source, std::vector<AppliedRewardData>& applied) {
    // The output is replaced, not extended: whatever the caller had in it is dropped, even when
    // the check below throws.
    applied.clear();
    RequireGrantableByWallet(resource);
    // The special kinds are tried before the wallet, because each gives something other than the
    // plain resource and writes its own records.
    if (const ChestResourceData* chest = OpensAtOnce(resource)) {
        applied = ApplyChestReward(*chest, count, source);
        return;
    }
    if (const auto* skinChest = dynamic_cast<const PetRandomSkinResourceChest*>(&resource)) {
        applied = ApplyRandomSkinChest(*skinChest, count, source);
        return;
    }
    if (const auto* pet = dynamic_cast<const PetConfig*>(&resource)) {
        applied = ApplyPet(*pet, count, source);
        return;
    }
    _gameResourcesModule.Add(resource, count, Grade::Common, source, true, false);
    applied.emplace_back(ResourceData(&resource, count));
}

std::vector<AppliedRewardData> RewardsApplier::ApplyChestReward(const ChestResourceData& chest,
                                                                std::int32_t count, std::string_view source) {
    // Repeats the check of RequireGrantableByWallet, so the dereferences in the loop do not depend
    // on what the caller tested.
    if (!_idleChestsModule || !_definitionsProvider) {
        ThrowOwnerMissing("a chest that opens at once (\"" + chest.Id() + "\")", "IdleChestsModule");
    }
    std::vector<AppliedRewardData> applied;
    // Each opening fetches its own contents and gets its own record: a count of 3 yields three
    // chest records, and a count of zero or less yields none.
    for (std::int32_t opening = 0; opening < count; ++opening) {
        const IdleChestRewardsData contents = _idleChestsModule->GetChestContents(chest, source, false);
        applied.emplace_back(chest, contents.ToResourceData(*_definitionsProvider));
    }
    return applied;
}

std::vector<AppliedRewardData> RewardsApplier::ApplyRandomSkinChest(const PetRandomSkinResourceChest& chest,
                                                                    std::int32_t count,
                                                                    std::string_view source) {
    const RewardWrapperWeightedList& variants = chest.Variants;
    std::vector<AppliedRewardData> applied;
    for (std::int32_t unit = 0; unit < count; ++unit) {
        // Starts empty for each unit, so repeats are excluded within one chest but not between two
        // chests of the same reward. With 3 variants, 5 drops and ExcludeRepeat set, a chest stops
        // after 3 draws.
        std::vector<const RewardWrapperWeighted*> drawn;
        for (std::int32_t draw = 0; draw < variants.DropsCount; ++draw) {
            // Every variant drawn once already: the weighted pick would fall back to the first again.
            if (variants.ExcludeRepeat && drawn.size() >= variants.Rewards.size()) break;
            const RewardWrapperWeighted* pick = ByWeightRandom::RandomElementByWeight(
                variants.Rewards, _random.Generator, [&](const RewardWrapperWeighted& variant) {
                    // Variants are compared by address, so two entries with equal contents still
                    // count as different ones.
                    return variants.ExcludeRepeat &&
                           std::find(drawn.begin(), drawn.end(), &variant) != drawn.end();
                });
            if (!pick) break;
            drawn.push_back(pick);
        }
        std::vector<ResourceData> contents;
        // Granting starts only after all draws of this unit are done. The cast selects the
        // overload for typed rewards, so a variant may itself be a skin, a resource or a
        // compensated duplicate.
        for (const RewardWrapperWeighted* variant : drawn) {
            for (AppliedRewardData& record :
                 ApplyReward(static_cast<const RewardWrapper&>(*variant), source)) {
                // A chest record holds a flat list of resources, so the contents of a chest drawn
                // from this one are merged into the list and the inner chest itself is not shown.
                if (record.IsChest) {
                    contents.insert(contents.end(), std::make_move_iterator(record.ChestContents.begin()),
                                    std::make_move_iterator(record.ChestContents.end()));
                } else {
                    contents.push_back(std::move(record.SingleReward));
                }
            }
        }
        // Recorded even when the contents are empty, so the number of records matches the number
        // of units.
        applied.emplace_back(chest, std::move(contents));
    }
    return applied;
}

std::vector<AppliedRewardData> RewardsApplier::ApplyPet(const PetConfig& pet, std::int32_t count,
                                                        std::string_view source, Grade grade) {
    // Checked before anything is added, so a looping configuration is refused even when all the
    // copies would still fit.
    RequireCompensationEnds(pet);
    const std::optional<PetInfoWrapper> info = _petController->GetPetInfoWrapper(pet, true);
    if (!info) throw engine::InvalidOperationException("No pet info for " + pet.Id());
    // The wallet's copies count too: the pets' controller may know only its slots' pets.
    const std::int64_t owned =
        std::max<std::int64_t>(info->TotalCopiesCount(), _gameResourcesModule.Count(pet));
    // The minimum is taken in 64 bits and only then narrowed, so a huge wallet count cannot
    // overflow. With a maximum level of 10, 8 copies owned and 5 granted, held is 8, two copies
    // are added and three are surplus; with 14 owned, held is 10 and all five are surplus.
    const auto held = static_cast<std::int32_t>(std::min<std::int64_t>(info->MaxLvl(), owned));
    const std::int32_t granted = std::max(0, std::min(info->MaxLvl() - held, count));
    std::vector<AppliedRewardData> applied;
    if (granted > 0) {
        _gameResourcesModule.Add(pet, granted, grade, source, true, true);
        // The icon is optional: without the skins module the pet is still granted and recorded,
        // with a null token.
        engine::SpritePtr token = _petSkinsModule ? _petSkinsModule->GetDefaultSkin(pet).Token : nullptr;
        applied.emplace_back(ResourceData(&pet, granted, false, nullptr, false, false, std::move(token)));
    }
    // The copies that cannot raise the pet any more are compensated one by one, or dropped.
    if (pet.DupeCompensation.Enabled()) {
        // Starting at granted runs once per surplus copy. When the compensation is another pet,
        // each pass reads that pet's holdings afresh, so an early copy may still raise it while a
        // later one falls through to its own compensation.
        for (std::int32_t copy = granted; copy < count; ++copy) {
            std::vector<AppliedRewardData> one = ApplyReward(pet.DupeCompensation.Value(), kPetDupeSource);
            applied.insert(applied.end(), std::make_move_iterator(one.begin()),
                           std::make_move_iterator(one.end()));
        }
    }
    return applied;
}

std::vector<AppliedRewardData> RewardsApplier::ApplyRewards(const std::vector<ResourceData>& rewards,
                                                            std::string_view source) {
    std::vector<AppliedRewardData> applied;
    // Each reward here gives exactly one record, unlike in the overloads that open chests or
    // compensate pets.
    applied.reserve(rewards.size());
    for (const ResourceData& reward : rewards) applied.push_back(ApplyRewardAsScaled(reward, source));
    return applied;
}

AppliedRewardData RewardsApplier::ApplyRewardAsScaled(const ResourceData& reward, std::string_view source) {
    // A reward that carries a concrete item adds that very item, and its resource and count are
    // not consulted.
    if (reward.inventoryData && reward.inventoryData->ItemData) {
        _gameResourcesModule.Add(reward.inventoryData->ItemData, source);
    } else {
        RequireGrantableByWallet(*reward.resource);
        // The amount is handed over whole: this method neither opens a chest nor splits off
        // surplus pet copies, and the record repeats the reward as it came in.
        _gameResourcesModule.Add(*reward.resource, reward.count, Grade::Common, source, true, true);
    }
    return AppliedRewardData(reward);
}

std::vector<AppliedRewardData> RewardsApplier::ApplyRewardsAsScaled(
    const std::vector<ResourceRewardData>& rewards, std::string_view source) {
    std::vector<AppliedRewardData> applied;
    for (const ResourceRewardData& reward : rewards) {
        RequireGrantableByWallet(*reward.resource);
        // Chests that open at once are still opened here and recorded with their contents. Pets,
        // in contrast, go to the wallet below with their full count, without the split made by
        // ApplyPet.
        if (const ChestResourceData* chest = OpensAtOnce(*reward.resource)) {
            std::vector<AppliedRewardData> opened = ApplyChestReward(*chest, reward.resCount, source);
            applied.insert(applied.end(), std::make_move_iterator(opened.begin()),
                           std::make_move_iterator(opened.end()));
            continue;
        }
        _gameResourcesModule.Add(*reward.resource, reward.resCount, Grade::Common, source, true, true);
        applied.emplace_back(
            ResourceData(reward.resource.Get(), reward.resCount, false, nullptr, false, true));
    }
    return applied;
}

std::vector<ResourceRewardData> RewardsApplier::PickRandomRewards(const IRewardSetting& setting) {
    std::vector<ResourceRewardData> picks;
    AppendPicks(setting, picks);
    return picks;
}

std::vector<ResourceRewardData> RewardsApplier::PickRandomRewards(
    const std::vector<const IRewardSetting*>& settings) {
    std::vector<ResourceRewardData> picks;
    for (const IRewardSetting* setting : settings) {
        // Null settings are skipped. Each setting is tallied separately, so a resource picked from
        // two settings appears as two entries.
        if (setting) AppendPicks(*setting, picks);
    }
    return picks;
}

void RewardsApplier::AppendPicks(const IRewardSetting& setting, std::vector<ResourceRewardData>& picks) {
    std::vector<const RewardsSet*> candidates;
    for (const RewardsSet& set : setting.RewardsSets()) {
        // A set without a lock passes, because the resolver treats a missing lock as unlocked.
        // With no set left, the setting yields nothing.
        if (_locksResolver.IsUnlocked(set.lock)) candidates.push_back(&set);
    }
    if (candidates.empty()) return;
    const std::int32_t n = setting.Count();
    // A single possible entry needs no draw, so the generator does not advance. For a count of 5,
    // an unstackable entry gives five picks of one and a stackable one gives a single pick of 5.
    if (candidates.size() == 1 && candidates.front()->list.size() == 1) {
        const ResourceRewardData& entry = candidates.front()->list.front();
        if (entry.IsUnstackable()) {
            for (std::int32_t i = 0; i < n; ++i) picks.emplace_back(entry, 1, entry.weight);
        } else {
            // By the copy rule a count of 0 keeps the entry's own.
            picks.emplace_back(entry, n, entry.weight);
        }
        return;
    }
    // Every draw hands out one unit; stackable units are tallied per resource, first drawn first.
    std::vector<std::pair<const GameResourceBase*, std::int32_t>> tally;
    for (std::int32_t i = 0; i < n; ++i) {
        // Two stages: first a set by its weight, then an entry by its weight inside that set. The
        // candidates are pointers, hence the pointer to a pointer.
        const RewardsSet* const* set = ByWeightRandom::RandomElementByWeight(candidates, _random.Generator);
        // A draw that finds nothing is not repeated, so fewer than n units may come out.
        if (!set || (*set)->list.empty()) continue;
        const ResourceRewardData* entry =
            ByWeightRandom::RandomElementByWeight((*set)->list, _random.Generator);
        if (!entry || !entry->resource) continue;
        if (entry->IsUnstackable()) {
            picks.emplace_back(*entry, 1, entry->weight);
            continue;
        }
        // Resources are matched by address, so entries from different sets that name the same
        // resource share one tally. The entry's own count and weight are not used.
        auto found = std::find_if(tally.begin(), tally.end(), [&](const auto& counted) {
            return counted.first == entry->resource.Get();
        });
        if (found == tally.end()) {
            tally.emplace_back(entry->resource.Get(), 1);
        } else {
            ++found->second;
        }
    }
    // Stackable picks follow the unstackable ones already added. Drawing gold, sword, gold, gem,
    // with only the sword unstackable, gives sword, gold 2, gem 1.
    for (const auto& [resource, count] : tally) picks.emplace_back(*resource, count, Grade::Common);
}

// Returns positions in the list's rewards, the guaranteed draws first. It grants nothing, so
// RollRewards can use it for a result that is only shown or kept.
std::vector<std::int32_t> RewardsApplier::Draw(const IResourceRewardList& list) {
    const std::vector<ResourceRewardData>& rewards = list.Rewards();
    std::vector<std::int32_t> all(rewards.size());
    for (std::size_t i = 0; i < rewards.size(); ++i) all[i] = static_cast<std::int32_t>(i);
    // A guaranteed entry is also in the general pool, so without ExcludeRepeat it can be drawn
    // again in the second pass.
    std::vector<std::int32_t> guaranteed;
    std::copy_if(all.begin(), all.end(), std::back_inserter(guaranteed),
                 [&](std::int32_t i) { return rewards[static_cast<std::size_t>(i)].IsGuaranteed; });

    std::vector<std::int32_t> drawn;
    const auto drawFrom = [&](std::vector<std::int32_t>& pool, std::int32_t count) {
        for (std::int32_t k = 0; k < count && !pool.empty(); ++k) {
            // Pairs a position with its weight, so the pick can be traced back to the list. The
            // vector is rebuilt for each draw because the pool may have shrunk.
            struct Weighted {
                std::int32_t index;
                std::int32_t weight;
                std::int32_t Weight() const { return weight; }
            };
            std::vector<Weighted> weighted;
            weighted.reserve(pool.size());
            for (std::int32_t i : pool)
                weighted.push_back({i, rewards[static_cast<std::size_t>(i)].Weight()});
            const Weighted* pick = ByWeightRandom::RandomElementByWeight(weighted, _random.Generator);
            if (!pick) break;
            const std::int32_t index = pick->index;
            drawn.push_back(index);
            if (list.ExcludeRepeat()) {
                pool.erase(std::find(pool.begin(), pool.end(), index));
                // An entry taken from the guaranteed pool must leave the general one too, or the
                // second pass could repeat it. When the pool is the general one, the erase above
                // has already done this.
                if (&pool != &all) {
                    if (auto inAll = std::find(all.begin(), all.end(), index); inAll != all.end())
                        all.erase(inAll);
                }
            }
        }
    };
    // The general draws come on top of the guaranteed ones. With four entries, two of them
    // guaranteed, one guaranteed drop, two general drops and no repeats, one of the two is drawn
    // first, then two of the remaining three.
    if (list.GuaranteedDropsCount() > 0) drawFrom(guaranteed, list.GuaranteedDropsCount());
    drawFrom(all, list.DropsCount());
    return drawn;
}

std::vector<RewardsApplier::GrantedReward> RewardsApplier::ApplyRewards(const IResourceRewardList& list) {
    std::vector<GrantedReward> granted;
    const std::vector<ResourceRewardData>& rewards = list.Rewards();
    // Draw runs once, to its end, before the first grant, so granting cannot influence which
    // entries were picked.
    for (std::int32_t index : Draw(list)) GrantListEntry(rewards[static_cast<std::size_t>(index)], granted);
    return granted;
}

std::vector<RewardsApplier::GrantedReward> RewardsApplier::ApplyRewards(
    const std::vector<ResourceRewardData>& list) {
    std::vector<GrantedReward> granted;
    // No draw takes place here: each entry of the list is granted, in order, regardless of weight.
    for (const ResourceRewardData& entry : list) GrantListEntry(entry, granted);
    return granted;
}

void RewardsApplier::GrantListEntry(const ResourceRewardData& entry, std::vector<GrantedReward>& granted) {
    // The entry must have its resource set. The check comes ahead of both branches, as the pet
    // branch needs the controller.
    RequireGrantableByWallet(*entry.resource);
    const auto* pet = dynamic_cast<const PetConfig*>(entry.resource.Get());
    if (!pet) {
        // A chest is handed to the wallet like any other resource and reported as itself, whereas
        // ApplyRewardInto would open it when possible.
        _gameResourcesModule.Add(*entry.resource, entry.resCount, entry.grade, kListSource, true, false);
        granted.emplace_back(entry.resource.Get(), entry.resCount, entry.grade);
        return;
    }
    // The pet's copies that fit, then whatever its extra copies were compensated with.
    for (const AppliedRewardData& record : ApplyPet(*pet, entry.resCount, kListSource, entry.grade)) {
        // A compensation can be a chest. The result has no room for contents, so only the chest is
        // reported, as one piece.
        if (record.IsChest) {
            granted.emplace_back(record.Chest, 1, Grade::Common);
        } else {
            // The entry's grade belongs to the pet's own copies; anything paid for surplus copies
            // is reported as common.
            const Grade grade = record.SingleReward.resource == pet ? entry.grade : Grade::Common;
            granted.emplace_back(record.SingleReward.resource, ConvertUtils::AsInt(record.SingleReward.count),
                                 grade);
        }
    }
}

std::vector<std::pair<ResourceRewardData, std::int32_t>> RewardsApplier::RollRewards(
    const IResourceRewardList& list) {
    std::vector<std::pair<ResourceRewardData, std::int32_t>> rolled;
    for (std::int32_t index : Draw(list))
        rolled.emplace_back(list.Rewards()[static_cast<std::size_t>(index)], index);
    // Each pair holds a copy of the entry and its position in the list, so a caller can tell apart
    // entries with equal contents. Positions may repeat unless the list excludes repeats.
    return rolled;
}

}  // namespace game
