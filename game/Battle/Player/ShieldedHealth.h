#pragma once

#include "game/Battle/Player/PlayerHealth.h"

namespace game {

class ShieldedHealthPassiveSkill;

// The player's health under the shielded-health skill: its points are shield points. A finite hit of at
// least 1 takes exactly 1, smaller and non-finite ones nothing; it heals only when forced, and follows only
// the MaxHealth modifiers aimed at the skill.
class ShieldedHealth final : public PlayerHealth {
public:
    ShieldedHealth(PlayerBase& player, float currentValue, IAnimatorForHealth* animator,
                   ISoundPlayerForHealth* soundPlayer, IEffectPlayerForHealth* effectPlayer,
                   engine::ISubscriber<EffectAddedEvent>& effectAdded, ShieldedHealthPassiveSkill& skill)
        : PlayerHealth(player, currentValue, animator, soundPlayer, effectPlayer, effectAdded),
          _skill(skill) {}

    // The damage truncated toward zero, as a whole number, then clamped to 0..1.
    float ReduceDamage(float damage) override;
    void SetHeal(float heal, bool force) override {
        if (force) PlayerHealth::SetHeal(heal, force);
    }
    bool IsAppliedToHealth(const BoosterEffect& effect) const override;

private:
    ShieldedHealthPassiveSkill& _skill;
};

}  // namespace game
