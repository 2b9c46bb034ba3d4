#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Utils/SerializableDictionary.h"

namespace game {

class EquipmentModule;

// A scale per part tier.
class TierScale : public SerializableDictionary<PartTier, float> {
public:
    // Tier1 1, Tier2 1.2, Tier3 1.5, Tier4 to Tier7 2.
    TierScale();
};

// Scales its object by the tier of the chair in the active equipment set when the object starts. A chair
// of a tier without a scale (the hard tiers by default), or no chair, leaves the scale as it is.
class ScalerByTier : public engine::Component, public engine::Injectable<ScalerByTier> {
public:
    static constexpr std::string_view TypeName = "ScalerByTier";

    TierScale _scale;

    void Inject(EquipmentModule& equipmentModule) { _equipmentModule = &equipmentModule; }
    void Start() override;

    template <class V>
    void Visit(V& v) {
        v("_scale", _scale);
    }

private:
    EquipmentModule* _equipmentModule = nullptr;
};

}  // namespace game
