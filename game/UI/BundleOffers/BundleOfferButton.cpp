/*
 * Presents one offer as a button and keeps its countdown current. Setup stores the provider, offer
 * and tap handler, then calls Update, which asks the provider for the time left. Provider and
 * offer are plain pointers, so both must stay alive while the button uses them.
 */
#include "game/UI/BundleOffers/BundleOfferButton.h"

#include <utility>

#include "engine/core/TimeSpan.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Progress/IdleMonetization/BundleOffers/BundleOfferBase.h"
#include "game/Progress/IdleMonetization/BundleOffers/IBundleOffersProvider.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void BundleOfferButton::Setup(IBundleOffersProvider& provider, const BundleOfferBase& offer,
                              ILocalizationManager* localization,
                              std::function<void(const BundleOfferBase&)> onClick) {
    _provider = &provider;
    _offer = &offer;
    _onClick = std::move(onClick);
    if (engine::Image* icon = _icon.Get(); icon && offer.Visual.Icon) icon->SetSprite(offer.Visual.Icon);
    if (engine::Text* name = _nameText.Get(); name && localization)
        name->SetText(localization->Localize(offer.TitleLocalizationKey()));
    // Setup may run again for another offer. The listener is added once and reads the current
    // offer and handler at the tap, so a reused button does not fire twice.
    if (!_listening) {
        if (engine::Button* button = _button.Get()) {
            button->OnClick()
                .AddListener([this] {
                    if (_offer && _onClick) _onClick(*_offer);
                })
                .AddTo(DestroyCancellationToken());
            _listening = true;
        }
    }
    // Sets the timer at once, so a reused button does not keep the previous offer's time until the
    // next update.
    Update();
}

void BundleOfferButton::Update() {
    if (!_provider || !_offer) return;
    engine::TimeSpan left;
    // Without a running time the holder is hidden and the text keeps its last value.
    const bool running = _provider->TryGetTimeLeft(*_offer, left);
    if (engine::SceneObject* holder = _timerHolder.Get()) holder->SetActive(running);
    if (engine::Text* timer = _timerText.Get(); timer && running)
        timer->SetText(FormatExtensions::Prettify(left, false));
}

}  // namespace game
