/*
 * A use puts the booster on the player and starts a timer that takes it off again. Using the skill
 * while it runs only restarts the timer. The cancellation source in _cts ties the two together: a
 * new use, Dispose and the destructor each cancel it to silence the pending timer.
 */
#include "game/Skills/AttachBoosterActiveSkill.h"

#include "engine/async/Delay.h"
#include "game/Units/Players/PlayerBase.h"
#include "game/Units/Players/UnitParameters.h"

namespace game {

AttachBoosterActiveSkill::AttachBoosterActiveSkill(const AttachBoosterActiveSkillData& data, float cooldown,
                                                   PlayerBase& player, int stacks, float duration,
                                                   PartTier tier, EquipType source, PartTier visualEffectTier)
    : PartActiveSkill(data, cooldown, player, tier, source),
      _stacks(stacks),
      _duration(duration),
      _visualEffectTier(visualEffectTier) {}

AttachBoosterActiveSkill::~AttachBoosterActiveSkill() {
    // A pending timer must not wake on a destroyed skill.
    if (_cts) _cts->Cancel();
}

float AttachBoosterActiveSkill::Duration() const {
    return Player().Parameters().GetSkillDuration(&SkillData(), _duration, Source());
}

const TierVisualEffect* AttachBoosterActiveSkill::GetVisualEffects() const {
    return LastAtOrBelow(SkillData(), _visualEffectTier);
}

void AttachBoosterActiveSkill::Activate() {
    PartActiveSkillBase::Activate();
    if (!IsRunning()) {
        Player().AddEffect(SkillData().Booster.Get(), static_cast<float>(_stacks), EquipType::None);
    } else {
        // The old timer must end before _cts is replaced: EndAfter works on the member, so it
        // would cancel the new run and remove the booster early. With a duration of 10, a second
        // use at 6 moves the end to 16.
        _cts->Cancel();
    }
    _cts.emplace(
        engine::CancellationTokenSource::CreateLinkedTokenSource({Player().DestroyCancellationToken()}));
    EndAfter(Duration(), _cts->Token()).Forget();
}

engine::Task<void> AttachBoosterActiveSkill::EndAfter(float seconds, engine::CancellationToken token) {
    if (!co_await engine::Delay(seconds, engine::DelayType::Scaled, token).SuppressCancellationThrow())
        co_return;
    _cts->Cancel();
    Player().RemoveEffect(SkillData().Booster.Get());
    ReleaseEffectsVFX();
}

void AttachBoosterActiveSkill::Dispose() {
    // A skill never used has put nothing on the player.
    if (!_cts) return;
    // Cancelled first, so that a pending EndAfter does not remove the booster a second time.
    _cts->Cancel();
    Player().RemoveEffect(SkillData().Booster.Get());
}

}  // namespace game
