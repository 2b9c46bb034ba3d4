#pragma once

#include <string>
#include <string_view>

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoosterEffectInterfaces.h"

namespace game {

// While held, a share of every damage its unit takes goes back to the attacker.
class ReflectDamageBoosterData final : public BoosterEffectData, public IStackableBoosterData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.CrowdControl.ReflectDamageBoosterData";

    // 0 or less: no ceiling.
    float _maxStackCount = -1;
    // 1 sends back all of it, per stack.
    float ReflectedDamage = 1;
    // Shown on the attacker at each reflection; none when empty.
    std::string Vfx;

    float MaxStackCount() const override { return _maxStackCount; }
    // The "_FormatDesc" text with ReflectedDamage x level x 100.
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("MaxStackCount", _maxStackCount);
        v("ReflectedDamage", ReflectedDamage);
        v("Vfx", Vfx);
    }
};

}  // namespace game
