#pragma once

#include <string_view>
#include <vector>

#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"

namespace game {

// A stat modifier whose value is multiplied by a live count (pushed enemies, occupied slots, unused
// energy).
class MultipliedParamModificatorBoosterData : public ParamModificatorBoosterData {};

// Multiplied by the enemies the last pushback pushed; the result bounded by MaxValue.
class PerPushedEnemyParamModificatorBoosterData final : public MultipliedParamModificatorBoosterData {
public:
    static constexpr std::string_view TypeName =
        "Data.Booster.ModifyingParameters.PerPushedEnemyParamModificatorBoosterData";

    float MaxValue = 0;

    template <class V>
    void Visit(V& v) {
        MultipliedParamModificatorBoosterData::Visit(v);
        v("MaxValue", MaxValue);
    }
};

// Multiplied by how many of Slots hold an item.
class PerSlotParamModificatorBoosterData final : public MultipliedParamModificatorBoosterData {
public:
    static constexpr std::string_view TypeName =
        "Data.Booster.ModifyingParameters.PerSlotParamModificatorBoosterData";

    std::vector<EquipType> Slots;

    template <class V>
    void Visit(V& v) {
        MultipliedParamModificatorBoosterData::Visit(v);
        v("Slots", Slots);
    }
};

// Multiplied by the unit's available energy minus its equipped energy.
class PerUnusedEnergyParamModificatorBoosterData final : public MultipliedParamModificatorBoosterData {
public:
    static constexpr std::string_view TypeName =
        "Data.Booster.ModifyingParameters.PerUnusedEnergyParamModificatorBoosterData";
};

}  // namespace game
