/*
 * Swaps animation clips by name through an override controller placed over the animator's own. The
 * constructor copies the controller's clip pairs into ClipOverrides, Override edits that copy, and
 * ApplyOverrides sends it back to the controller. EnemyAnimationOverrider does both steps at once
 * for the clip chosen by the killing weapon.
 */
#include "game/Battle/Enemies/AnimatorOverrider.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "game/Battle/Enemies/AnimationOverrideConfig.h"

namespace game {

AnimationClipOverrides::AnimationClipOverrides(int capacity) {
    // Just reserves room, and the list stays empty until it is filled; a negative count would turn
    // into a huge size in the cast.
    if (capacity > 0) _pairs.reserve(static_cast<std::size_t>(capacity));
}

engine::AnimationClipPtr AnimationClipOverrides::Get(std::string_view name) const {
    for (const ClipPair& pair : _pairs) {
        if (pair.first && pair.first->Name() == name) return pair.second;
    }
    return nullptr;
}

bool AnimationClipOverrides::Set(std::string_view name, engine::AnimationClipPtr clip) {
    for (ClipPair& pair : _pairs) {
        if (pair.first && pair.first->Name() == name) {
            pair.second = std::move(clip);
            return true;
        }
    }
    return false;
}

namespace {

std::shared_ptr<engine::AnimatorOverrideController> OverrideOf(engine::Animator& animator) {
    return std::make_shared<engine::AnimatorOverrideController>(animator.RuntimeAnimatorController());
}

}  // namespace

// The controller must be built before ClipOverrides, which takes its capacity from it; members are
// initialised in the order the class declares them.
AnimatorOverrider::AnimatorOverrider(engine::Animator& animator)
    : Anim(&animator),
      AnimatorOverrideController(OverrideOf(animator)),
      ClipOverrides(AnimatorOverrideController->OverridesCount()) {
    AnimatorOverrideController->GetOverrides(ClipOverrides.Pairs());
    animator.SetRuntimeAnimatorController(AnimatorOverrideController);
}

AnimatorOverrider::AnimatorOverrider(engine::Animator& animator,
                                     engine::RuntimeAnimatorControllerPtr controller)
    : AnimatorOverrider(Proceed(animator, std::move(controller))) {}

engine::Animator& AnimatorOverrider::Proceed(engine::Animator& animator,
                                             engine::RuntimeAnimatorControllerPtr controller) {
    animator.SetRuntimeAnimatorController(std::move(controller));
    return animator;
}

void AnimatorOverrider::Rebind() {
    if (engine::Animator* animator = Anim.Get()) animator->Rebind();
}

engine::AnimationClipPtr AnimatorOverrider::Get(std::string_view name) const {
    // Asks the controller, not ClipOverrides, so an override not yet applied doesn't show here.
    return AnimatorOverrideController->Get(name);
}

void AnimatorOverrider::Override(std::string_view name, engine::AnimationClipPtr clip) {
    ClipOverrides.Set(name, std::move(clip));
}

void AnimatorOverrider::ApplyOverrides() {
    AnimatorOverrideController->ApplyOverrides(ClipOverrides.Pairs());
}

// The config is kept by reference and must outlive this object.
EnemyAnimationOverrider::EnemyAnimationOverrider(engine::Animator& animator,
                                                 engine::RuntimeAnimatorControllerPtr controller,
                                                 const AnimationOverrideConfig& config)
    : AnimatorOverrider(animator, std::move(controller)), _config(config) {}

void EnemyAnimationOverrider::SetAnim(std::string_view source) {
    // Without a default clip there is no name to find the pair by, so the animator stays as it is.
    if (!_config.DefaultClip) return;
    // The key is the default clip's name for every source, so a second call replaces the first
    // choice instead of adding to it.
    Override(_config.DefaultClip->Name(), _config.ClipFor(source));
    ApplyOverrides();
}

}  // namespace game
