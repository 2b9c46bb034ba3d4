#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Localization/Abstractions/ILocalizableItem.h"
#include "game/Data/Idle/Parts/PartStat.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Idle/Parts/PartType.h"

namespace game {

// One tier of a part group: the part definition of that tier.
struct PartTierResource {
    PartTier Tier = PartTier::Tier1;
    std::string PartId;

    template <class V>
    void Visit(V& v) {
        v("Tier", Tier);
        v("PartId", PartId);
    }
};

// A preset of characteristics a part is given when it is made.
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

// A body's preset: the chair slots the body offers.
struct BodyPartCharacteristics final : PartCharacteristics {
    static constexpr std::string_view TypeName = "Data.Idle.Parts.BodyPartCharacteristics";
    std::vector<PartType> Slots;

    template <class V>
    void Visit(V& v) {
        PartCharacteristics::Visit(v);
        v("Slots", Slots);
    }
};

// One part model across its tiers; its id is its asset name.
class PartTiersGroup : public DataAssetById, public ILocalizableItem {
public:
    const std::string& name() const override { return AssetName().empty() ? Id() : AssetName(); }
    // The tier entries, each naming the part definition of its tier.
    virtual const std::vector<PartTierResource>& Tiers() const = 0;
    // The presets of characteristics, in configuration order.
    virtual const std::vector<std::shared_ptr<PartCharacteristics>>& Characteristics() const = 0;
};

}  // namespace game
