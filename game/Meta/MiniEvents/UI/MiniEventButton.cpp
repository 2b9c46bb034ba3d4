/*
 * Drives the home screen icon from two sides: events raised by the mini events and linear offers
 * modules redraw the icon and its red dot, while the per-frame Update only refreshes the timer
 * text and notices the end of the countdown. Start draws the first state and makes the
 * subscriptions, and OnDestroy drops them. Without _module the icon is hidden, and without
 * _linearOffers the dot depends on tasks alone.
 */
#include "game/Meta/MiniEvents/UI/MiniEventButton.h"

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/LinearOffers/LinearOfferConfig.h"
#include "game/Meta/LinearOffers/LinearOffersModule.h"
#include "game/Meta/MiniEvents/MiniEventConfig.h"
#include "game/Meta/MiniEvents/MiniEventsModule.h"
#include "game/Meta/MiniEvents/UI/MiniEventWindow.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void MiniEventButton::Start() {
    if (!_module) {
        if (engine::SceneObject* root = _visualRoot.Get()) root->SetActive(false);
        return;
    }
    // The event is looked up before subscribing, so a change raised by this call does not reach
    // EventChanged; the two update calls at the end of Start draw the result instead.
    _module->InitEvent();
    _questUpdated = _module->TasksController().OnQuestUpdated.Subscribe([this] { UpdatePoi(); });
    if (_linearOffers) _offerMoved = _linearOffers->OnMovedToNextItem().Subscribe([this] { UpdatePoi(); });
    _eventChanged = _module->EventStateChanged.Subscribe([this] { EventChanged(); });
    if (engine::Button* button = _button.Get())
        _click = button->OnClick().AddListener([this] { OpenWindow(); });
    UpdateButton();
    UpdatePoi();
}

void MiniEventButton::Update() {
    if (!_module) return;
    const engine::TimeSpan timeLeft = _module->TimeLeft();
    // _timeEnded makes the lookup run once per expiry and not on each frame: with 5 seconds left
    // it is false, at zero InitEvent runs and it turns true, and only a positive time arms it
    // again.
    if (timeLeft > engine::TimeSpan::Zero) {
        _timeEnded = false;
        if (engine::Text* text = _timerText.Get(); text && _localization)
            text->SetText(FormatExtensions::PrettifyShort(timeLeft, *_localization, true, false));
    } else if (!_timeEnded) {
        _timeEnded = true;
        _module->InitEvent();
    }
}

// The callbacks capture this, so their subscriptions must end before the object does.
void MiniEventButton::OnDestroy() {
    _click.Dispose();
    _questUpdated.Dispose();
    _offerMoved.Dispose();
    _eventChanged.Dispose();
}

void MiniEventButton::EventChanged() {
    UpdateButton();
    UpdatePoi();
}

void MiniEventButton::UpdateButton() {
    const bool running = _module && _module->HasRunningEvent();
    if (engine::SceneObject* root = _visualRoot.Get()) root->SetActive(running);
    if (!running) return;
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(_module->CurrentEvent()->Icon);
}

void MiniEventButton::UpdatePoi() {
    bool poi = false;
    if (_module) {
        // Tasks are asked first; the offers count only if no task has set the dot. A reference
        // that names no linear offer comes back null and adds nothing.
        poi = _module->TasksController().HasCompletedQuestsOrCanClaimRewards();
        if (const MiniEventConfig* current = _module->CurrentEvent(); !poi && current && _linearOffers) {
            const LinearOfferConfig* offer = MiniEventWindow::OfferOf(current->LinearOffer);
            const LinearOfferConfig* adOffer = MiniEventWindow::OfferOf(current->AdLinearOffer);
            poi = (offer && _linearOffers->CanClaim(offer)) || (adOffer && _linearOffers->CanClaim(adOffer));
        }
    }
    if (engine::SceneObject* badge = _poi.Get()) badge->SetActive(poi);
    SetPoiEnabled(poi);
}

void MiniEventButton::UpdateState() {
    if (_module) _module->InitEvent();
}

void MiniEventButton::OpenWindow() {
    // The window expects a running event.
    if (_windows && _module && _module->HasRunningEvent()) _windows->Show<MiniEventWindow>();
}

}  // namespace game
