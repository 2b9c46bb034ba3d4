/*
 * Plays the step from one picture of a set to the next. SetParameters keeps the set, the number
 * and both pictures, so it has to run before GetShowAnimation, which first puts every element into
 * its starting state and then builds one sequence. A callback in the middle of the sequence swaps
 * the picture and the count, and another at its end lets the close button react.
 */
#include "game/UI/Framework/Rewards/CollectableRewardWindow.h"

#include "engine/tween/GraphicTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Utils/UiTweenExtensions.h"

namespace game {

void CollectableRewardWindow::Start() {
    if (engine::Button* button = _closeButton.Get())
        button->OnClick().AddListener([this] { Hide().Forget(); }).AddTo(DestroyCancellationToken());
}

void CollectableRewardWindow::SetParameters(CollectableRewardWindowData parameters) {
    FadeWindowBase::SetParameters(parameters);
    _set = parameters.CollectableConfig;
    _index = parameters.CollectableIndex;
    // For number 3 this is picture 2 and _iconNow is picture 3; for the first collectable it is
    // picture 0. Without a set both stay null.
    _iconBefore = _set ? _set->GetCollectableSetImage(_index - 1) : nullptr;
    _iconNow = _set ? _set->GetCollectableSetImage(_index) : nullptr;
    // Called directly so that the set's name is there at once and not just after a language
    // change.
    OnLanguageChanged({});
}

void CollectableRewardWindow::OnLanguageChanged(const LocalizationChanged&) {
    if (!_set || !_localizationManager) return;
    if (engine::Text* name = _setNameText.Get()) name->SetText(_set->GetName(*_localizationManager));
}

void CollectableRewardWindow::WriteParts(int unlocked) {
    engine::Text* parts = _setPartsText.Get();
    if (!parts || !_localizationManager) return;
    const std::string format = _localizationManager->Localize("Collectables_Parts");
    // With 2 unlocked in a set whose MaxLvl is 5 the format receives 2 and 5; without a set the
    // maximum is 0.
    const int max = _set ? _set->MaxLvl() : 0;
    const FormatArg values[] = {FormatArg(unlocked), FormatArg(max)};
    parts->SetText(LocalizationExtensions::FormatLocalized("Collectables_Parts", format, values));
}

engine::Tween CollectableRewardWindow::GetShowAnimation() {
    engine::Image* image = _collectableImage.Get();
    engine::Image* fill = _fillImage.Get();
    engine::UiShadow* glow = _glow.Get();
    engine::CanvasGroup* closeGroup = _closeGroup.Get();
    engine::CanvasGroup* raysGroup = _raysGroup.Get();
    engine::Color clear = _fillColor;
    // The same colour with no opacity, so that the tweens to and from _fillColor change the
    // opacity alone and never the hue.
    clear.a = 0;
    const float t = _fillColorTime;
    if (fill) fill->SetColor(clear);
    if (glow) glow->SetColor(clear);
    if (image) {
        image->SetSprite(_iconBefore);
        image->GetTransform().SetLocalScale(engine::Vector3(0.0f));
    }
    if (closeGroup) closeGroup->SetAlpha(0);
    if (raysGroup) raysGroup->SetAlpha(0);
    if (engine::Button* close = _closeButton.Get()) close->SetInteractable(false);
    if (engine::SceneObject* stars = _stars.Get()) stars->SetActive(false);
    WriteParts(_index - 1);
    if (!image) return {};

    engine::Transform& transform = image->GetTransform();
    engine::Sequence sequence = engine::Sequence::Create(this);
    // The picture pops in from scale 0: up to 1.2, back to 0.9 and to rest at 1.0, in 0.3 + 0.2 +
    // 0.12 = 0.62 seconds.
    sequence.Append(engine::TweenScale(transform, 1.2f, 0.3f).SetEase(engine::Ease::OutCubic));
    sequence.Append(engine::TweenScale(transform, 0.9f, 0.2f).SetEase(engine::Ease::InCubic));
    sequence.Append(engine::TweenScale(transform, 1.0f, 0.12f));
    // Join runs the fill and the glow alongside this growth, so all of them reach their full
    // values after the same t seconds.
    sequence.Append(engine::TweenScale(transform, _scaleFactor, t).SetEase(engine::Ease::InCubic));
    if (fill) sequence.Join(engine::TweenColor(*fill, _fillColor, t).SetEase(engine::Ease::InOutSine));
    if (glow)
        sequence.Join(UiTweenExtensions::DOColor(*glow, _fillColor, t).SetEase(engine::Ease::InOutSine));
    engine::Ref<engine::Image> imageRef(image);
    engine::Ref<engine::SceneObject> stars = _stars;
    // Runs when the fill has just reached its full colour, the moment to change the picture
    // beneath. The image and the stars are looked up again through their refs, as they may be gone
    // by then.
    sequence.AppendCallback([this, imageRef, stars] {
        if (engine::Image* target = imageRef.Get()) target->SetSprite(_iconNow);
        WriteParts(_index);
        if (engine::SceneObject* s = stars.Get()) s->SetActive(true);
    });
    sequence.AppendInterval(_holdTime);
    sequence.Append(engine::TweenScale(transform, 0.9f, t * 0.5f).SetEase(engine::Ease::OutCubic));
    if (fill) sequence.Join(engine::TweenColor(*fill, clear, t * 0.5f).SetEase(engine::Ease::InOutSine));
    // The last collectable of a set keeps its glow.
    const bool keepGlow = _set && _index == _set->MaxLvl();
    // With a MaxLvl of 5, number 5 skips this fade and numbers 1 to 4 get it.
    if (glow && !keepGlow)
        sequence.Join(UiTweenExtensions::DOColor(*glow, clear, t * 0.5f).SetEase(engine::Ease::InOutSine));
    if (raysGroup) sequence.Join(engine::TweenFade(*raysGroup, 1.0f, t * 0.5f));
    sequence.Append(engine::TweenScale(transform, 1.0f, t * 0.5f).SetEase(engine::Ease::OutCubic));
    // Held back a little behind the last scaling: 0.125 seconds at the default t of 0.5.
    if (closeGroup) sequence.Join(engine::TweenFade(*closeGroup, 1.0f, t * 0.5f).SetDelay(t * 0.25f));
    engine::Ref<engine::Button> close = _closeButton;
    sequence.AppendCallback([close] {
        if (engine::Button* button = close.Get()) button->SetInteractable(true);
    });
    return sequence;
}

}  // namespace game
