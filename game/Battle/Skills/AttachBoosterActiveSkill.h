#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "game/Battle/Skills/PartActiveSkill.h"
#include "game/Data/Skills/AttachBoosterActiveSkillData.h"

namespace game {

// Gives the player the definition's booster for Duration seconds. A use while it runs adds no stacks
// and restarts the time; the booster leaves when the time runs out or the skill is disposed.
class AttachBoosterActiveSkill final : public PartActiveSkill<AttachBoosterActiveSkillData> {
public:
    AttachBoosterActiveSkill(const AttachBoosterActiveSkillData& data, float cooldown, Unit& player,
                             int stacks, float duration, PartTier tier, EquipType source,
                             PartTier visualEffectTier);
    ~AttachBoosterActiveSkill() override;

    // The row's duration through the player's skill-duration modifiers, in seconds.
    float Duration() const;
    bool IsRunning() const { return _cts && !_cts->IsCancellationRequested(); }

    void Activate() override;
    void Dispose() override;
    // The effects of the tier the definition's slot option chose.
    const TierVisualEffect* GetVisualEffects() const override;

protected:
    bool ReuseEffectIfPossible() const override { return true; }

private:
    static engine::Task<void> EndAfter(AttachBoosterActiveSkill* self, float seconds,
                                       std::shared_ptr<engine::CancellationTokenSource> source);

    int _stacks;
    float _duration;
    std::shared_ptr<engine::CancellationTokenSource> _cts;
    PartTier _visualEffectTier;
};

}  // namespace game
