/*
 * Narrows a stat modifier to a set of equipment slots and appends the names of those slots to the
 * texts of the base class. The slot test is an extra condition on top of the inherited entity
 * test, and both texts share one helper for their ending.
 */
#include "game/Data/Booster/ModifyingParameters/BySlotParamModificatorBoosterData.h"

#include <algorithm>
#include <array>

#include "engine/core/Exceptions.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"

namespace game {

bool BySlotParamModificatorBoosterData::HasSlot(EquipType slot) const {
    return std::find(Slots.begin(), Slots.end(), slot) != Slots.end();
}

bool BySlotParamModificatorBoosterData::ShouldApplyTo(const IEntityWithModifiableParameters* entity,
                                                      EquipType slot) const {
    // Both tests must pass, so a definition with an empty Slots list matches nothing through this
    // overload.
    return ParamModificatorBoosterData::ShouldApplyTo(entity, slot) && HasSlot(slot);
}

std::string BySlotParamModificatorBoosterData::SlotsText(ILocalizationManager& localization) const {
    if (Slots.empty()) return {};
    std::string text = " ";
    for (std::size_t i = 0; i < Slots.size(); ++i) {
        const auto number = static_cast<std::int32_t>(Slots[i]);
        std::string_view key;
        std::int32_t shown = 0;
        // The range test and the numbering below rely on the weapon slots having consecutive enum
        // values, and likewise the gadget slots.
        if (number >= static_cast<std::int32_t>(EquipType::MainWeapon) &&
            number <= static_cast<std::int32_t>(EquipType::SecondWeapon4)) {
            key = "ToWeaponSlot";
            // Players see numbers from 1: MainWeapon gives 0 + 1 = 1, and the slot with the next
            // value gives 2.
            shown = number - static_cast<std::int32_t>(EquipType::MainWeapon) + 1;
        } else if (number >= static_cast<std::int32_t>(EquipType::Gadget1) &&
                   number <= static_cast<std::int32_t>(EquipType::Gadget5)) {
            key = "ToGadgetSlot";
            shown = number - static_cast<std::int32_t>(EquipType::Gadget1) + 1;
        } else {
            // Raised only while a text is being built; HasSlot and ShouldApplyTo accept the same
            // slot without complaint.
            throw engine::NotImplementedException("The slot " + std::string(engine::EnumToString(Slots[i])) +
                                                  " of " + Id() + " is neither a weapon nor a gadget slot");
        }
        if (i > 0) text += ", ";
        const std::array<FormatArg, 1> values{FormatArg(shown)};
        text += LocalizationExtensions::FormatLocalized(key, localization.Localize(key), values);
    }
    return text;
}

std::string BySlotParamModificatorBoosterData::GetDefaultEffectName(
    ILocalizationManager& localization) const {
    return ParamModificatorBoosterData::GetDefaultEffectName(localization) + SlotsText(localization);
}

std::string BySlotParamModificatorBoosterData::GetFormattedInfoForLevel(
    float level, ILocalizationManager& localization) const {
    return ParamModificatorBoosterData::GetFormattedInfoForLevel(level, localization) +
           SlotsText(localization);
}

}  // namespace game
