#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/IShouldBeInExtraData.h"
#include "game/Core/App/Localization/Abstractions/ILocalizableItem.h"
#include "game/Data/Idle/Parts/PartStat.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Idle/Parts/PartType.h"
#include "game/Data/Idle/Rarity/RarityPool.h"

namespace game {

class PartDataConfig;

// One tier of a part group as every group reads it: the tier, the id of its part definition, the pool
// its parts draw their rarity effects from, and the definition itself once the group is linked.
struct PartTierResource {
    PartTier Tier = PartTier::Tier1;
    std::string PartId;
    RarityPool Rarity;
    const PartDataConfig* Part = nullptr;

    // The tier's part definition: the linked one, else the one `resourceProvider` loads by id (null when
    // it has none).
    const PartDataConfig* GetPart(class IResourceProvider& resourceProvider) const;
    // No tier kind gives a reference: the part is reached through GetPart, or PartId without loading.
    const void* ConfigReference() const { return nullptr; }
};

// A preset of characteristics a part is given when it is made; a part keeps its name for life.
struct PartCharacteristics {
    static constexpr std::string_view TypeName = "Data.Idle.Parts.PartCharacteristics";
    virtual ~PartCharacteristics() = default;

    std::string PresetName;
    PartTier Tier = PartTier::Tier1;
    std::int32_t Stars = 0;
    std::vector<PartStat> Stats;

    template <class V>
    void Visit(V& v) {
        v("PresetName", PresetName);
        v("Tier", Tier);
        v("Stars", Stars);
        v("Stats", Stats);
    }
};

// A body's preset: the part slots a chair of this preset offers (one entry per weapon or gadget slot).
struct BodyPartCharacteristics final : PartCharacteristics {
    static constexpr std::string_view TypeName = "Data.Idle.Parts.BodyPartCharacteristics";
    std::vector<PartType> Slots;

    template <class V>
    void Visit(V& v) {
        PartCharacteristics::Visit(v);
        v("Slots", Slots);
    }
};

// One part model across its tiers; its id is its asset name, its localisation keys that name followed by
// "_title" and "_desc". Each part definition it lists gets the extra-data entry "PartTiersGroup" → its id.
class PartTiersGroup : public DataAssetById, public ILocalizableItem, public IShouldBeInExtraData {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.PartTiersGroup";

    const std::string& name() const override { return AssetName().empty() ? Id() : AssetName(); }
    std::string ExtraDataKey() const override { return "PartTiersGroup"; }
    // The part definition of each tier, in tier order.
    std::vector<std::shared_ptr<const IDefinitionById>> InObjects(
        IResourceProvider& resources) const override;
    // Nothing to pack.
    std::vector<std::string> AssetsToPackIntoBundles() const { return {}; }
    // The presets of characteristics, in configuration order.
    virtual const std::vector<std::shared_ptr<PartCharacteristics>>& Characteristics() const = 0;
    // The tier entries, each naming the part definition of its tier.
    virtual const std::vector<PartTierResource>& Tiers() const = 0;
    // The part type (Type() names the record type).
    virtual PartType GetPartType() const = 0;

protected:
    // The part ids of the tiers before the group is linked (by default those of Tiers()).
    virtual std::vector<std::string> TierPartIds() const;
};

}  // namespace game
