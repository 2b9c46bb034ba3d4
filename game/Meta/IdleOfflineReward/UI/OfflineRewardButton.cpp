/*
 * Has the module bring the radar up to date once when the button starts, then copies the module's
 * badge flag to the badge object on each update. A tap only asks the window manager for the radar
 * window.
 */
#include "game/Meta/IdleOfflineReward/UI/OfflineRewardButton.h"

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/IdleOfflineReward/OfflineRewardModule.h"
#include "game/Meta/IdleOfflineReward/UI/OfflineRewardWindow.h"

namespace game {

void OfflineRewardButton::Start() {
    if (engine::Button* button = _button.Get())
        button->OnClick().AddListener([this] { Open(); }).AddTo(DestroyCancellationToken());
    bool unlocked = false;
    if (_module) _module->OnMetaLoaded(unlocked);
    // With no module the flag keeps its false, so the button hides then too.
    if (!unlocked) GetObject().SetActive(false);
}

void OfflineRewardButton::Update() {
    if (engine::SceneObject* badge = _badge.Get(); badge && _module)
        badge->SetActive(_module->PoiActive().Value());
}

void OfflineRewardButton::Open() {
    if (_windows) _windows->Show<OfflineRewardWindow>();
}

}  // namespace game
