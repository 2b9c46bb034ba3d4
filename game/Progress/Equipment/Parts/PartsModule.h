#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Exceptions.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"

namespace game {

// The parts catalog: part records and their definitions. Records changed here are saved with the
// parts' state.
class PartsModule {
public:
    explicit PartsModule(IDefinitionsProvider* definitions = nullptr) : _definitions(definitions) {}
    virtual ~PartsModule() = default;

    // Sets or clears a part's bonus flag.
    virtual void SetBonusFlag(IPartInventoryData& part, bool value) { part.SetBonusFlag(value); }

    // The definition of the group's part at the tier. Throws InvalidOperationException naming the group
    // and tier when the group has no such tier or its part is not defined.
    virtual const PartDataConfig& GetPartDataConfig(const PartTiersGroup& group, PartTier tier) {
        for (const PartTierResource& entry : group.Tiers()) {
            if (entry.Tier != tier) continue;
            PartDataConfig* definition = nullptr;
            if (_definitions && _definitions->TryGet(entry.PartId, definition)) return *definition;
            break;
        }
        throw engine::InvalidOperationException("No part definition for " + group.Id() + " at " +
                                                engine::EnumToString(tier));
    }

    // The group listing the part definition `partId` at one of its tiers. Throws KeyNotFoundException,
    // naming the id, when no group lists it.
    virtual const PartTiersGroup& GetPartGroup(std::string_view partId) {
        if (_definitions) {
            for (const PartTiersGroup* group : _definitions->GetAllOf<PartTiersGroup>()) {
                for (const PartTierResource& entry : group->Tiers())
                    if (entry.PartId == partId) return *group;
            }
        }
        throw engine::KeyNotFoundException("No part group lists the part " + std::string(partId));
    }

    // A new part record of the group at the tier, not added to the wallet.
    virtual std::shared_ptr<IInventoryData> ToUnStackableInventoryData(
        const PartTiersGroup& group, PartTier tier, std::int32_t stars, RarityType rarity,
        std::map<RarityType, std::string> rarityIds, bool isBonus) {
        const PartDataConfig& definition = GetPartDataConfig(group, tier);
        const PartType type =
            dynamic_cast<const BodyPartDataConfig*>(&definition) ? PartType::Body : PartType::Weapon;
        auto record = std::make_shared<PartInventoryData>(definition.Id(), type, tier, stars, std::string(),
                                                          rarity, std::move(rarityIds), engine::DateTime());
        record->SetBonusFlag(isBonus);
        return record;
    }

    // The group that lists the definition among its tiers, or null.
    virtual const PartTiersGroup* GetPartGroup(const PartDataConfig& definition);
    // The preset a part reads its stats from: the first of its group named like the part's preset, else
    // (a part made without one) the first of the part's tier, else the group's first; null for none.
    static const PartCharacteristics* FindPreset(const PartTiersGroup& group, const IPartInventoryData& part);
    // Sets the part's stats to its preset's values at `level` (counted from 0; the last value past the
    // end). Nothing for a part whose definition has no group or whose group has no preset.
    void SetLevelStats(PartInventoryData& part, std::int32_t level);

private:
    IDefinitionsProvider* _definitions;
};

}  // namespace game
