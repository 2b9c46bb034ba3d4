#pragma once

#include <string>
#include <string_view>

#include "game/Data/Booster/Abstractions/StateBoosterData.h"

namespace game {

// A timed stun of an enemy: no moving, animating or attacking, optionally dancing.
class StunStateBoosterData final : public StateBoosterData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.CrowdControl.StunStateBoosterData";

    bool PlayDanceAnimation = false;

    // The text of "StunStateBoosterData_EffectName".
    std::string GetDefaultEffectName(ILocalizationManager& localization) const override;
    // The text of "StunStateBoosterData_FormatDesc" with the duration.
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;

    template <class V>
    void Visit(V& v) {
        StateBoosterData::Visit(v);
        v("PlayDanceAnimation", PlayDanceAnimation);
    }
};

}  // namespace game
