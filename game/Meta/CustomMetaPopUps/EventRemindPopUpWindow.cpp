/*
 * Fills the reminder window, refreshes its countdown each frame and closes it by button or when
 * time runs out. SetParameters stores the time source that Update polls; until then Update does
 * nothing. Both ways out go through Close.
 */
#include "game/Meta/CustomMetaPopUps/EventRemindPopUpWindow.h"

#include "engine/scene/SceneObject.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void EventRemindPopUpWindow::SetParameters(ShowData parameters) {
    _timeLeft = std::move(parameters.TimeLeft);
    if (engine::Text* text = _defaultButtonText.Get()) text->GetObject().SetActive(!parameters.HasRewards);
    if (engine::Text* text = _buttonText.Get()) {
        // The two labels are switched in opposition, so one shows at a time; without a
        // localization manager the raw key is displayed.
        text->GetObject().SetActive(parameters.HasRewards);
        if (parameters.HasRewards)
            text->SetText(_localization ? _localization->Localize(parameters.RewardsSetNameKey)
                                        : parameters.RewardsSetNameKey);
    }
}

void EventRemindPopUpWindow::Start() {
    if (engine::Button* button = _button.Get())
        button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
}

void EventRemindPopUpWindow::Update() {
    if (!_timeLeft) return;
    const engine::TimeSpan left = _timeLeft();
    if (left <= engine::TimeSpan::Zero) {
        Close();
        return;
    }
    if (engine::Text* timer = _timer.Get()) timer->SetText(FormatExtensions::PrettifyShort(left, true, true));
}

void EventRemindPopUpWindow::Close() {
    // Without a time source, an Update that still runs before the object is gone returns at once.
    _timeLeft = nullptr;
    _isShown.SetValue(false);
    engine::Destroy(GetObject());
}

}  // namespace game
