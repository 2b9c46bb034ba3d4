/*
 * Drives the crowd animator through a real enemy and checks what its renderer is left with: which
 * shared material it shows and which start time its property block holds. Spawn wires object,
 * renderer, animator and enemy together and stores the last two components' partners in the
 * fixture, so it must run before StartTime or a use of animator. From there state changes come
 * from direct animator calls, from lethal damage or from an awaited attack, while the test world's
 * clock is advanced by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Enemies/InstancedEnemyAnimator.h"
#include "game/Battle/Units/Health.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace {

using game::InstancedEnemyAnimator;
using AnimType = InstancedEnemyAnimator::AnimType;

// An enemy drawn by the crowd animator: a renderer and one material per state, wired before the
// object first wakes, as a template would be.
struct InstancedAnimatorTests : testing::Test {
    game::Enemy& Spawn(float attackTime = 0.5f) {
        engine::SceneObject& object = engine::SceneObject::Create("Crowd");
        // The object is switched off first so that adding components wakes none of them before the
        // materials, renderer and injected services are in place; line by line wiring on an active
        // object would let them start half set up.
        object.SetActive(false);
        renderer = &object.AddComponent<engine::MeshRenderer>();
        animator = &object.AddComponent<InstancedEnemyAnimator>();
        animator->meshRenderer = renderer;
        animator->idleAnimData = idle;
        animator->moveAnimData = move;
        animator->attackAnimData = attack;
        animator->deathAnimData = death;
        animator->attackTime = attackTime;
        game::Enemy& enemy = object.AddComponent<game::Enemy>();
        enemy.characteristics.maxHealth = 10;
        enemy.SetRenderer(renderer);
        context.Root().Inject(enemy);
        object.SetActive(true);
        enemy.Initialize();
        return enemy;
    }
    // The clock the renderer's shader plays from.
    float StartTime() const {
        // The value is read back from the property block, not from a material, because the
        // materials are shared and the start time belongs to one renderer.
        return renderer->PropertyBlock().GetFloat(engine::Shader::PropertyToID("_StartAnimTime"));
    }

    units_test::UnitsTestContext context;
    engine::MaterialPtr idle = std::make_shared<engine::Material>(nullptr, "Idle");
    engine::MaterialPtr move = std::make_shared<engine::Material>(nullptr, "Move");
    engine::MaterialPtr attack = std::make_shared<engine::Material>(nullptr, "Attack");
    engine::MaterialPtr death = std::make_shared<engine::Material>(nullptr, "Death");
    engine::MeshRenderer* renderer = nullptr;
    InstancedEnemyAnimator* animator = nullptr;
};

TEST_F(InstancedAnimatorTests, MovingAndStoppingSwapMaterialsOnOneClockThatOnlyDeathRestarts) {
    // Half a second passes before the spawn so that a start time really written at birth can be
    // told from a default of 0.
    context.World().Seconds(0.5);
    game::Enemy& enemy = Spawn();
    // The enemy hands its block over when it wakes; enabling shows the idle state.
    const float born = StartTime();
    EXPECT_FLOAT_EQ(born, static_cast<float>(engine::Time::TimeSinceLevelLoad()));
    EXPECT_GT(born, 0.4f);
    EXPECT_EQ(renderer->SharedMaterial(), idle);
    EXPECT_EQ(animator->CurrentAnimation(), AnimType::Idle);

    context.World().Seconds(0.3);
    animator->PlayMoveAnimation(true, false);
    EXPECT_EQ(renderer->SharedMaterial(), move);
    context.World().Seconds(0.3);
    animator->PlayMoveAnimation(false, false);
    EXPECT_EQ(renderer->SharedMaterial(), idle);
    // Two swaps, 0.3 s and 0.6 s after birth, have left the start time where it was.
    EXPECT_FLOAT_EQ(StartTime(), born);

    context.World().Seconds(0.3);
    enemy.GetDamage(100, 0, false, game::DamageType::Weapon, "Saw", "", nullptr, {}, game::EquipType::None);
    ASSERT_FALSE(enemy.IsAlive());
    EXPECT_EQ(renderer->SharedMaterial(), death);
    EXPECT_EQ(animator->CurrentAnimation(), AnimType::Death);
    EXPECT_FLOAT_EQ(StartTime(), static_cast<float>(engine::Time::TimeSinceLevelLoad()));
    // Death comes about 0.9 s after birth (three waits of 0.3 s), so a margin of 0.8 s proves the
    // restart and leaves room for frame steps.
    EXPECT_GT(StartTime(), born + 0.8f);
}

TEST_F(InstancedAnimatorTests, AnAttackShowsItsMaterialAndEndsTrueAfterItsTime) {
    Spawn(0.5f);
    std::optional<bool> result;
    // The coroutine reaches result through the lambda's captures, so the lambda is kept in a named
    // variable that outlives the wait.
    auto play = [&]() -> engine::Task<void> { result = co_await animator->PlayAttackAnimation(); };
    play().Forget();
    EXPECT_EQ(renderer->SharedMaterial(), attack);
    context.World().Seconds(0.4);
    EXPECT_FALSE(result.has_value());
    // The waits add up to 0.6 s, past the attack time of 0.5 s.
    context.World().Seconds(0.2);
    EXPECT_EQ(result, std::optional<bool>(true));
}

TEST_F(InstancedAnimatorTests, AnAttackCutShortByTheObjectsEndIsFalse) {
    game::Enemy& enemy = Spawn(1.0f);
    std::optional<bool> result;
    auto play = [&]() -> engine::Task<void> { result = co_await animator->PlayAttackAnimation(); };
    play().Forget();
    engine::Destroy(enemy.GetObject());
    context.World().Frames(3);
    // False differs from an empty optional: the await did finish, without having run its full
    // second.
    EXPECT_EQ(result, std::optional<bool>(false));
}

TEST_F(InstancedAnimatorTests, AStateOutsideTheFourIsRefusedNamingItsArgument) {
    Spawn();
    try {
        animator->Show(static_cast<AnimType>(4), true);
        FAIL() << "no error";
    } catch (const engine::ArgumentOutOfRangeException& error) {
        EXPECT_NE(std::string(error.what()).find("data"), std::string::npos) << error.what();
    }
    // FAIL leaves the test at once, so this is reached only after the exception, and shows that
    // the refused state changed no material.
    EXPECT_EQ(renderer->SharedMaterial(), idle);
}

}  // namespace
