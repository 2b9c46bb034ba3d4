/*
 * Drives a damage area tweaker through resizing, soft and forced switch-offs, effects on hit and
 * destruction. The fixture hangs an area and an effect object under one root, wires them to the
 * tweaker by hand and calls Init last. The tests then call the tweaker and step time with
 * field.Run, since the soft switch-off is a task that advances as the field runs.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/vfx/ParticleSystem.h"
#include "game/Battle/DamageAreas/DamageArea.h"
#include "game/Battle/DamageAreas/WeaponDamageAreaHub.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Weapons/DamageAreaTweaker.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Battle/Units/Support/WeaponsSandbox.h"

using namespace game;
using namespace units_test;

namespace {

// A tweaked sphere area of size 2 whose effect is drawn at scale 4, lingering 1 s and fading 0.5 s.
struct DamageAreaTweakerTests : testing::Test {
    WeaponsSandbox field;
    engine::SceneObject& root = engine::SceneObject::Create("Zone");
    engine::SceneObject& area = engine::SceneObject::Create("Area", &root.GetTransform());
    engine::SceneObject& vfx = engine::SceneObject::Create("Vfx", &root.GetTransform());
    DamageAreaTweaker* tweaker = nullptr;
    engine::ParticleSystem* particles = nullptr;

    // Init comes after the collider radius, the effect's scale and the references are set, because
    // the resize test expects a ratio taken from that starting state: scale 4 over size 2.
    DamageAreaTweakerTests() {
        area.AddComponent<engine::SphereCollider>().SetRadius(2);
        auto& damageArea = area.AddComponent<DamageArea>();
        field.Context().Root().Inject(damageArea);
        vfx.GetTransform().SetLocalScale(engine::Vector3(4));
        particles = &vfx.AddComponent<engine::ParticleSystem>();
        auto& hub = root.AddComponent<WeaponDamageAreaHub>();
        field.Context().Root().Inject(hub);
        tweaker = &root.AddComponent<DamageAreaTweaker>();
        field.Context().Root().Inject(*tweaker);
        tweaker->_damageArea = &damageArea;
        tweaker->_weaponDamageAreaHub = &hub;
        tweaker->_vfxContainer = &vfx;
        tweaker->_particleSystem = particles;
        tweaker->_additionalVFXLifeTime = 1;
        tweaker->_vfxDecayTime = 0.5f;
        tweaker->Init();
    }
};

}  // namespace

TEST_F(DamageAreaTweakerTests, ResizingKeepsTheEffectsScalePerUnitOfSize) {
    tweaker->SetDamageAreaSize(3);
    EXPECT_FLOAT_EQ(vfx.GetTransform().LocalScale().x, 6) << "4 for size 2, so 2 per unit";
    // The change is relative: 3 - 1 gives size 2, and at 2 per unit the scale returns to 4.
    tweaker->ChangeDamageAreaSize(-1);
    EXPECT_FLOAT_EQ(tweaker->_damageArea->GetSize(), 2);
    EXPECT_FLOAT_EQ(vfx.GetTransform().LocalScale().z, 4);
}

TEST_F(DamageAreaTweakerTests, ASoftSwitchOffLingersThenFadesAndOnlyTheLatestOneCompletes) {
    particles->Play();
    tweaker->SetActive(false, false).Forget();
    EXPECT_FALSE(area.ActiveSelf()) << "the area goes at once";
    EXPECT_TRUE(vfx.ActiveSelf());
    EXPECT_TRUE(tweaker->IsActive());
    field.Run(0.6);
    // A second soft switch-off within the linger time replaces the first one.
    tweaker->SetActive(false, false).Forget();
    // Timeline from here: 1.2 s is past the first call's stop at 1 s but before the second's at
    // 0.6 + 1 = 1.6 s. The next run reaches 1.8 s, inside the fade that ends at 2.1 s, and the
    // last one reaches 2.3 s.
    field.Run(0.6);
    EXPECT_TRUE(particles->IsPlaying()) << "the first one would have stopped the particles at 1 s";
    field.Run(0.6);
    EXPECT_FALSE(particles->IsPlaying()) << "the second one stops them 1 s after it began";
    EXPECT_TRUE(vfx.ActiveSelf()) << "and lets them fade for 0.5 s";
    field.Run(0.5);
    EXPECT_FALSE(vfx.ActiveSelf());
    EXPECT_FALSE(tweaker->IsActive());
}

TEST_F(DamageAreaTweakerTests, SwitchingOnOrForcingActsAtOnce) {
    // No time is run in this test, so each effect has to happen within the call itself.
    tweaker->SetActive(false, true).Forget();
    EXPECT_FALSE(vfx.ActiveSelf());
    tweaker->SetActive(true, false).Forget();
    EXPECT_TRUE(area.ActiveSelf());
    EXPECT_TRUE(vfx.ActiveSelf());
    EXPECT_TRUE(particles->IsPlaying());
}

TEST_F(DamageAreaTweakerTests, EveryUnitTheHubDamagesGetsTheEffectsOnHit) {
    auto& slow = ParamDefinition(field.Context(), "Slow", ParamType::MoveSpeed, ModificatorType::Pct, -0.5f);
    EffectToApply entry;
    entry.Effect = DefinitionReference<BoosterEffectData>(&slow);
    entry.Stacks = 2;
    tweaker->SetEffectsOnHit({entry});
    Enemy& enemy = field.Target("Walker", 5, 5);
    const float before = enemy.Parameters().MoveSpeed();
    // Raises the hub's event directly, so no collision is needed to reach the tweaker's handler.
    tweaker->GetWeaponDamageAreaHub()->OnDealDamage.Invoke(enemy, 3);
    EXPECT_LT(enemy.Parameters().MoveSpeed(), before);
}

// A switch-off under way ends with the tweaker's object instead of waking up in it later.
TEST_F(DamageAreaTweakerTests, DestroyingTheTweakerEndsASoftSwitchOffUnderWay) {
    particles->Play();
    // The task is kept instead of forgotten, so its completion can still be read once the tweaker
    // is gone.
    engine::Task<void> switchOff = tweaker->SetActive(false, false);
    field.Run(0.2);
    ASSERT_FALSE(switchOff.IsCompleted());
    engine::DestroyImmediate(root);
    field.Run(0.1);
    EXPECT_TRUE(switchOff.IsCompleted()) << "it would have waited another 0.8 s";
}
