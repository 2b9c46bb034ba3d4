/*
 * Checks that the source of a kill selects the clip played in the death state, first on the
 * overrider alone and then through a whole enemy. The fixture builds one controller and one
 * override config that share the same default death clip, and each test reads the outcome back
 * with DeathClipOf. A kill passes its source name to GetDamage, and the clip that the animator's
 * controller resolves for the death index shows what was chosen. The last two tests cover an enemy
 * that gets no overrider and a config id that cannot be found.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Enemies/AnimationOverrideConfig.h"
#include "game/Battle/Enemies/AnimatorOverrider.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Enemies/EnemyAnimator.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

using namespace game;

namespace {

// Each call makes a separate clip object, and the tests compare shared pointers, so two clips are
// equal only when they are the same object.
engine::AnimationClipPtr OverriderClip(const char* name) {
    return std::make_shared<engine::AnimationClip>(name, 1.0f, false);
}

// An idle and a death state; the death clip is the one the configs replace.
struct EnemyAnimationOverriderTests : testing::Test {
    // The clips have default member initialisers, so they already exist when this body puts them
    // into the graph and the config.
    EnemyAnimationOverriderTests() {
        auto graph = std::make_shared<engine::AnimatorController>();
        graph->AddParameter("dead", engine::AnimatorControllerParameterType::Bool);
        const int idleClip = graph->AddClip(OverriderClip("Idle"));
        // The index is kept because the death clip is later looked up by its place in the graph,
        // whichever clip stands there by then.
        deathIndex = graph->AddClip(death);
        graph->SetDefaultState(graph->AddState("Idle", idleClip));
        graph->AddState("Dead", deathIndex);
        controller = graph;
        config = &context.Definitions().Add<AnimationOverrideConfig>("DeathByWeapon");
        // This must be the same clip object that the graph holds for the death state, since it is
        // the one being replaced.
        config->DefaultClip = death;
        // Laser is listed twice on purpose: the lookup has to stop at burnt and never reach the
        // later cut.
        config->Animations = {{"Laser", burnt}, {"Saw", cut}, {"Laser", cut}};
    }

    // The clip the animator's controller plays in the death state.
    static engine::AnimationClipPtr DeathClipOf(const engine::Animator& animator, int index) {
        // Asks the animator for its current controller, not the fixture's, so a controller swapped
        // in by an overrider is seen.
        return animator.RuntimeAnimatorController()->ResolveClipPtr(index);
    }

    // The controller and the config id are in place before Initialize, and so is the injection. An
    // id that names no definition makes this call throw.
    Enemy& SpawnWithAnimator(const std::string& configId) {
        engine::SceneObject& object = engine::SceneObject::Create("Grunt");
        engine::Animator& animator = object.AddComponent<engine::Animator>();
        animator.SetRuntimeAnimatorController(controller);
        object.AddComponent<EnemyAnimator>().SetOverrideConfig(configId);
        Enemy& enemy = object.AddComponent<Enemy>();
        // Far below the 50 damage the tests deal, so a single hit kills.
        enemy.characteristics.maxHealth = 10;
        context.Root().Inject(enemy);
        enemy.Initialize();
        return enemy;
    }

    // Declared first and so destroyed last; config points to a definition that was added through
    // it.
    units_test::UnitsTestContext context;
    engine::AnimationClipPtr death = OverriderClip("Death");
    engine::AnimationClipPtr burnt = OverriderClip("Death_Burnt");
    engine::AnimationClipPtr cut = OverriderClip("Death_Cut");
    engine::RuntimeAnimatorControllerPtr controller;
    AnimationOverrideConfig* config = nullptr;
    int deathIndex = -1;
};

}  // namespace

// The first set of the killing weapon wins; a weapon the config does not list gets the default clip.
TEST_F(EnemyAnimationOverriderTests, TheDeathClipIsChosenByTheKillingSource) {
    struct Case {
        const char* source;
        engine::AnimationClipPtr clip;
    };
    // Laser gives burnt, the first of its two entries, Saw gives cut, and Bat, which has no entry,
    // falls back to death.
    for (const Case& c : std::vector<Case>{{"Laser", burnt}, {"Saw", cut}, {"Bat", death}, {"", death}}) {
        engine::SceneObject& object = engine::SceneObject::Create("Body");
        engine::Animator& animator = object.AddComponent<engine::Animator>();
        EnemyAnimationOverrider overrider(animator, controller, *config);
        // After a kill by another weapon, so that a fall-back to the default is seen too.
        overrider.SetAnim("Saw");
        overrider.SetAnim(c.source);
        EXPECT_EQ(DeathClipOf(animator, deathIndex), c.clip) << c.source;
        // Idle is not the config's default clip, so choosing a death clip must leave it alone.
        EXPECT_EQ(overrider.Get("Idle")->Name(), "Idle");
    }
}

TEST_F(EnemyAnimationOverriderTests, AnEnemyKilledByAWeaponDiesWithThatWeaponsClip) {
    Enemy& enemy = SpawnWithAnimator("DeathByWeapon");
    ASSERT_NE(enemy.Animator()->AnimationOverrider(), nullptr);
    engine::Animator& animator = *enemy.GetComponent<engine::Animator>();
    // Before any kill the death state still resolves to the default clip, so the change to burnt
    // below comes from the hit.
    EXPECT_EQ(DeathClipOf(animator, deathIndex), death);
    enemy.GetDamage(50, 0, false, DamageType::Weapon, "Laser", "Player", nullptr, {}, EquipType::MainWeapon);
    EXPECT_FALSE(enemy.IsAlive());
    EXPECT_EQ(DeathClipOf(animator, deathIndex), burnt);
    // Choosing the clip is not enough: the death must also set the parameter on the animator.
    EXPECT_TRUE(animator.GetBool("dead"));
}

TEST_F(EnemyAnimationOverriderTests, WithoutAConfigTheControllerStaysAsItWas) {
    Enemy& enemy = SpawnWithAnimator("");
    EXPECT_EQ(enemy.Animator()->AnimationOverrider(), nullptr);
    engine::Animator& animator = *enemy.GetComponent<engine::Animator>();
    // Pointer equality: the animator holds the very controller it was given, not one wrapped
    // around it.
    EXPECT_EQ(animator.RuntimeAnimatorController(), controller);
    // The same Laser hit that gives burnt in the test above leaves the default clip here.
    enemy.GetDamage(50, 0, false, DamageType::Weapon, "Laser", "Player", nullptr, {}, EquipType::MainWeapon);
    EXPECT_EQ(DeathClipOf(animator, deathIndex), death);
}

TEST_F(EnemyAnimationOverriderTests, AConfigIdNamingNothingFailsTheStartNamingObjectAndField) {
    try {
        SpawnWithAnimator("Missing");
        FAIL() << "no error";
    } catch (const engine::InvalidOperationException& e) {
        const std::string message = e.what();
        // Grunt is the name SpawnWithAnimator gives its object, so the message leads to the object
        // as well as to the field.
        EXPECT_NE(message.find("Grunt"), std::string::npos) << message;
        EXPECT_NE(message.find("_overrideConfig"), std::string::npos) << message;
    }
}
