/*
 * Ties the window to the chest animation: Show fades in, starts the animation and waits until it
 * is ready, and the animation's "Finished" event calls Hide.
 */
#include "game/UI/Framework/Rewards/PetSkinsChestRewardWindow.h"

#include "game/Utils/AnimatorListener.h"

namespace game {

void PetSkinsChestRewardWindow::Start() {
    PetSkinsSummonEventRewardsSingle* animation = _animation.Get();
    if (!animation) return;
    if (AnimatorListener* listener = animation->Listener())
        listener->Subscribe("Finished", [this] { Hide().Forget(); });
}

engine::Task<void> PetSkinsChestRewardWindow::Show() {
    engine::Ref<engine::Component> self(this);
    co_await FadeWindowBase::Show();
    // The window may be destroyed during the fade, so the reference is checked before a member is
    // touched.
    if (!self) co_return;
    PetSkinsSummonEventRewardsSingle* animation = _animation.Get();
    if (!animation) co_return;
    // Epic passes (true, false), Legendary (false, true), and other rarities (false, false).
    animation->StartAnim(_rarity == PetSkinRarity::Epic, _rarity == PetSkinRarity::Legendary);
    animation->GetObject().SetActive(true);
    co_await animation->Ready.WaitUntil([](const bool& ready) { return ready; }, DestroyCancellationToken());
}

engine::Task<void> PetSkinsChestRewardWindow::Hide() {
    if (PetSkinsSummonEventRewardsSingle* animation = _animation.Get())
        animation->GetObject().SetActive(false);
    co_await FadeWindowBase::Hide();
}

}  // namespace game
