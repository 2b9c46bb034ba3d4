/*
 * Shows or hides a group of transforms by the player's distance. Awake shrinks and switches off
 * the group, Start launches a search for the PlayerAnchor, and Update compares distances once that
 * search has filled _player. Show and Hide chain a scale tween and a punch in opposite orders, and
 * _animRun keeps Update from starting another chain meanwhile.
 */
#include "game/Utils/Visual/ShowWhenPlayerNear.h"

#include <utility>

#include "engine/async/FrameAwaiters.h"
#include "engine/scene/ComponentRoutines.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/tween/TransformTweens.h"
#include "game/Utils/RequiredReference.h"
#include "game/Utils/Visual/PlayerAnchor.h"

namespace game {

void ShowWhenPlayerNear::Awake() {
    // The main transform joins the list as its last entry, so the later loops treat all transforms
    // alike and size() - 1 cannot wrap around on an empty list.
    additionalTransformsToShow.push_back(transformToShow);
    for (const auto& listed : additionalTransformsToShow) {
        engine::Transform& transform = Required(listed, "additionalTransformsToShow", *this);
        transform.SetLocalScale(showSettings.fromScale);
        // Switched off to match the initial State::Disabled; Show switches the objects on again.
        transform.GetObject().SetActive(false);
    }
}

void ShowWhenPlayerNear::Start() {
    // The routine gets a cancellation token, which FindPlayer hands to its frame wait.
    engine::StartRoutine(*this,
                         [this](engine::CancellationToken token) { return FindPlayer(std::move(token)); });
}

engine::Task<void> ShowWhenPlayerNear::FindPlayer(engine::CancellationToken token) {
    while (!_player) {
        PlayerAnchor* player = GetObject().GetScene().System().FindFirstObjectOfType<PlayerAnchor>();
        _player = player ? engine::Ref<engine::Transform>(player->AnchorTransform())
                         : engine::Ref<engine::Transform>();
        // Yields between searches, so a scene without a player yet does not block the frame.
        co_await engine::NextFrame(token);
    }
}

void ShowWhenPlayerNear::Update() {
    engine::Transform* player = _player.Get();
    if (!player || _animRun) return;
    const float d = glm::length(player->Position() - GetTransform().Position());
    // Both comparisons are strict, so at exactly `distance` the present state stays. With a
    // distance of 5, 5.1 hides a shown prop and 4.9 shows a hidden one.
    if (d > distance && _currentState == State::Showed) {
        Hide();
    } else if (d < distance && _currentState == State::Disabled) {
        Show();
    }
}

void ShowWhenPlayerNear::Punch(engine::Transform& transform, std::function<void()> then) {
    engine::TweenPunchScale(transform, showSettings.punch, showSettings.punchTime, 10, 1)
        .SetEase(showSettings.punchEase)
        .OnComplete(std::move(then));
}

void ShowWhenPlayerNear::Show() {
    // State flips as the animation starts, not when it ends, so CurrentState() already reports the
    // target while IsAnimating() is true.
    _currentState = State::Showed;
    _animRun = true;
    // The callbacks run later and hold Refs rather than raw pointers, so each can check that the
    // component and transform still exist.
    const engine::Ref<ShowWhenPlayerNear> self(this);
    const std::size_t last = additionalTransformsToShow.size() - 1;
    for (std::size_t i = 0; i < additionalTransformsToShow.size(); ++i) {
        engine::Transform& transform =
            Required(additionalTransformsToShow[i], "additionalTransformsToShow", *this);
        // Switched on before the tween so that the growth from fromScale is visible.
        transform.GetObject().SetActive(true);
        const engine::Ref<engine::Transform> target(transform);
        engine::TweenScale(transform, showSettings.toScale, showSettings.scaleTime)
            .SetEase(showSettings.scaleEase)
            .OnComplete([self, target, isLast = i == last] {
                ShowWhenPlayerNear* owner = self.Get();
                engine::Transform* t = target.Get();
                if (!owner || !t) return;
                owner->Punch(*t, [self, isLast] {
                    // Every entry uses the same times, so only the last one releases the guard,
                    // after growth and punch: 0.4 + 0.1 = 0.5 seconds with the default settings.
                    if (ShowWhenPlayerNear* done = self.Get(); done && isLast) done->_animRun = false;
                });
            });
    }
}

void ShowWhenPlayerNear::Hide() {
    _currentState = State::Disabled;
    _animRun = true;
    const engine::Ref<ShowWhenPlayerNear> self(this);
    const std::size_t last = additionalTransformsToShow.size() - 1;
    for (std::size_t i = 0; i < additionalTransformsToShow.size(); ++i) {
        engine::Transform& transform =
            Required(additionalTransformsToShow[i], "additionalTransformsToShow", *this);
        const engine::Ref<engine::Transform> target(transform);
        // Reverse of Show: the punch comes first, and its completion starts the shrink.
        Punch(transform, [self, target, isLast = i == last] {
            ShowWhenPlayerNear* owner = self.Get();
            engine::Transform* t = target.Get();
            if (!owner || !t) return;
            engine::TweenScale(*t, owner->showSettings.fromScale, owner->showSettings.scaleTime)
                .SetEase(owner->showSettings.scaleEase)
                .OnComplete([self, target, isLast] {
                    // Done only after the shrink, so the object does not vanish at full size. This
                    // check is apart from the owner's, so the object is switched off even when the
                    // component has gone.
                    if (engine::Transform* shrunk = target.Get()) shrunk->GetObject().SetActive(false);
                    if (ShowWhenPlayerNear* done = self.Get(); done && isLast) done->_animRun = false;
                });
        });
    }
}

}  // namespace game
