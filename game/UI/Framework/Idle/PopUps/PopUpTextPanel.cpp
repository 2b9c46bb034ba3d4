/*
 * Plays a timed toast: ShowPopUp fades the panel in, holds it, fades it out and ends in Complete,
 * which destroys or deactivates the object as _action says. ForceStop goes to that same end at
 * once. The text is set separately, through ChangeTextTo or FormatText.
 */
#include "game/UI/Framework/Idle/PopUps/PopUpTextPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/Sequence.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"

namespace game {

void PopUpTextPanel::ShowPopUp() {
    // Stops an earlier run first, so that its ending cannot hide the panel in the middle of the
    // new one.
    _popupAnimation.Kill();
    if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (group) group->SetAlpha(0);
    engine::Sequence sequence = engine::Sequence::Create(this);
    if (group) {
        engine::Ref<engine::CanvasGroup> target(group);
        sequence.AppendCallback([target] {
            if (engine::CanvasGroup* g = target.Get()) g->SetAlpha(0);
        });
        sequence.Append(engine::TweenFade(*group, 1.0f, FadeInTime));
        sequence.AppendInterval(HoldTime);
        sequence.Append(engine::TweenFade(*group, 0.0f, FadeOutTime));
    } else {
        // With nothing to fade, the panel still stays for the same total time before Complete.
        sequence.AppendInterval(FadeInTime + HoldTime + FadeOutTime);
    }
    sequence.OnComplete([this] { Complete(); });
    sequence.SetUnscaled().SetLink(GetObject());
    _popupAnimation = sequence;
}

void PopUpTextPanel::ForceStop() {
    _popupAnimation.Kill();
    Complete();
}

void PopUpTextPanel::ChangeTextTo(std::string_view value) {
    if (engine::Text* text = _text.Get()) text->SetText(value);
}

void PopUpTextPanel::FormatText(std::string_view value) {
    // Without a localisation manager the key itself serves as the format.
    const std::string format = _localizationManager ? _localizationManager->Localize(_formatLocalizationKey)
                                                    : _formatLocalizationKey;
    const FormatArg values[] = {FormatArg(value)};
    ChangeTextTo(LocalizationExtensions::FormatLocalized(_formatLocalizationKey, format, values));
}

void PopUpTextPanel::Complete() {
    if (_action == CompleteAction::Destroy) {
        engine::Destroy(GetObject());
    } else {
        GetObject().SetActive(false);
    }
}

}  // namespace game
