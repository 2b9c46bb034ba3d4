#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"

namespace game {

// A stat modifier for values of the listed equipment slots only (weapon and gadget slots).
class BySlotParamModificatorBoosterData final : public ParamModificatorBoosterData {
public:
    static constexpr std::string_view TypeName =
        "Data.Booster.ModifyingParameters.BySlotParamModificatorBoosterData";

    std::vector<EquipType> Slots;

    bool HasSlot(EquipType slot) const;
    using ParamModificatorBoosterData::ShouldApplyTo;
    // The entity must be listed and the slot among Slots.
    bool ShouldApplyTo(const IEntityWithModifiableParameters* entity, EquipType slot) const override;
    // Both append a blank and the slot texts joined by ", ". Throw NotImplementedException for a slot
    // that is neither a weapon nor a gadget slot.
    std::string GetDefaultEffectName(ILocalizationManager& localization) const override;
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;

    template <class V>
    void Visit(V& v) {
        ParamModificatorBoosterData::Visit(v);
        v("Slots", Slots);
    }

private:
    // "" without slots, else a blank and the slots' texts.
    std::string SlotsText(ILocalizationManager& localization) const;
};

}  // namespace game
