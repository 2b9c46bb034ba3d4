/*
 * Opens the profile window on a click and mirrors the mail badge's state on its own badge object,
 * from Start until OnDestroy.
 */
#include "game/Meta/Mail/UI/PlayerProfileButton.h"

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/Mail/MailPoiHelper.h"
#include "game/UI/Framework/Idle/Profile/ProfileWindow.h"

namespace game {

void PlayerProfileButton::Inject(UiWindowsManager& uiWindowsManager, MailPoiHelper* mailPoiHelper) {
    _uiWindowsManager = &uiWindowsManager;
    _mailPoiHelper = mailPoiHelper;
}

void PlayerProfileButton::Awake() {
    if (engine::Button* b = button.Get())
        b->OnClick()
            .AddListener([this] {
                if (_uiWindowsManager) _uiWindowsManager->Show<ProfileWindow>();
            })
            .AddTo(DestroyCancellationToken());
}

void PlayerProfileButton::Start() {
    if (!_mailPoiHelper) return;
    // The current state is read first because the subscription only reports later changes.
    ShowPoi(_mailPoiHelper->CanShowPoi(true));
    _poi = _mailPoiHelper->OnShowPoi.Subscribe([this](bool show) { ShowPoi(show); });
}

void PlayerProfileButton::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    _poi.Dispose();
}

void PlayerProfileButton::ShowPoi(bool show) {
    if (engine::SceneObject* o = poi.Get()) o->SetActive(show);
}

}  // namespace game
