#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"

namespace game {

// One tier of a chair: its body part definition.
struct BodyPartTierResource {
    PartTier Tier = PartTier::Tier1;
    DefinitionReference<BodyPartDataConfig> _partRef;

    template <class V>
    void Visit(V& v) {
        v("Tier", Tier);
        v("_partRef", _partRef);
    }
};

// The presets of a chair model.
struct PartCharacteristicsConfigBody {
    std::vector<BodyPartCharacteristics> _presets;

    template <class V>
    void Visit(V& v) {
        v("_presets", _presets);
    }
};

// A chair model over its tiers, with its presets (their stats and the part slots they open).
class BodyPartTiersGroup final : public PartTiersGroup, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.BodyPartTiersGroup";

    PartCharacteristicsConfigBody _characteristics;
    std::vector<BodyPartTierResource> _tiers;

    const std::vector<PartTierResource>& Tiers() const override { return _tierEntries; }
    const std::vector<std::shared_ptr<PartCharacteristics>>& Characteristics() const override {
        return _presets;
    }

    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("_characteristics", _characteristics);
        v("_tiers", _tiers);
    }

private:
    // The tiers by part id and the presets as the base reads them, made when the group is linked.
    std::vector<PartTierResource> _tierEntries;
    std::vector<std::shared_ptr<PartCharacteristics>> _presets;
};

}  // namespace game
