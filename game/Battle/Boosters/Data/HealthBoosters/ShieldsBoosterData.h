/*
 * Holds the settings of a shield and of its refill as plain fields, which the Visit templates hand
 * to a visitor one by one under string keys. The shield's data also owns the boosters for its
 * break; LinkReferences passes the definitions provider on to these, together with the shield's
 * id.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoostersForTargets.h"

namespace game {

// A regenerating shield; every depletion applies the break boosters around the unit.
class ShieldsBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.HealthBoosters.ShieldsBoosterData";

    // Seconds; 0 or less: no time limit.
    float time = -1;
    float shieldsValueInPercentOfHp = 0;
    // Seconds after a hit before the shield regenerates.
    float timeUntilRegenStart = 0;
    float regenPercentPerSecond = 0;
    std::vector<BoostersForTargets> boostersOnBreak;
    std::string vfxOnFullBreak;
    float vfxOnFullBreakDuration = 0;
    std::string vfxOnRegenStart;
    float vfxOnRegenStartDuration = 0;

    // Both loops go by reference, so Link acts on the stored boosters and not on copies. The field
    // name goes along as the place the reference sits in. With no break boosters nothing is
    // linked.
    void LinkReferences(IDefinitionsProvider& definitions) override {
        for (BoostersForTargets& entry : boostersOnBreak)
            for (auto& booster : entry.boosters) booster.Link(definitions, Id(), "boostersOnBreak");
    }

    template <class V>
    void Visit(V& v) {
        // The base goes first, so a visitor meets its keys ahead of the ones below.
        BoosterEffectData::Visit(v);
        v("time", time);
        v("shieldsValueInPercentOfHp", shieldsValueInPercentOfHp);
        v("timeUntilRegenStart", timeUntilRegenStart);
        v("regenPercentPerSecond", regenPercentPerSecond);
        v("boostersOnBreak", boostersOnBreak);
        v("vfxOnFullBreak", vfxOnFullBreak);
        v("vfxOnFullBreakDuration", vfxOnFullBreakDuration);
        v("vfxOnRegenStart", vfxOnRegenStart);
        v("vfxOnRegenStartDuration", vfxOnRegenStartDuration);
    }
};

// Refills a share of the shield at once.
class RestoreShieldsBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.HealthBoosters.RestoreShieldsBoosterData";

    float restorePercent = 0;
    std::string activateEffectTemplate;

    template <class V>
    void Visit(V& v) {
        // As in the shield's data, the inherited fields are visited before the own ones.
        BoosterEffectData::Visit(v);
        v("restorePercent", restorePercent);
        v("activateEffectTemplate", activateEffectTemplate);
    }
};

}  // namespace game
