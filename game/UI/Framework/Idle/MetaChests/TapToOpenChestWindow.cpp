/*
 * Drives a window that reveals one chest. SetParameters places an instance of the given chest in
 * the box, Show sets the starting state, and GetShowAnimation builds the sequence that grows the
 * box, fades the header in and enables the tap at its end. Close disables the tap again, awaits
 * Hide and destroys the object.
 */
#include "game/UI/Framework/Idle/MetaChests/TapToOpenChestWindow.h"

#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void TapToOpenChestWindow::Start() {
    if (engine::Button* button = _screenButton.Get())
        button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    if (engine::RectTransform* arrow = _arrow.Get()) {
        // Both moves are measured from this one reading, so the loop cannot drift: from 100 the
        // arrow goes to 60 and back to 100.
        const engine::Vector2 rest = arrow->AnchoredPosition();
        engine::Sequence bounce = engine::Sequence::Create(this);
        bounce.Append(engine::TweenAnchorPosY(*arrow, rest.y - 40, 0.35f).SetEase(engine::Ease::InCubic));
        bounce.Append(engine::TweenAnchorPosY(*arrow, rest.y, 0.3f).SetEase(engine::Ease::OutCubic));
        // Unscaled time keeps the arrow moving when game time is slowed or stopped, and the link
        // pauses it while the object is disabled.
        bounce.SetLoops(-1).SetUnscaled().SetLink(GetObject(),
                                                  engine::LinkBehaviour::PauseOnDisablePlayOnEnable);
        _arrowBounce = bounce;
    }
}

void TapToOpenChestWindow::SetParameters(TapToOpenChestData parameters) {
    FadeWindowBase::SetParameters(parameters);
    // Removes the earlier chest first, so that a second call does not leave two in the box.
    if (engine::SceneObject* old = _chest.Get()) engine::DestroyImmediate(*old);
    _chest.Reset();
    engine::RectTransform* box = _boxRoot.Get();
    if (!parameters.Chest || !box) return;
    _chest = _resolver ? &engine::Instantiate(*_resolver, *parameters.Chest, box, false)
                       : &engine::Instantiate(*parameters.Chest, box, false);
}

engine::Task<void> TapToOpenChestWindow::Show() {
    // The state is set before the base class starts showing, so the box is not seen at full size
    // first.
    if (engine::Button* button = _screenButton.Get()) button->SetInteractable(false);
    if (engine::CanvasGroup* header = _header.Get()) header->SetAlpha(0);
    if (engine::RectTransform* box = _boxRoot.Get()) box->SetLocalScale(engine::Vector3(0.0f));
    if (_audioPlayer && !_chestAppearSound.empty()) _audioPlayer->PlaySound(_chestAppearSound, nullptr);
    co_await FadeWindowBase::Show();
}

engine::Tween TapToOpenChestWindow::GetShowAnimation() {
    engine::RectTransform* box = _boxRoot.Get();
    if (!box) return {};
    // Three scalings share the time: 0.6 s gives 0.2 s each, and with the pauses of 0.3 s and 0.2
    // s the reveal takes 1.1 s.
    const float step = _scaleAnimTime / 3;
    engine::Sequence sequence = engine::Sequence::Create(this);
    sequence.AppendInterval(0.3f);
    sequence.Append(engine::TweenScale(*box, _scaleFactor, step));
    sequence.AppendInterval(0.2f);
    sequence.Append(engine::TweenScale(*box, 0.8f, step));
    sequence.Append(engine::TweenScale(*box, 1.0f, step));
    // Join runs the fade alongside the last scaling, so the header appears while the box settles
    // at 1.
    if (engine::CanvasGroup* header = _header.Get()) sequence.Join(engine::TweenFade(*header, 1.0f, step));
    engine::Ref<engine::Button> button = _screenButton;
    sequence.AppendCallback([button] {
        if (engine::Button* b = button.Get()) b->SetInteractable(true);
    });
    sequence.SetEase(engine::Ease::OutBack);
    return sequence;
}

void TapToOpenChestWindow::Close() {
    // Disabled before the hiding starts, so that a second tap cannot begin another close.
    if (engine::Button* button = _screenButton.Get()) button->SetInteractable(false);
    CloseAndDestroy().Forget();
}

engine::Task<void> TapToOpenChestWindow::CloseAndDestroy() {
    // The component may be gone by the time Hide finishes; the reference lets the code check that
    // before touching it.
    engine::Ref<engine::Component> self(this);
    co_await Hide();
    if (self) engine::Destroy(GetObject());
}

}  // namespace game
