#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
}

namespace game {

class AnimationOverrideConfig;

// The (source clip, replacement clip) pairs of an override controller, found by the source clip's name.
class AnimationClipOverrides {
public:
    using ClipPair = engine::AnimatorOverrideController::ClipPair;

    explicit AnimationClipOverrides(int capacity);

    std::vector<ClipPair>& Pairs() { return _pairs; }
    const std::vector<ClipPair>& Pairs() const { return _pairs; }
    // The replacement of the pair whose source clip is named `name`; null for none or no such pair.
    engine::AnimationClipPtr Get(std::string_view name) const;
    // Sets the replacement of the pair named `name`; false when there is no such pair.
    bool Set(std::string_view name, engine::AnimationClipPtr clip);

private:
    std::vector<ClipPair> _pairs;
};

// Replaces clips of an animator at run time through an override controller over its controller, which
// it puts on the animator when made. Main thread.
class AnimatorOverrider {
public:
    // Over the animator's current controller.
    explicit AnimatorOverrider(engine::Animator& animator);
    // Puts `controller` on the animator first.
    AnimatorOverrider(engine::Animator& animator, engine::RuntimeAnimatorControllerPtr controller);
    virtual ~AnimatorOverrider() = default;
    AnimatorOverrider(const AnimatorOverrider&) = delete;
    AnimatorOverrider& operator=(const AnimatorOverrider&) = delete;

    static engine::Animator& Proceed(engine::Animator& animator,
                                     engine::RuntimeAnimatorControllerPtr controller);

    // Null once the animator is destroyed.
    engine::Animator* GetAnimator() const { return Anim.Get(); }
    const std::shared_ptr<engine::AnimatorOverrideController>& Controller() const {
        return AnimatorOverrideController;
    }
    void Rebind();
    // The clip the controller plays for the clip named `name`; null when it has none of that name.
    engine::AnimationClipPtr Get(std::string_view name) const;
    // Sets the replacement of the pair named `name` (applied by ApplyOverrides); nothing without one.
    void Override(std::string_view name, engine::AnimationClipPtr clip);
    void ApplyOverrides();

protected:
    engine::Ref<engine::Animator> Anim;
    std::shared_ptr<engine::AnimatorOverrideController> AnimatorOverrideController;
    AnimationClipOverrides ClipOverrides;
};

// An enemy's death animation chosen by the weapon that killed it.
class EnemyAnimationOverrider final : public AnimatorOverrider {
public:
    EnemyAnimationOverrider(engine::Animator& animator, engine::RuntimeAnimatorControllerPtr controller,
                            const AnimationOverrideConfig& config);

    // The clip of `source` (or the default) replaces the controller's clip named like the default clip.
    void SetAnim(std::string_view source);

private:
    const AnimationOverrideConfig& _config;
};

}  // namespace game
