#pragma once

#include <string>
#include <string_view>

#include "game/Data/Booster/ModifyingParameters/ModifyParametersOfEquipmentBoosterData.h"

namespace game {

// The ordinary stat modifier: a value per stack for weapons with a tag, against enemies with a tag, for
// weapon kinds, for its source item or for modifiable entities, with an optional visual on the unit.
class ParamModificatorBoosterData : public ModifyParametersOfEquipmentBoosterData {
public:
    static constexpr std::string_view TypeName =
        "Data.Booster.ModifyingParameters.ParamModificatorBoosterData";

    // When set, only weapons carrying this tag.
    std::string weaponTag;
    // When set, only damage against enemies of this tag.
    std::string enemyTag;
    // Shown on the unit's booster anchor while the effect is active; none when empty.
    std::string activateEffectTemplate;
    bool applyToEnemies = false;

    bool IsForEnemies() const override { return applyToEnemies; }
    // GetValue(level) in the signed style, with "%" when shown as a percent.
    std::string GetValueText(float level) const;
    // The "_FormatDesc" (or OverrideDisplayInfo) pattern with the value text; without one, the
    // ParamModificatorFormat pattern of the value, name, weapons and conditions; then the duration.
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;

    template <class V>
    void Visit(V& v) {
        ModifyParametersOfEquipmentBoosterData::Visit(v);
        v("weaponTag", weaponTag);
        v("enemyTag", enemyTag);
        v("activateEffectTemplate", activateEffectTemplate);
        v("applyToEnemies", applyToEnemies);
    }

protected:
    // The parameter's display name as descriptions show it (the enemy faction added for enemies).
    virtual std::string DescriptionName(ILocalizationManager& localization) const;
};

}  // namespace game
