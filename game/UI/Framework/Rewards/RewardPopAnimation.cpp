/*
 * Builds the pop as one sequence of three scale tweens that run one after another, with the sound
 * as a callback between the second and the third.
 */
#include "game/UI/Framework/Rewards/RewardPopAnimation.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace game {

engine::Tween RewardPopAnimation::Make(engine::Transform& content, ISoundPlayer* audioPlayer,
                                       const std::string& appearSound) {
    engine::Sequence sequence = engine::Sequence::Create(&content);
    sequence.Append(engine::TweenScale(content, 1.2f, 0.3f).SetEase(engine::Ease::OutCubic));
    sequence.Append(engine::TweenScale(content, 0.9f, 0.2f).SetEase(engine::Ease::InCubic));
    // Comes after 0.3 + 0.2 s, so the sound starts 0.5 s into the 0.62 s. The name is captured by
    // value because the callback runs after Make has returned.
    sequence.AppendCallback([audioPlayer, appearSound] {
        if (audioPlayer && !appearSound.empty()) audioPlayer->PlaySound(appearSound, nullptr);
    });
    sequence.Append(engine::TweenScale(content, 1.0f, 0.12f));
    return sequence;
}

}  // namespace game
