#pragma once

#include "engine/core/TimeSpan.h"
#include "game/Battle/Units/IPartActiveSkill.h"
#include "game/Data/Skills/BasePartSkillData.h"
#include "game/Meta/AutoPlay/AutoSkillController.h"

namespace auto_play_test {

// A skill made in code with the rule the test gives it; it is ready while `remaining` is zero.
class AutoSkillFake final : public game::IPartActiveSkill<game::PartActiveSkillData> {
public:
    explicit AutoSkillFake(game::AutoSkillRule kind, float seconds = 5) : rule(kind), cooldown(seconds) {}
    const game::PartActiveSkillData& Data() const override { return data; }
    float Cooldown() const override { return cooldown; }
    engine::TimeSpan RemainingCooldown() const override { return remaining; }
    void Activate() override { ++uses; }

    game::AutoSkillRule rule;
    float cooldown;
    engine::TimeSpan remaining;
    game::PartActiveSkillData data;
    int uses = 0;
};

}  // namespace auto_play_test
