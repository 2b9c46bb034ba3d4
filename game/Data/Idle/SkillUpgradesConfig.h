#pragma once

#include <string_view>

#include "game/Core/Definitions/GooglePageRef.h"
#include "game/Core/Definitions/IDefinition.h"
#include "game/Data/Idle/Parts/PartTier.h"

namespace game {

// A row of a skill's upgrade table: the values of one level at one tier. A table holds, per tier, one
// row per level in ascending level order.
class SkillUpgradesConfig : public virtual IDefinition {
public:
    PartTier Tier = PartTier::Tier1;

    template <class V>
    void Visit(V& v) {
        v("Tier", Tier);
    }
};

class ActiveSkillUpgradesConfig : public SkillUpgradesConfig {
public:
    // Seconds.
    float Cooldown = 0;

    template <class V>
    void Visit(V& v) {
        SkillUpgradesConfig::Visit(v);
        v("Cooldown", Cooldown);
    }
};

// The push-back skill: factors of the push radius giving the throw distance and height.
class ImpulseSkillUpgradesConfig final : public ActiveSkillUpgradesConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.ImpulseSkillUpgradesConfig";
    static constexpr GooglePageRef PageRef{"Skill_Impulse"};

    float PushDistance = 0;
    float PushHeight = 0;

    template <class V>
    void Visit(V& v) {
        ActiveSkillUpgradesConfig::Visit(v);
        v("PushDistance", PushDistance);
        v("PushHeight", PushHeight);
    }
};

// The heal skill: percent of the maximum health and health points.
class HealSkillUpgradesConfig final : public ActiveSkillUpgradesConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.HealSkillUpgradesConfig";
    static constexpr GooglePageRef PageRef{"Skill_Heal"};

    float HpPct = 0;
    float HpAbs = 0;

    template <class V>
    void Visit(V& v) {
        ActiveSkillUpgradesConfig::Visit(v);
        v("HpPct", HpPct);
        v("HpAbs", HpAbs);
    }
};

}  // namespace game
