/*
 * Keeps a list of enabled animators and advances them from a frame hook, each by scaled or
 * unscaled time. A listed animator stores its own slot number, which makes removal direct, so the
 * list and those numbers must change together. Removal during an advance only empties the slot,
 * and Compact closes the gaps once the loop is over.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Assert.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
AnimationSystem* g_animation = nullptr;
}

void RegisterAnimationComponents() {
    RegisterComponent<Animator>();
}

AnimationSystem::AnimationSystem(FrameLoop& loop) : _loop(loop) {
    RegisterAnimationComponents();
    _hook = _loop.AddHook(FrameStage::Animation, HookOrder::Animators, [this] {
        const FrameTime& time = _loop.Time();
        Advance(time.deltaTime, time.unscaledDeltaTime);
    });
    _previous = g_animation;
    g_animation = this;
}

AnimationSystem::~AnimationSystem() {
    _loop.RemoveHook(_hook);
    // Animators can outlive the system; index -1 marks them as unlisted, so another system's Add
    // accepts them.
    for (Animator* animator : _animators) {
        if (animator) animator->_systemIndex = -1;
    }
    if (g_animation == this) g_animation = _previous;
}

AnimationSystem& AnimationSystem::Current() {
    ENGINE_ASSERT(g_animation != nullptr, "no animation system exists");
    return *g_animation;
}

AnimationSystem* AnimationSystem::TryCurrent() {
    return g_animation;
}

void AnimationSystem::Add(Animator& animator) {
    if (animator._systemIndex >= 0) return;
    animator._systemIndex = static_cast<int>(_animators.size());
    _animators.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    const int index = animator._systemIndex;
    // An animator is removed through the current system, which may not be the one that listed it;
    // its index then belongs to another list.
    if (index < 0 || index >= static_cast<int>(_animators.size()) ||
        _animators[static_cast<std::size_t>(index)] != &animator)
        return;
    animator._systemIndex = -1;
    _animators[static_cast<std::size_t>(index)] = nullptr;
    ++_holes;
    if (!_advancing) Compact();
}

// With slots A, empty, C, animator C moves to slot 1 and gets index 1, and the order stays.
void AnimationSystem::Compact() {
    if (_holes == 0) return;
    std::size_t kept = 0;
    for (Animator* animator : _animators) {
        if (!animator) continue;
        animator->_systemIndex = static_cast<int>(kept);
        _animators[kept++] = animator;
    }
    _animators.resize(kept);
    _holes = 0;
}

void AnimationSystem::Advance(double deltaTime, double unscaledDeltaTime) {
    _advancing = true;
    // Animators enabled during the advance start in the next frame.
    const std::size_t count = _animators.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read by index on each pass, since an Add during the loop can reallocate the vector and a
        // Remove can empty a later slot.
        Animator* animator = _animators[i];
        if (!animator) continue;
        animator->Advance(animator->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime
                                                                                     : deltaTime);
    }
    _advancing = false;
    Compact();
}

}  // namespace engine
