/*
 * Runs the offer of an ad for a chest. Either closing button destroys the window; the ad button
 * starts a coroutine that may outlive it, grants the chest if the ad was watched, and then closes
 * the window if it is still there.
 */
#include "game/UI/Framework/Idle/MetaChests/ChestConfirmView.h"

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Progress/IdleMetaChests/IdleChestsModule.h"
#include "game/Services/Advertisement/AdvertisementManager.h"

namespace game {

void ChestConfirmView::Start() {
    for (engine::Button* button : {_closeButton.Get(), _bgButton.Get()})
        if (button) button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    if (engine::Button* button = _watchAdButton.Get())
        button->OnClick().AddListener([this] { WatchAd().Forget(); }).AddTo(DestroyCancellationToken());
}

engine::Task<void> ChestConfirmView::WatchAd() {
    // A second tap while an ad is running ends here, so one viewing cannot grant two chests.
    if (_watching || !_advertisement || !_chests) co_return;
    _watching = true;
    // The window may go while the ad plays; the ad watched still grants the chest.
    const engine::Ref<ChestConfirmView> self(this);
    // Copied to locals because members must not be read after the await unless self still finds
    // the window.
    IdleChestsModule* chests = _chests;
    const std::int32_t slot = _slotIndex;
    const bool watched = co_await _advertisement->ShowAD(std::string(AdPlacement), false);
    if (ChestConfirmView* live = self.Get()) live->_watching = false;
    if (!watched) co_return;
    chests->ReceiveHomeScreenAdChest(slot);
    if (ChestConfirmView* live = self.Get()) live->Close();
}

void ChestConfirmView::Close() {
    // Closing twice queues one destruction.
    if (GetObject().IsDestroyQueued()) return;
    engine::Destroy(GetObject());
}

}  // namespace game
