#pragma once

#include <cstdint>
#include <string_view>

#include "game/Core/App/Definitions/GooglePageRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Idle/Parts/PartTier.h"

namespace game {

// A row of a skill's upgrade table: the values of one level at one tier. A table holds, per tier, one
// row per level in ascending level order; the constructors take the members from the base down, the
// tier last.
class SkillUpgradesConfig : public virtual IDefinition {
public:
    SkillUpgradesConfig() = default;
    explicit SkillUpgradesConfig(PartTier tier) : Tier(tier) {}

    PartTier Tier = PartTier::Tier1;

    template <class V>
    void Visit(V& v) {
        v("Tier", Tier);
    }
};

class ActiveSkillUpgradesConfig : public SkillUpgradesConfig {
public:
    ActiveSkillUpgradesConfig() = default;
    ActiveSkillUpgradesConfig(float cooldown, PartTier tier)
        : SkillUpgradesConfig(tier), Cooldown(cooldown) {}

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

    ImpulseSkillUpgradesConfig() = default;
    ImpulseSkillUpgradesConfig(float cooldown, float pushDistance, float pushHeight, PartTier tier)
        : ActiveSkillUpgradesConfig(cooldown, tier), PushDistance(pushDistance), PushHeight(pushHeight) {}

    float PushDistance = 0;
    float PushHeight = 0;

    template <class V>
    void Visit(V& v) {
        ActiveSkillUpgradesConfig::Visit(v);
        v("PushDistance", PushDistance);
        v("PushHeight", PushHeight);
    }
};

// The summoning skill: the unit's lifetime in seconds and its damage stacks (a whole number).
class TurretSkillUpgradesConfig final : public ActiveSkillUpgradesConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.TurretSkillUpgradesConfig";
    static constexpr GooglePageRef PageRef{"Skill_Turret"};

    TurretSkillUpgradesConfig() = default;
    TurretSkillUpgradesConfig(float cooldown, float duration, float damage, PartTier tier)
        : ActiveSkillUpgradesConfig(cooldown, tier), Duration(duration), Damage(damage) {}

    float Duration = 0;
    float Damage = 0;

    template <class V>
    void Visit(V& v) {
        ActiveSkillUpgradesConfig::Visit(v);
        v("Duration", Duration);
        v("Damage", Damage);
    }
};

// The heal skill: percent of the maximum health and health points.
class HealSkillUpgradesConfig final : public ActiveSkillUpgradesConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.HealSkillUpgradesConfig";
    static constexpr GooglePageRef PageRef{"Skill_Heal"};

    HealSkillUpgradesConfig() = default;
    HealSkillUpgradesConfig(float cooldown, float hpPct, float hpAbs, PartTier tier)
        : ActiveSkillUpgradesConfig(cooldown, tier), HpPct(hpPct), HpAbs(hpAbs) {}

    float HpPct = 0;
    float HpAbs = 0;

    template <class V>
    void Visit(V& v) {
        ActiveSkillUpgradesConfig::Visit(v);
        v("HpPct", HpPct);
        v("HpAbs", HpAbs);
    }
};

// The disco skill: how long it runs, in seconds.
class DiscoSkillUpgradesConfig final : public ActiveSkillUpgradesConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.DiscoSkillUpgradesConfig";
    static constexpr GooglePageRef PageRef{"Skill_Disco"};

    DiscoSkillUpgradesConfig() = default;
    DiscoSkillUpgradesConfig(float cooldown, float duration, PartTier tier)
        : ActiveSkillUpgradesConfig(cooldown, tier), Duration(duration) {}

    float Duration = 0;

    template <class V>
    void Visit(V& v) {
        ActiveSkillUpgradesConfig::Visit(v);
        v("Duration", Duration);
    }
};

// The area skills (and the projectile skill): the radius and the base damage.
class BaseAoeDamageSkillProgressionConfig : public ActiveSkillUpgradesConfig {
public:
    BaseAoeDamageSkillProgressionConfig() = default;
    BaseAoeDamageSkillProgressionConfig(float cooldown, float radius, float damage, PartTier tier)
        : ActiveSkillUpgradesConfig(cooldown, tier), Radius(radius), Damage(damage) {}

