/*
 * Draws one buff service and pumps it on a click. Setup binds the service and redraws everything;
 * from then on Update refreshes the time left and the free-pump countdown, while the captions and
 * the button follow only when the cooldown starts or ends. A click runs Receive, which pumps at
 * once or waits for an ad, then calls Setup again. An AdBuffAddedEvent also reruns Setup,
 * whichever buff it is about.
 */
#include "game/UI/AdBuffs/AdBuffView.h"

#include <string>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Progress/AdBuffs/AdBuffService.h"
#include "game/Services/Advertisement/AdvertisementManager.h"
#include "game/UI/Framework/TextStyles.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {
namespace {

const engine::Color TimeLeftColor{0.65f, 0.89f, 0.31f, 1.0f};

}  // namespace

void AdBuffView::Inject(AdvertisementManager* advertisement, ILocalizationManager* localization,
                        engine::ISubscriber<AdBuffAddedEvent>* added) {
    _advertisement = advertisement;
    _localizationManager = localization;
    // An event that comes before the first Setup passes a null _service, which Setup ignores.
    if (added) _added.emplace(added->Subscribe([this](const AdBuffAddedEvent&) { Setup(_service); }));
}

void AdBuffView::Start() {
    // The click handler cannot await, so the task is detached; Receive itself guards against
    // overlapping clicks.
    if (ButtonWithStates* button = _receiveBtn.Get())
        button->AddListener([this] { Receive().Forget(); }).AddTo(DestroyCancellationToken());
}

void AdBuffView::Setup(AdBuffService* service) {
    if (!service) return;
    _service = service;
    OnLanguageChanged();
    UpdateTimeLeft();
    // The index counts from zero, so index 0 is shown as level 1.
    if (engine::Text* level = _level.Get()) level->SetText(std::to_string(service->GetLevelIndex() + 1));
    // A needed count of -1 means there is no next level: the text is MAX and the bar is full.
    // Otherwise 3 of 10 gives "3/10" and a fill of 0.3.
    const auto [done, needed] = service->GetProgress();
    if (engine::Text* progress = _progress.Get())
        progress->SetText(needed == -1
                              ? (_localizationManager ? _localizationManager->Localize("MAX") : "MAX")
                              : std::to_string(done) + "/" + std::to_string(needed));
    if (engine::Image* fill = _progressFill.Get())
        fill->SetFillAmount(needed == -1 ? 1.0f : static_cast<float>(done) / static_cast<float>(needed));
    // With a localization manager, OnLanguageChanged has already brought the flag and the button
    // up to date. Without one it returns early, so both are set here as well.
    _timerCheck = service->GetFreeCooldownRemainingTime().Ticks() > 0;
    UpdateButton();
}

// Uses _service unchecked; Setup and Update make sure it is there before calling.
void AdBuffView::UpdateTimeLeft() {
    const engine::TimeSpan left = _service->GetRemainingTime();
    const bool running = left.Ticks() > 0;
    if (engine::Text* text = _remainingTime.Get()) {
        text->SetText(FormatExtensions::Prettify(left, true));
        text->SetColor(running ? TimeLeftColor : engine::Color::White());
    }
    if (engine::SceneObject* active = _activeObj.Get()) active->SetActive(running);
    if (engine::SceneObject* inactive = _inactiveObj.Get()) inactive->SetActive(!running);
}

void AdBuffView::Update() {
    if (!_service) return;
    UpdateTimeLeft();
    UpdateFreePumpTimer(false);
}

// _timerCheck is the cooldown state last drawn. With 5 seconds left, cooling and _timerCheck are
// both true and only the countdown text is rewritten. When the time runs out cooling turns false,
// the two differ, and the captions and button change once. ignoreCheck forces that redraw when the
// state is the same but the language may not be.
void AdBuffView::UpdateFreePumpTimer(bool ignoreCheck) {
    if (!_service) return;
    const engine::TimeSpan left = _service->GetFreeCooldownRemainingTime();
    const bool cooling = left.Ticks() > 0;
    if (cooling) {
        if (engine::Text* text = _cooldownFreePump.Get())
            text->SetText(
                StringFormat::Format(_formatTime, {FormatExtensions::PrettifyShort(left, true, true)}));
    }
    if (cooling == _timerCheck && !ignoreCheck) return;
    if (_localizationManager) {
        if (engine::Text* caption = _freeBooster.Get())
            caption->SetText(_localizationManager->Localize(cooling ? FreeBoosterIn : FreeBooster));
        // The countdown text is no longer written once the cooldown is over, so its last value has
        // to be replaced here.
        if (!cooling) {
            if (engine::Text* text = _cooldownFreePump.Get())
                text->SetText(_localizationManager->Localize(FreePumpAvailable));
        }
    }
    _timerCheck = cooling;
    UpdateButton();
}

void AdBuffView::OnLanguageChanged() {
    if (!_service || !_localizationManager) return;
    const ParamModificatorBoosterData* booster = _service->Config().Booster.Get();
    // A config without booster data gives an empty parameter name, and the rest of the texts are
    // still built.
    const std::string name =
        booster ? LocalizationExtensions::Localize(booster->parameterType, *_localizationManager)
                : std::string();
    _boostTitle.SetText(_localizationManager, {name});
    const std::string bonus =
        TextStyles::Outline(TextStyles::AccentStyle(StringFormat::Format("{0}%", {_service->GetBonus()})));
    const std::string added = TextStyles::Outline(
        TextStyles::AccentStyle("+" + FormatExtensions::PrettifyShort(_service->AddedTime(), false, false)));
    _increaseText.SetText(_localizationManager, {name, bonus, added});
    UpdateFreePumpTimer(true);
}

void AdBuffView::UpdateButton() {
    ButtonWithStates* button = _receiveBtn.Get();
    if (!button || !_service) return;
    using State = ButtonWithStates::ButtonState;
    // The free pump is tested first, so it wins when an ad pump is possible too; with neither, the
    // button stops taking clicks.
    if (_service->CanPumpForFree()) {
        button->SetInteractable(true);
        button->ChangeState(State::Enabled);
    } else if (_service->CooldownInactive()) {
        button->SetInteractable(true);
        button->ChangeState(State::EnabledAd);
    } else {
        button->SetInteractable(false);
        button->ChangeState(State::Disabled);
    }
}

engine::Task<void> AdBuffView::Receive() {
    if (!_service || _receiving) co_return;
    if (_service->CanPumpForFree()) {
        _service->AddBuffFree();
        Setup(_service);
        co_return;
    }
    // Without an advertisement service only free pumps work, and the click ends here with nothing
    // changed.
    if (!_advertisement) co_return;
    // Set only while the ad is awaited, so a further click during it returns at the top and cannot
    // start a second ad or pump.
    _receiving = true;
    const bool watched = co_await _advertisement->ShowAD(_service->Config().Id(), false);
    _receiving = false;
    if (!watched) co_return;
    _service->AddBuff();
    Setup(_service);
}

}  // namespace game
