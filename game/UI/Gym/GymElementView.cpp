/*
 * Draws a gym card from the services given by Inject and the content given by SetUp. UpdateView
 * redraws the locks, looks, button and texts together, while a change of the card's currency goes
 * through UpdateCount alone. Both subscriptions call back into this object, so Dispose ends them
 * when the card is destroyed.
 */
#include "game/UI/Gym/GymElementView.h"

#include <string>
#include <utility>

#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void GymElementView::Inject(ILocksResolver* locks, ILocalizationManager* localization,
                            GameResourcesModule* wallet,
                            engine::ISubscriber<GameResourceCountChanged>* resourceChanged) {
    _locksResolver = locks;
    _localization = localization;
    _wallet = wallet;
    _resourceChanged = resourceChanged;
    _injected = true;
    if (_localization)
        _languageChanges.emplace(_localization->SubscribeChanges(
            MessageHandler<LocalizationChanged>::Bind<&GymElementView::OnLanguageChanged>(*this)));
}

void GymElementView::SetUp(std::function<void()> onNavigate, const GameResourceBase* resource,
                           std::vector<std::shared_ptr<Lock>> locks) {
    // Each call adds one more listener, so SetUp belongs once to a card.
    if (engine::Button* button = _navigateButton.Get())
        button->OnClick().AddListener(std::move(onNavigate)).AddTo(DestroyCancellationToken());
    _locks = std::move(locks);
    _resource = resource;
    _setUp = true;
    // The subscription is made only here, so Inject has to come first. The second function is the
    // filter: events for other currencies never reach UpdateCount.
    if (_resourceChanged && _resource)
        _subscription.emplace(_resourceChanged->Subscribe(
            [this](const GameResourceCountChanged&) { UpdateCount(); },
            [this](const GameResourceCountChanged& e) { return e.Resource == _resource; }));
    UpdateView();
}

void GymElementView::UpdateCount() {
    if (engine::Text* count = _resourceCount.Get(); count && _wallet && _resource)
        count->SetText(FormatExtensions::Prettify(_wallet->Count(*_resource)));
}

void GymElementView::UpdateView() {
    // OnEnable and a language change can come before SetUp, when there are no locks or resource to
    // draw yet.
    if (!_setUp || !_injected) return;
    // Without a resolver the card counts as unlocked.
    _unlocked = !_locksResolver || _locksResolver->IsUnlocked(_locks);
    if (engine::SceneObject* look = _inactiveLook.Get()) look->SetActive(!_unlocked);
    if (engine::SceneObject* look = _activeLook.Get()) look->SetActive(_unlocked);
    if (engine::Button* button = _navigateButton.Get()) button->SetInteractable(_unlocked);
    UpdateCount();
    if (engine::Text* text = _lockDescription.Get()) {
        std::string description;
        for (const std::shared_ptr<Lock>& lock : _locks) {
            if (!lock || !_localization) continue;
            // The separator depends on the text so far, so skipped locks leave no stray comma:
            // texts A, null, B give "A, B".
            if (!description.empty()) description += ", ";
            description += lock->Localize(*_localization);
        }
        text->SetText(description);
    }
}

void GymElementView::UpdatePoi(bool active) {
    if (engine::SceneObject* badge = _badge.Get()) badge->SetActive(active);
}

void GymElementView::Dispose() {
    _subscription.reset();
    _languageChanges.reset();
}

}  // namespace game
