/*
 * Wires the profile window's buttons to the window manager and keeps the mail badge current.
 * Clicks are bound once in Awake, while the badge is followed only between OnEnable and OnDisable.
 */
#include "game/Meta/Mail/UI/ProfileServerButtons.h"

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/Mail/MailPoiHelper.h"
#include "game/Meta/Mail/UI/MailWindow.h"
#include "game/UI/Framework/Idle/Profile/ProfileWindow.h"
#include "game/UI/Promocodes/PromocodesWindow.h"

namespace game {

void ProfileServerButtons::Inject(UiWindowsManager& uiWindowsManager, MailPoiHelper& mailPoiHelper) {
    _uiWindowsManager = &uiWindowsManager;
    _mailPoiHelper = &mailPoiHelper;
}

void ProfileServerButtons::Awake() {
    if (engine::Button* button = mailButton.Get())
        button->OnClick().AddListener([this] { OpenMail(); }).AddTo(DestroyCancellationToken());
    if (engine::Button* button = promoCodeButton.Get())
        button->OnClick().AddListener([this] { OpenPromoCode(); }).AddTo(DestroyCancellationToken());
    if (engine::Button* button = closeButton.Get())
        button->OnClick()
            .AddListener([this] {
                if (_uiWindowsManager) _uiWindowsManager->Hide<ProfileWindow>();
            })
            .AddTo(DestroyCancellationToken());
}

void ProfileServerButtons::OnEnable() {
    // Inject must come before OnEnable, or the badge is neither set nor followed until the next
    // enable.
    if (!_mailPoiHelper) return;
    // Changes made while the row was disabled went unheard, so each enable reads the state afresh
    // before subscribing.
    ShowPoi(_mailPoiHelper->CanShowPoi(true));
    _poi = _mailPoiHelper->OnShowPoi.Subscribe([this](bool show) { ShowPoi(show); });
}

void ProfileServerButtons::OnDisable() {
    // Pairs with the subscription in OnEnable, so that repeated enabling does not stack up
    // handlers.
    _poi.Dispose();
}

void ProfileServerButtons::ShowPoi(bool show) {
    if (engine::SceneObject* poi = mailPoi.Get()) poi->SetActive(show);
}

void ProfileServerButtons::OpenMail() {
    if (_uiWindowsManager) _uiWindowsManager->Show<MailWindow>();
}

void ProfileServerButtons::OpenPromoCode() {
    if (_uiWindowsManager) _uiWindowsManager->Show<PromocodesWindow>();
}

}  // namespace game
