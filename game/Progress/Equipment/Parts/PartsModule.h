#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random/RandomGenerator.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Idle/Parts/IPartsCatalog.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"

namespace game {

class IDefinitionsProvider;
class IResourceProvider;
class ITimeProvider;
class PartExpConfig;
struct FixedPartDrop;
struct RarityPoolEntry;

// The parts catalog: the one maker of new part records, the lookups between parts, groups and tiers, and
// the restoring of a saved part's stats and rarity effects. Keeps no state; caches the experience table
// on first use. Main thread only.
class PartsModule : public IPartsCatalog {
public:
    using RarityIds = std::map<RarityType, std::string>;

    // Without definitions every lookup finds nothing (stand-ins of screens' tests); without a resource
    // provider only linked tiers give parts; without a clock new parts are received at the zero date.
    // The draws of new parts (their preset and rarity entries) come from a generator of the catalog's
    // own, unpredictably seeded: making parts never moves the engine's global sequence, which seeded
    // battles replay. SetRandom seeds it.
    explicit PartsModule(IDefinitionsProvider* definitions = nullptr, IResourceProvider* resources = nullptr,
                         ITimeProvider* time = nullptr);
    void SetRandom(std::uint64_t seed) { _random.Seed(seed); }
    ~PartsModule() override = default;

    IResourceProvider* ResourceProvider() const { return _resources; }

    std::shared_ptr<PartInventoryData> GetPartInventoryData(const PartTiersGroup& group, PartTier tier,
                                                            std::int32_t stars, RarityType rarity,
                                                            const RarityIds* rarityIds,
                                                            bool isBonusReward) override;
    // The same record as an item record.
    virtual std::shared_ptr<IInventoryData> ToUnStackableInventoryData(const PartTiersGroup& group,
                                                                       PartTier tier, std::int32_t stars,
                                                                       RarityType rarity, RarityIds rarityIds,
                                                                       bool isBonus);
    // The drop's group, tier, stars, rarity and rarity ids, not a bonus.
    std::shared_ptr<IInventoryData> ToUnStackableInventoryData(const FixedPartDrop& drop);

    // The first tier entry of that tier, or null.
    static const PartTierResource* GetPartTierResource(const std::vector<PartTierResource>& tiers,
                                                       PartTier tier);
    static const RarityPool* GetRarityPool(const PartTierResource* tier) {
        return tier ? &tier->Rarity : nullptr;
    }
    static const RarityPool* GetRarityPool(const std::vector<PartTierResource>& tiers, PartTier tier) {
        return GetRarityPool(GetPartTierResource(tiers, tier));
    }
    // The entry of every step Uncommon..Ultimate: the one `rarityData` names when the pool has it, else a
    // weighted draw; `ids` gets the id of each chosen entry.
    RarityData GetRarity(const RarityIds& rarityData, const RarityPool& settings, RarityIds& ids) const;
    // One step's entry as above; null for an empty list.
    const RarityPoolEntry* GetRarityEntity(const RarityIds& rarityData, const RarityPool& settings,
                                           RarityType rarityType) const;
    // The groups of that type with a preset of that tier and stars, in input order.
    static std::vector<const PartTiersGroup*> FilterAvailableParts(
        const std::vector<const PartTiersGroup*>& groups, PartType type, PartTier tier, std::int32_t stars);

    // The group listing the part definition: through the definitions' extra data, else (definitions made
    // in code) the first group whose tiers name it. Throws KeyNotFoundException naming the id.
    const PartTiersGroup& GetPartGroup(std::string_view partId) override;
    virtual const PartTiersGroup* GetPartGroup(const PartDataConfig& definition);
    // The definition of the group's part at the tier. Throws InvalidOperationException naming the group
    // and tier when the group has no such tier or its part is not defined.
    virtual const PartDataConfig& GetPartDataConfig(const PartTiersGroup& group, PartTier tier);
    const PartDataConfig& GetPartDataConfig(std::string_view groupId, PartTier tier);
    // The stats of the part's preset (the first of its group with the part's preset name), or null.
    const std::vector<PartStat>* GetCharacteristics(const IPartInventoryData& part);
    // The preset itself, or null.
    const PartCharacteristics* GetPreset(const IPartInventoryData& part);
    // The part's level from its total experience and its experience row. Throws
    // InvalidOperationException naming the part when it has no row.
    std::int32_t GetLvlByExp(const IPartInventoryData& part);
    // The part's stats at its level.
    void LoadStats(IPartInventoryData& part);
    // A full set of drawn entries, effects and ids, for a part saved without ids.
    void AddMissingRarity(IPartInventoryData& part);
    // The effects of the saved ids; a step whose id the pool no longer has is drawn again, and the new id
    // is kept (and saved with its holder) with a warning naming the part and the lost id.
    void LoadRarityById(IPartInventoryData& part);
    // The groups, in definition order, that appear at nextTier (not at previousTier) and those (gamepads
    // left out) that have both tiers.
    void GetNewParts(PartTier previousTier, PartTier nextTier, std::vector<const PartTiersGroup*>& newParts,
                     std::vector<const PartTiersGroup*>& upgradedParts);
    void RestoreLoadedPart(PartInventoryData& part) override;

    // The first experience row of that type, tier and stars, or null.
    const PartExpConfig* FindExpRow(PartType type, PartTier tier, std::int32_t stars);
    const PartExpConfig* FindExpRow(const IPartInventoryData& part) {
        return FindExpRow(part.Type(), part.Tier(), part.Stars());
    }

    // Sets or clears a part's bonus flag.
    virtual void SetBonusFlag(IPartInventoryData& part, bool value) { part.SetBonusFlag(value); }

private:
    void WarnOnce(const std::string& key, const std::string& message);
    const PartTierResource* TierOf(const PartTiersGroup& group, PartTier tier) const {
        return GetPartTierResource(group.Tiers(), tier);
    }

    IDefinitionsProvider* _definitions;
    IResourceProvider* _resources;
    ITimeProvider* _time;
    const std::vector<PartExpConfig*>* _expTable = nullptr;
    std::set<std::string, std::less<>> _warned;
    mutable engine::RandomGenerator _random;
};

}  // namespace game
