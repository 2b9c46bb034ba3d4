#pragma once

#include <cstddef>
#include <vector>

#include "engine/animation/AnimationAssets.h"
#include "engine/core/FrameLoop.h"

namespace engine {

class Animator;

// The engine system of animation: advances every enabled animator of a running scene at
// FrameStage::Animation (HookOrder::Animators), in the order they were enabled, by the frame's
// scaled or unscaled time, and keeps the animation assets. Registers the animation components for
// scene and template documents. Main thread only.
class AnimationSystem {
public:
    explicit AnimationSystem(FrameLoop& loop);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // The system created last and still alive; asserts that one exists.
    static AnimationSystem& Current();
    static AnimationSystem* TryCurrent();

    AnimationAssets& Assets() { return _assets; }

    // Advances every active animator once; called by the frame hook.
    void Advance(double deltaTime, double unscaledDeltaTime);
    // Animators that advance each frame.
    std::size_t ActiveCount() const { return _animators.size() - _holes; }

private:
    friend class Animator;
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Compact();

    FrameLoop& _loop;
    FrameLoop::HookId _hook = 0;
    AnimationAssets _assets;
    // Removal during an advance leaves a hole that is compacted afterwards, so that the order holds.
    std::vector<Animator*> _animators;
    std::size_t _holes = 0;
    bool _advancing = false;
    AnimationSystem* _previous = nullptr;
};

// Makes the animation component types known to documents by name (called by the system).
void RegisterAnimationComponents();

}  // namespace engine
