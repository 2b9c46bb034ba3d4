#pragma once

#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/TickableBoosterData.h"
#include "game/Data/Drop/DropData.h"

namespace game {

// Loot of its unit each time the unit's health falls into another band.
class HealthDependentDropBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.Drop.HealthDependentDropBoosterData";

    // A band of health fractions: above minExclusive, up to maxInclusive.
    struct HealthRangeBoosters {
        float minExclusive = 0;
        float maxInclusive = 1;

        bool Contains(float x) const { return minExclusive < x && x <= maxInclusive; }

        template <class V>
        void Visit(V& v) {
            v("minExclusive", minExclusive);
            v("maxInclusive", maxInclusive);
        }
    };

    DefinitionReference<DropData> dropData;
    std::vector<HealthRangeBoosters> healthRangeBoostersList;

    void LinkReferences(IDefinitionsProvider& definitions) override {
        dropData.Link(definitions, Id(), "dropData");
    }

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("dropData", dropData);
        v("healthRangeBoostersList", healthRangeBoostersList);
    }
};

// Loot of its unit on a timer: one drop per tick.
class ResourceDropBoosterData final : public TickableBoosterData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.Drop.ResourceDropBoosterData";

    DefinitionReference<DropData> dropData;

    void LinkReferences(IDefinitionsProvider& definitions) override {
        dropData.Link(definitions, Id(), "dropData");
    }

    template <class V>
    void Visit(V& v) {
        TickableBoosterData::Visit(v);
        v("dropData", dropData);
    }
};

}  // namespace game
