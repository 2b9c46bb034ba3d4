/*
 * Chains two showings of one bubble: the end of its appearing starts its disappearing, whose end
 * calls Next.
 */
#include "game/UI/Framework/Bubbles/LimitedEventAnimatedBubble.h"

#include "engine/random/Random.h"

namespace game {

void LimitedEventAnimatedBubble::Start() {
    AnimatedBubbleBase* bubble = _bubble.Get();
    if (!bubble) return;
    engine::Ref<AnimatedBubbleBase> bubbleRef(bubble);
    // The bubble reads this action only when its appearing ends, so it may be set after Show has
    // begun.
    bubble->SetActionInFinished([this, bubbleRef] {
        if (AnimatedBubbleBase* b = bubbleRef.Get()) b->Disappear([this] { Next(); });
    });
}

void LimitedEventAnimatedBubble::OnEnable() {
    _showCount = 0;
    _useHammer = engine::Random::Value() > 0.5f;
    Show();
}

void LimitedEventAnimatedBubble::Show() {
    if (engine::SceneObject* hammer = _toyHammerIcon.Get()) hammer->SetActive(_useHammer);
    if (engine::SceneObject* ball = _magicBallIcon.Get()) ball->SetActive(!_useHammer);
    if (AnimatedBubbleBase* bubble = _bubble.Get()) {
        bubble->Prepare();
        bubble->Appear();
    }
}

void LimitedEventAnimatedBubble::Next() {
    ++_showCount;
    // A hammer draw gives hammer, then ball: the count goes to 1 and flips the icon, then to 2 and
    // stops.
    if (_showCount == MaxShowCount) return;
    _useHammer = !_useHammer;
    Show();
}

}  // namespace game
