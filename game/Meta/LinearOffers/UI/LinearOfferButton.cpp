/*
 * Looks up the available offer once at Start and then polls its remaining time on each update. A
 * missing or expired offer ends in Hide, which clears the offer as well as switching the object
 * off, so a later update or tap finds nothing to act on.
 */
#include "game/Meta/LinearOffers/UI/LinearOfferButton.h"

#include "engine/core/TimeSpan.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/LinearOffers/LinearOfferConfig.h"
#include "game/Meta/LinearOffers/LinearOffersModule.h"
#include "game/Meta/LinearOffers/UI/LinearOfferWindow.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void LinearOfferButton::Start() {
    _offer = _offersModule ? _offersModule->GetAvailableOffer() : nullptr;
    if (!_offer) {
        Hide();
        return;
    }
    _offerId = _offer->Id();
    // Without localization the raw offer id serves as the title.
    if (engine::Text* title = _title.Get())
        title->SetText(_localization ? _localization->Localize(_offerId) : _offerId);
    if (engine::Button* button = _button.Get())
        button->OnClick()
            .AddListener([this] {
                if (_offer) ShowLinearOfferWindow(*_offer);
            })
            .AddTo(DestroyCancellationToken());
    // Fills the countdown now, and hides the button at once if the time is already up.
    Update();
}

void LinearOfferButton::Update() {
    if (!_offer || !_offersModule) return;
    const engine::TimeSpan left = _offersModule->GetTimeLeft(_offerId);
    if (left <= engine::TimeSpan()) {
        Hide();
        return;
    }
    if (engine::Text* timer = _timer.Get()) timer->SetText(FormatExtensions::Prettify(left, true));
}

void LinearOfferButton::ShowLinearOfferWindow(const LinearOfferConfig& offer) {
    if (_ui && _offersModule) LinearOfferWindow::ShowOffer(*_ui, *_offersModule, offer, true);
}

void LinearOfferButton::Hide() {
    _offer = nullptr;
    GetObject().SetActive(false);
}

}  // namespace game
