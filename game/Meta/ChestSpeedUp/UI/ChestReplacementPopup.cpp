/*
 * Shows the icons of the replaced and the new chest, pops the panel in, and on OK displays the
 * opened chest's rewards before the pop-up destroys itself. SetParameters stores the event that
 * Confirm later reads.
 */
#include "game/Meta/ChestSpeedUp/UI/ChestReplacementPopup.h"

#include <utility>
#include <vector>

#include "engine/math/Vectors.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"

namespace game {

void ChestReplacementPopup::SetParameters(ShowData parameters) {
    _event = std::move(parameters.Replaced);
    if (engine::Image* image = _oldChestImage.Get(); image && _event.OldBox)
        image->SetSprite(_event.OldBox->Icon());
    if (engine::Image* image = _newChestImage.Get(); image && _event.NewBox)
        image->SetSprite(_event.NewBox->Icon());
}

void ChestReplacementPopup::OnShow() {
    if (engine::RectTransform* panel = _panel.Get()) {
        // Starting from nothing, the panel overshoots to 1.1, dips to 0.95 and settles at 1, over
        // 0.35 + 0.2 + 0.1 = 0.65 in all.
        panel->SetLocalScale(engine::Vector3(0.0f));
        engine::Sequence sequence = engine::Sequence::Create(this);
        sequence.Append(engine::TweenScale(*panel, 1.1f, 0.35f));
        sequence.Append(engine::TweenScale(*panel, 0.95f, 0.2f));
        sequence.Append(engine::TweenScale(*panel, 1.0f, 0.1f));
        sequence.SetLink(GetObject());
    }
    IAwaitableWindow::OnShow();
}

void ChestReplacementPopup::Start() {
    if (engine::Button* button = _okButton.Get())
        button->OnClick().AddListener([this] { Confirm().Forget(); }).AddTo(DestroyCancellationToken());
}

engine::Task<void> ChestReplacementPopup::Confirm() {
    // Never cleared, since the pop-up goes at the end; a second tap while the rewards show does
    // nothing.
    if (_confirming) co_return;
    _confirming = true;
    // The pop-up can be destroyed during the await, so members are reached afterwards only through
    // this reference.
    const engine::Ref<ChestReplacementPopup> self(this);
    if (_rewards && !_event.Rewards.empty()) {
        // A copy is moved on, so Event() still returns the full rewards.
        std::vector<AppliedRewardData> rewards = _event.Rewards;
        co_await _rewards->DisplayRewards(std::move(rewards), DestroyCancellationToken(), false, false);
    }
    ChestReplacementPopup* live = self.Get();
    if (!live) co_return;
    live->_isShown.SetValue(false);
    engine::Destroy(live->GetObject());
}

}  // namespace game
