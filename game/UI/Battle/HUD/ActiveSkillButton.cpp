/*
 * Connects a button to one active skill and animates its cooldown. A tap only asks the skill to
 * activate; the animation is started by the SkillUsedEvent for that skill, so uses from elsewhere
 * look the same. The event blocks the button and drains the overlay, and the end of the drain
 * unblocks it, hides the overlay and plays the bounce.
 */
#include "game/UI/Battle/HUD/ActiveSkillButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"

namespace game {

void ActiveSkillButton::Inject(ILocksResolver& locksResolver,
                               engine::ISubscriber<SkillUsedEvent>& skillUsed) {
    _locksResolver = &locksResolver;
    _skillUsed.emplace(skillUsed.Subscribe([this](const SkillUsedEvent&) { AnimateSkillUsage(); },
                                           [this](const SkillUsedEvent& message) {
                                               // The skill is compared when a message arrives, so
                                               // Inject may run before Initialize. Until a skill is
                                               // set, no message passes.
                                               return _activeSkill && message.ActiveSkill == _activeSkill;
                                           }));
}

void ActiveSkillButton::Initialize(ActiveSkill& activeSkill) {
    _activeSkill = &activeSkill;
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(activeSkill.Data().Icon);
}

void ActiveSkillButton::Start() {
    if (engine::Image* overlay = _overlay.Get()) overlay->GetObject().SetActive(false);
    if (engine::Button* button = _button.Get())
        button->OnClick().AddListener([this] { UseSkill(); }).AddTo(DestroyCancellationToken());
}

void ActiveSkillButton::OnDestroy() {
    _skillUsed.reset();
    _cooldown.Kill();
    _bounce.Kill();
}

void ActiveSkillButton::UseSkill() {
    if (!_activeSkill) return;
    // A locked condition drops the tap without feedback. The lock is checked here and not in
    // AnimateSkillUsage, so a use reported by the event is always animated.
    if (_locksResolver && !_locksResolver->IsUnlocked(_activeSkill->Data().Condition.get())) return;
    _activeSkill->Activate();
}

void ActiveSkillButton::AnimateSkillUsage() {
    if (!_activeSkill) return;
    if (engine::FeedbackPlayer* feedbacks = _activationFeedbacks.Get()) feedbacks->PlayFeedbacks();
    // A use that comes during an earlier drain finishes that drain first, so two tweens never work
    // on the overlay together.
    if (_cooldown.IsActive()) _cooldown.Complete(false);
    engine::Button* button = _button.Get();
    engine::Image* overlay = _overlay.Get();
    // This has to follow the Complete call, because the old drain's completion handler sets the
    // button interactable.
    if (button) button->SetInteractable(false);
    if (!overlay) return;
    overlay->SetFillAmount(1);
    overlay->GetObject().SetActive(true);
    // Game time: the drain stands still in a pause and runs faster under a speed-up.
    _cooldown = engine::TweenFillAmount(*overlay, 0.0f, _activeSkill->Cooldown())
                    .SetEase(engine::Ease::Linear)
                    .SetLink(GetObject())
                    .OnComplete([this] {
                        if (engine::Button* b = _button.Get()) b->SetInteractable(true);
                        if (engine::Image* o = _overlay.Get()) o->GetObject().SetActive(false);
                        Bounce();
                    });
}

void ActiveSkillButton::Bounce() {
    engine::Transform& transform = GetTransform();
    // The three steps add up to the full time. With 0.3 seconds, half is 0.15: growing takes 0.15,
    // shrinking below normal size 0.1 and settling at 1.0 the last 0.05.
    const float half = _coldownAnimationTime * 0.5f;
    _bounce.Kill();
    _bounce = engine::Sequence::Create(this);
    _bounce.Append(engine::TweenScale(transform, 1.2f, half).SetEase(engine::Ease::OutCubic))
        .Append(engine::TweenScale(transform, 0.9f, half * 2 / 3).SetEase(engine::Ease::InCubic))
        .Append(engine::TweenScale(transform, 1.0f, half / 3))
        .SetUnscaled()
        .SetLink(GetObject());
}

}  // namespace game