    float Radius = 0;
    float Damage = 0;

    template <class V>
    void Visit(V& v) {
        ActiveSkillUpgradesConfig::Visit(v);
        v("Radius", Radius);
        v("Damage", Damage);
    }
};

class CokeSkillUpgradesConfig final : public BaseAoeDamageSkillProgressionConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.CokeSkillUpgradesConfig";
    static constexpr GooglePageRef PageRef{"Skill_Coke"};

    using BaseAoeDamageSkillProgressionConfig::BaseAoeDamageSkillProgressionConfig;
};

// The attach-booster skills: how long the booster stays, in seconds, and its stacks.
class AttachBoosterSkillUpgradesConfigBase : public ActiveSkillUpgradesConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.AttachBoosterSkillUpgradesConfigBase";

    AttachBoosterSkillUpgradesConfigBase() = default;
    AttachBoosterSkillUpgradesConfigBase(float cooldown, float duration, std::int32_t stacks, PartTier tier)
        : ActiveSkillUpgradesConfig(cooldown, tier), Duration(duration), Stacks(stacks) {}

    float Duration = 0;
    std::int32_t Stacks = 0;

    template <class V>
    void Visit(V& v) {
        ActiveSkillUpgradesConfig::Visit(v);
        v("Duration", Duration);
        v("Stacks", Stacks);
    }
};

class SpeedupSkillUpgradesConfig final : public AttachBoosterSkillUpgradesConfigBase {
public:
    static constexpr std::string_view TypeName = "Data.Idle.SpeedupSkillUpgradesConfig";
    static constexpr std::string_view GoogleTableSheetId = "Skill_Speedup";
    static constexpr GooglePageRef PageRef{GoogleTableSheetId};

    using AttachBoosterSkillUpgradesConfigBase::AttachBoosterSkillUpgradesConfigBase;
};

class CritChanceUpSkillUpgradesConfig final : public AttachBoosterSkillUpgradesConfigBase {
public:
    static constexpr std::string_view TypeName = "Data.Idle.CritChanceUpSkillUpgradesConfig";
    static constexpr std::string_view GoogleTableSheetId = "Skill_CritChanceup";
    static constexpr GooglePageRef PageRef{GoogleTableSheetId};

    using AttachBoosterSkillUpgradesConfigBase::AttachBoosterSkillUpgradesConfigBase;
};

class DamageUpSkillUpgradesConfig final : public AttachBoosterSkillUpgradesConfigBase {
public:
    static constexpr std::string_view TypeName = "Data.Idle.DamageUpSkillUpgradesConfig";
    static constexpr std::string_view GoogleTableSheetId = "Skill_Damageup";
    static constexpr GooglePageRef PageRef{GoogleTableSheetId};

    using AttachBoosterSkillUpgradesConfigBase::AttachBoosterSkillUpgradesConfigBase;
};

class PassiveSkillUpgradesConfig : public SkillUpgradesConfig {
public:
    using SkillUpgradesConfig::SkillUpgradesConfig;
};

// The shielded-health skill: the shield's hit points.
class ShieldedHealthSkillUpgradesConfig final : public PassiveSkillUpgradesConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.ShieldedHealthSkillUpgradesConfig";
    static constexpr GooglePageRef PageRef{"Skill_ShieldedHealth"};

    ShieldedHealthSkillUpgradesConfig() = default;
    ShieldedHealthSkillUpgradesConfig(std::int32_t hp, PartTier tier)
        : PassiveSkillUpgradesConfig(tier), Hp(hp) {}

    std::int32_t Hp = 0;

    template <class V>
    void Visit(V& v) {
        PassiveSkillUpgradesConfig::Visit(v);
        v("Hp", Hp);
    }
};

// Gives the row kinds their union tags in the binary form of ActiveSkillUpgradesConfig and
// PassiveSkillUpgradesConfig values. Registering again does nothing.
void RegisterSkillUpgradeUnions();

}  // namespace game
