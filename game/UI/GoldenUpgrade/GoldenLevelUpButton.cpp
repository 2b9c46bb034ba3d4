/*
 * Turns an upgrade result into what the golden level-up button shows. Setup first settles the
 * maximum-level case, then handles the result as a set of flags, since several obstacles can hold
 * at once. Unassigned scene references are skipped one by one, so a partly filled template still
 * works.
 */
#include "game/UI/GoldenUpgrade/GoldenLevelUpButton.h"

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

namespace {
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void GoldenLevelUpButton::AddListener(std::function<void()> callback) {
    // The subscription is tied to this component's destruction, so the callback is not run after
    // it is gone.
    if (engine::Button* button = _button.Get())
        button->OnClick().AddListener(std::move(callback)).AddTo(DestroyCancellationToken());
}

void GoldenLevelUpButton::Setup(GoldenUpgradeResult state, std::int32_t price, std::int32_t waveLock) {
    if (state == GoldenUpgradeResult::MaxLevelReached) {
        SetActive(_maxLevelView, true);
        SetActive(_defaultView, false);
        // Price, wave text, fade and badge keep their last state here.
        return;
    }
    SetActive(_maxLevelView, false);
    SetActive(_defaultView, true);
    _wave = waveLock;
    // Only unfinished stats disable the button. With a wave lock or too little money it can still
    // be pressed, so the callback may run in those states.
    const bool active = !HasFlag(state, GoldenUpgradeResult::NotAllStatsMaxed);
    if (engine::Button* button = _button.Get()) button->SetInteractable(active);
    SetActive(_fade, !active);
    SetActive(_badge, state == GoldenUpgradeResult::CanLevelUp);
    if (HasFlag(state, GoldenUpgradeResult::NotUnlockedWave)) {
        SetActive(_priceContainer, false);
        if (engine::Text* wave = _waveText.Get()) {
            wave->GetObject().SetActive(true);
            wave->SetColor(active ? _waveLockColor : _waveLockInactiveColor);
            // Below 1 the label keeps its previous text.
            if (waveLock >= 1) {
                // Without localisation the bare number is shown: wave 20 gives "20".
                const std::string format = _localization ? _localization->Localize(WaveLockKey) : "{0}";
                wave->SetText(StringFormat::Format(format, {waveLock}));
            }
        }
    } else {
        SetActive(_priceContainer, true);
        if (engine::Text* wave = _waveText.Get()) wave->GetObject().SetActive(false);
    }
    if (engine::Text* text = _priceText.Get()) {
        text->SetText(FormatExtensions::Prettify(price));
        text->SetColor(HasFlag(state, GoldenUpgradeResult::NotEnoughMoney) ? _notAffordableColor
                                                                           : engine::Color::White());
    }
}

}  // namespace game
