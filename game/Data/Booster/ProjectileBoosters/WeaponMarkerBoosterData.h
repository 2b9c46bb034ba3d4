#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoostersForTargets.h"

namespace game {

// While held, each weapon hit may apply its boosters, with a chance that grows with its stacks.
class WeaponBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.ProjectileBoosters.WeaponBoosterData";

    // Seconds; 0 or less: no time limit.
    float time = -1;
    // 0..1 per stack.
    float chance = 0;
    std::vector<DefinitionReference<BoosterEffectData>> booster;
    BoosterTarget target = BoosterTarget::Player;
    // The radius or count the target kind needs.
    float targetVariable = 0;
    // Shown under the unit's booster anchor while held; none when empty.
    std::string activateEffectTemplate;
    std::int32_t maxStackCount = 1;
    bool sumBoostersOnStack = true;
    bool sumChanceOnStack = true;
    bool mustUseOnlyWithMainWeapon = false;

    void LinkReferences(IDefinitionsProvider& definitions) override {
        for (auto& entry : booster) entry.Link(definitions, Id(), "booster");
    }

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("time", time);
        v("chance", chance);
        v("booster", booster);
        v("target", target);
        v("targetVariable", targetVariable);
        v("activateEffectTemplate", activateEffectTemplate);
        v("maxStackCount", maxStackCount);
        v("sumBoostersOnStack", sumBoostersOnStack);
        v("sumChanceOnStack", sumChanceOnStack);
        v("mustUseOnlyWithMainWeapon", mustUseOnlyWithMainWeapon);
    }
};

// While held, the projectiles of the weapons with its tag (or of every weapon) pierce.
class PierceBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.ProjectileBoosters.PierceBoosterData";

    // Seconds; 0 or less: no time limit.
    float time = 0;
    // Taken from the unit's pool under its booster anchor while held; none when empty.
    std::string activateEffectTemplate;
    // Empty: every weapon.
    std::string weaponTag;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("time", time);
        v("activateEffectTemplate", activateEffectTemplate);
        v("weaponTag", weaponTag);
    }
};

// While held, every critical weapon hit applies its boosters.
class CriticalBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.ProjectileBoosters.CriticalBoosterData";

    // Seconds; 0 or less: no time limit.
    float time = -1;
    std::vector<BoostersForTargets> boosters;

    void LinkReferences(IDefinitionsProvider& definitions) override {
        for (BoostersForTargets& entry : boosters)
            for (auto& b : entry.boosters) b.Link(definitions, Id(), "boosters");
    }

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("time", time);
        v("boosters", boosters);
    }
};

}  // namespace game
