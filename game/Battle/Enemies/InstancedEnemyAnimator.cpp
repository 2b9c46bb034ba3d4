/*
 * Animates an enemy by swapping the material on its mesh renderer and writing the animation's
 * start time into an injected property block. Every state change goes through Show, which can
 * restart that clock before the swap. Until a block is injected the materials still change, but no
 * start time is written.
 */
#include "game/Battle/Enemies/InstancedEnemyAnimator.h"

#include <string>

#include "engine/async/Delay.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"

namespace game {

int InstancedEnemyAnimator::startAnimTime = engine::Shader::PropertyToID("_StartAnimTime");
int InstancedEnemyAnimator::animSpeed = engine::Shader::PropertyToID("_AnimSpeed");

void InstancedEnemyAnimator::InjectPropertyBlock(engine::MaterialPropertyBlock& block) {
    // The block is kept by address, so it must outlive its use here.
    _materialPropertyBlock = &block;
    SetStartTime();
}

void InstancedEnemyAnimator::SetStartTime() {
    if (!_materialPropertyBlock) return;
    _materialPropertyBlock->SetFloat(startAnimTime, static_cast<float>(engine::Time::TimeSinceLevelLoad()));
    if (engine::MeshRenderer* renderer = meshRenderer.Get())
        renderer->SetPropertyBlock(*_materialPropertyBlock);
}

void InstancedEnemyAnimator::OnEnable() {
    if (_materialPropertyBlock) SetStartTime();
    // No restart is asked for, because the clock was already set above when there is a block.
    Show(AnimType::Idle, false);
}

void InstancedEnemyAnimator::Show(AnimType state, bool restart) {
    const engine::MaterialPtr* material = nullptr;
    switch (state) {
        case AnimType::Idle:
            material = &idleAnimData;
            break;
        case AnimType::Attack:
            material = &attackAnimData;
            break;
        case AnimType::Move:
            material = &moveAnimData;
            break;
        case AnimType::Death:
            material = &deathAnimData;
            break;
    }
    // Still null only for a value outside the enum. Throwing here leaves the clock, the current
    // state and the renderer untouched.
    if (!material) {
        throw engine::ArgumentOutOfRangeException("data: no animation state " +
                                                  std::to_string(static_cast<std::int32_t>(state)));
    }
    if (restart) SetStartTime();
    _currAnim = state;
    if (engine::MeshRenderer* renderer = meshRenderer.Get()) renderer->SetSharedMaterial(*material);
}

// The clock is not restarted, so the attack joins its clip wherever the running time puts it. The
// attack material stays on after the wait until another state is shown. Once the wait ends only
// the local result is used, since the object may be gone by then.
engine::Task<bool> InstancedEnemyAnimator::PlayAttackAnimation() {
    const engine::CancellationToken destroyed = DestroyCancellationToken();
    Show(AnimType::Attack, false);
    const bool waited =
        co_await engine::Delay(attackTime, engine::DelayType::Scaled, destroyed).SuppressCancellationThrow();
    co_return waited;
}

void InstancedEnemyAnimator::PlayDeathAnimation(std::string_view) {
    Show(AnimType::Death, true);
}

void InstancedEnemyAnimator::PlayMoveAnimation(bool isMoved, bool) {
    Show(isMoved ? AnimType::Move : AnimType::Idle, false);
}

}  // namespace game
