#include "game/Battle/Skills/AttachBoosterActiveSkill.h"

#include "engine/async/Delay.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"

namespace game {

AttachBoosterActiveSkill::AttachBoosterActiveSkill(const AttachBoosterActiveSkillData& data, float cooldown,
                                                   Unit& player, int stacks, float duration, PartTier tier,
                                                   EquipType source, PartTier visualEffectTier)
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
        _cts->Cancel();
    }
    _cts = std::make_shared<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({Player().DestroyCancellationToken()}));
    EndAfter(this, Duration(), _cts).Forget();
}

engine::Task<void> AttachBoosterActiveSkill::EndAfter(
    AttachBoosterActiveSkill* self, float seconds, std::shared_ptr<engine::CancellationTokenSource> source) {
    // The skill cancels the source before it goes, so `self` is alive whenever the wait completes.
    // The token and the wait's result are locals: a co_await on a temporary inside an if condition
    // miscompiles here (the wait resumes a frame it never suspended).
    const engine::CancellationToken token = source->Token();
    const bool ended =
        co_await engine::Delay(seconds, engine::DelayType::Scaled, token).SuppressCancellationThrow();
    if (!ended) co_return;
    // Cancelling the token of the wait that just ended would wake that wait a second time.
    self->_cts.reset();
    self->Player().RemoveEffect(self->SkillData().Booster.Get());
    self->ReleaseEffectsVFX();
}

void AttachBoosterActiveSkill::Dispose() {
    // A skill never used has put nothing on the player.
    if (!_cts) return;
    _cts->Cancel();
    Player().RemoveEffect(SkillData().Booster.Get());
}

}  // namespace game
