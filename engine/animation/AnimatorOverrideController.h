#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

// A controller that plays the graph of another one with some of its clips replaced: every state that
// plays the original clip plays the replacement instead. Changes take effect at the next frame of
// the animators that play it, which keep their state and its normalised time.
class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
    using ClipPair = std::pair<AnimationClipPtr, AnimationClipPtr>;  // original, replacement (or none)

    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(RuntimeAnimatorControllerPtr base);

    const RuntimeAnimatorControllerPtr& BaseController() const { return _base; }
    // Replaces the base; every override is dropped.
    void SetBaseController(RuntimeAnimatorControllerPtr base);

    // The clip played in place of the original clip named `originalName`: its replacement, or the
    // original when it has none; nullptr when the base has no clip of that name.
    AnimationClipPtr Get(std::string_view originalName) const;
    // Replaces the original clip named `originalName` (nullptr restores it). Throws
    // KeyNotFoundException when the base has no clip of that name.
    void Set(std::string_view originalName, AnimationClipPtr replacement);

    int OverridesCount() const { return static_cast<int>(_replacements.size()); }
    // Appends one pair per clip of the base, in its order.
    void GetOverrides(std::vector<ClipPair>& overrides) const;
    // Sets the replacement of each pair's original (pairs whose original the base lacks are ignored).
    void ApplyOverrides(const std::vector<ClipPair>& overrides);

    const AnimatorController* Graph() const override { return _base ? _base->Graph() : nullptr; }
    const AnimationClip* ResolveClip(int index) const override;
    AnimationClipPtr ResolveClipPtr(int index) const override;

private:
    RuntimeAnimatorControllerPtr _base;
    std::vector<AnimationClipPtr> _replacements;  // one per clip of the graph
};

}  // namespace engine
