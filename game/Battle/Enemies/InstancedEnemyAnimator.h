#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/Units/IUnitAnimator.h"

namespace game {

// A cheap animator for crowds: each animation state is a material whose shader plays the baked
// animation from "_StartAnimTime", so showing a state swaps one shared material and writes one float.
class InstancedEnemyAnimator : public IUnitAnimator {
public:
    static constexpr std::string_view TypeName = "InstancedEnemyAnimator";

    enum class AnimType : std::int32_t { Idle = 0, Attack = 1, Move = 2, Death = 3 };

    // Seconds an attack animation lasts.
    float attackTime = 0;
    // Kept for content; the baked clips play at one speed.
    float moveSpeedAnimMult = 1;
    float attackSpeedAnimMult = 1;
    engine::MaterialPtr attackAnimData;
    engine::MaterialPtr moveAnimData;
    engine::MaterialPtr deathAnimData;
    engine::MaterialPtr idleAnimData;
    engine::Ref<engine::MeshRenderer> meshRenderer;

    // Shader property ids, taken once for the class.
    static int startAnimTime;
    static int animSpeed;

    // Keeps the block and restarts the animation clock.
    void InjectPropertyBlock(engine::MaterialPropertyBlock& block) override;
    float AttackSpeed() const override { return _currAttackSpeed; }
    void SetAttackSpeed(float speed) override { _currAttackSpeed = speed; }
    float MoveSpeed() const override { return _currMoveSpeed; }
    void SetMoveSpeed(float speed) override { _currMoveSpeed = speed; }
    // Shows the attack, then ends true after attackTime seconds (false when the object goes first).
    engine::Task<bool> PlayAttackAnimation() override;
    void PlayHitAnimation() override {}
    // The death plays from its beginning.
    void PlayDeathAnimation(std::string_view source) override;
    // Moving and stopping keep the animation clock running.
    void PlayMoveAnimation(bool isMoved, bool isBack) override;

    // Puts the state's material on the renderer, restarting the clock first when `restart`. Throws
    // ArgumentOutOfRangeException for a value outside the four states.
    void Show(AnimType state, bool restart);
    AnimType CurrentAnimation() const { return _currAnim; }

    void OnEnable() override;

    template <class V>
    void Visit(V& v) {
        v("attackTime", attackTime);
        v("moveSpeedAnimMult", moveSpeedAnimMult);
        v("attackSpeedAnimMult", attackSpeedAnimMult);
        v("attackAnimData", attackAnimData);
        v("moveAnimData", moveAnimData);
        v("deathAnimData", deathAnimData);
        v("idleAnimData", idleAnimData);
        v("meshRenderer", meshRenderer);
    }

private:
    // Writes the time since the level was loaded as the animation's start and applies the block.
    void SetStartTime();

    engine::MaterialPropertyBlock* _materialPropertyBlock = nullptr;
    float _currAttackSpeed = 1;
    float _currMoveSpeed = 1;
    AnimType _currAnim = AnimType::Idle;
};

ENGINE_ENUM_NAMES(InstancedEnemyAnimator::AnimType, Idle, Attack, Move, Death)

}  // namespace game
