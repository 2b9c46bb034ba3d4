/*
 * Places extra steps around the staged animation of the base screen. ShowLoseChest lets the reward
 * windows finish before it calls Animate, and AnimTap adds the roulette panel's pulse after the
 * base's last step. SetFinalState gives the panel its resting scale.
 */
#include "game/UI/Results/LoseScreen/IdleLoseScreen.h"

#include "engine/scene/SceneObject.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"

namespace game {

engine::Task<void> IdleLoseScreen::ShowLoseChest(std::vector<AppliedRewardData> claimedRewards) {
    engine::Ref<IdleLoseScreen> self(this);
    if (_rewardWindowHelper) {
        try {
            co_await _rewardWindowHelper->DisplayRewards(std::move(claimedRewards),
                                                         DestroyCancellationToken(), false, false);
        } catch (const engine::OperationCanceledException&) {
            // The token is cancelled when the screen is destroyed, so there is nothing left to
            // animate.
            co_return;
        }
    }
    if (self) Animate();
}

engine::Task<void> IdleLoseScreen::AnimTap(engine::CancellationToken token) {
    engine::Ref<IdleLoseScreen> self(this);
    AnimateScale* roulette = _roulette.Get();
    // Collapsed before the base step, so the panel stays out of sight until its own turn.
    if (roulette) roulette->GetTransform().SetLocalScale(engine::Vector3(0.0f));
    co_await BattleLoseScreen::AnimTap(token);
    if (!self) co_return;
    // Looked up again because the panel may have been destroyed during the wait.
    roulette = _roulette.Get();
    if (!roulette) co_return;
    roulette->GetTransform().SetLocalScale(engine::Vector3(RouletteAppearScale));
    engine::Sequence pulse = roulette->Animate();
    co_await pulse.AsTask(token);
}

void IdleLoseScreen::SetFinalState() {
    BattleLoseScreen::SetFinalState();
    if (AnimateScale* roulette = _roulette.Get()) {
        roulette->Complete();
        // A skip between the collapse and the pulse would leave the panel collapsed.
        roulette->GetTransform().SetLocalScale(roulette->StartScale());
    }
}

}  // namespace game
