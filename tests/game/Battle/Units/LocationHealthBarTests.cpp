/*
 * Checks that a health bar on an enemy follows that enemy's health: when it shows, how its
 * trailing fills catch up, and how it moves from one health to another. The fixture spawns an
 * enemy and hangs a hand-wired bar under it; the tests then change the enemy's Health, advance the
 * context's world and read the fills back. A bar joins a health either through the enemy's spawn
 * or through a direct ConnectToUnitHealth call, and both ways are used here.
 */
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Enemies/LocationHealthBar.h"
#include "game/Battle/Units/DamageParams.h"
#include "game/Battle/Units/Health.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

using namespace game;

namespace {

// Reads the value left in the renderer's property block, so a test can tell a fill that was only
// computed from one that also reached the renderer.
float HealthBarFillOf(const engine::Renderer& renderer) {
    return renderer.PropertyBlock().GetFloat(engine::Shader::PropertyToID("_Fill"));
}

// An enemy of 100 health and a bar over it whose fills are sprite renderers; the white fill waits
// half a second before it trails.
struct LocationHealthBarTests : testing::Test {
    LocationHealthBarTests() {
        EnemyCharacteristics config;
        config.maxHealth = 100;
        enemy = &context.SpawnEnemy("Zombie", config);
        // The bar's _unit stays unset in this fixture; being a child of the enemy is the only link
        // between the two.
        engine::SceneObject& root = engine::SceneObject::Create("HealthBar", &enemy->GetTransform());
        // The object is inactive while the bar is wired and is activated last, so whatever the bar
        // does on activation finds its views, renderers and timings in place.
        root.SetActive(false);
        bar = &root.AddComponent<LocationHealthBar>();
        view = &engine::SceneObject::Create("View", &root.GetTransform());
        shields = &engine::SceneObject::Create("Shields", &view->GetTransform());
        bar->_view = view;
        bar->shieldsView = shields;
        bar->_healthBarRenderer = &Fill("Health", *view);
        bar->_whiteHealthBarRenderer = &Fill("White", *view);
        bar->shieldBarRenderer = &Fill("Shield", *shields);
        bar->damagedShieldBarRenderer = &Fill("DamagedShield", *shields);
        bar->regenerationRenderer = &Fill("Regen", *shields);
        bar->_delayWhiteBar = 0.5f;
        bar->timeToShowHealthBarAfterChange = 1;
        root.SetActive(true);
    }

    // Each fill gets an object of its own, so one can be switched off without its siblings, as the
    // shield test checks for the regeneration fill.
    engine::SpriteRenderer& Fill(const char* name, engine::SceneObject& parent) {
        return engine::SceneObject::Create(name, &parent.GetTransform())
            .AddComponent<engine::SpriteRenderer>();
    }
    // These hits go straight to Health and skip the unit's own damage handling, so 25 takes
    // exactly 25 of 100 and the expected fills are plain fractions.
    static DamageParams HealthBarHit(float damage) {
        return DamageParams(damage, damage, false, DamageType::Weapon, "Test", "Tag", {}, {}, nullptr,
                            EquipType::None);
    }
    Health& HealthOf() { return *enemy->Health(); }

    units_test::UnitsTestContext context;
    Enemy* enemy = nullptr;
    LocationHealthBar* bar = nullptr;
    engine::SceneObject* view = nullptr;
    engine::SceneObject* shields = nullptr;
};

}  // namespace

TEST_F(LocationHealthBarTests, TheBarJoinsTheEnemyWhenItSpawnsAndShowsOnlyAfterAChange) {
    // A bar set on an enemy waits for its spawn event.
    engine::SceneObject& root = engine::SceneObject::Create("Bar2");
    root.SetActive(false);
    LocationHealthBar& waiting = root.AddComponent<LocationHealthBar>();
    engine::SceneObject& waitingView = engine::SceneObject::Create("View", &root.GetTransform());
    // This bar has no enemy above it in the scene, so its unit is given directly.
    waiting._unit = enemy;
    waiting._view = waitingView;
    waiting._healthBarRenderer = &Fill("Health", waitingView);
    root.SetActive(true);
    EXPECT_FALSE(waitingView.ActiveSelf());

    // Raising the event by hand stands for the spawn delay that the next test sits out.
    enemy->OnSpawn.Invoke(*enemy);
    HealthOf().SetDamage(HealthBarHit(0));
    EXPECT_FALSE(waitingView.ActiveSelf()) << "a hit that changes nothing does not show the bar";
    HealthOf().SetDamage(HealthBarHit(25));
    EXPECT_TRUE(waitingView.ActiveSelf());
    EXPECT_FLOAT_EQ(waiting.HealthFill(), 0.75f);
    EXPECT_FLOAT_EQ(HealthBarFillOf(*waiting._healthBarRenderer.Get()), 0.75f);
    // Only the fixture's bar has its showing time set; this one keeps the default, which has to be
    // shorter than 1.1 s for the check to hold.
    context.World().Seconds(1.1);
    EXPECT_FALSE(waitingView.ActiveSelf()) << "shown for a moment only";
}

TEST_F(LocationHealthBarTests, TheWhiteFillWaitsThenSlidesAtOneBarPerSecondAndJumpsWhenHealedToFull) {
    // The bar under the enemy joins its health when the enemy's spawn has played.
    context.World().Seconds(enemy->BurnDelay() + 0.05);
    EXPECT_FLOAT_EQ(bar->WhiteFill(), 1.0f);
    EXPECT_FLOAT_EQ(HealthBarFillOf(*bar->_healthBarRenderer.Get()), 1.0f);
    HealthOf().SetDamage(HealthBarHit(50));
    EXPECT_FLOAT_EQ(bar->HealthFill(), 0.5f);

    context.World().Seconds(0.4);
    EXPECT_FLOAT_EQ(bar->WhiteFill(), 1.0f) << "still waiting";
    // 0.75 s have now passed since the hit: 0.5 s of waiting and about 0.25 s of sliding, which
    // puts the fill near 0.75. The bounds leave room for frame steps.
    context.World().Seconds(0.35);
    EXPECT_GT(bar->WhiteFill(), 0.6f);
    EXPECT_LT(bar->WhiteFill(), 0.9f);
    // At 1.25 s the slide has had 0.75 s, more than the 0.5 s it needs, so it must stop at the
    // health fill and not run past it.
    context.World().Seconds(0.5);
    EXPECT_FLOAT_EQ(bar->WhiteFill(), 0.5f) << "lands on the health fill";
    EXPECT_FLOAT_EQ(HealthBarFillOf(*bar->_whiteHealthBarRenderer.Get()), 0.5f);

    HealthOf().SetDamage(HealthBarHit(30));
    // No time passes between the hit and the heal, so only a direct jump can bring the white fill
    // from 0.5 to 1.
    HealthOf().SetHeal(100, true);
    EXPECT_FLOAT_EQ(bar->HealthFill(), 1.0f);
    EXPECT_FLOAT_EQ(bar->WhiteFill(), 1.0f) << "healing to full sets the white fill at once";
}

TEST_F(LocationHealthBarTests, ShieldsShowTheirShareOfTheBarAndAUnitWithoutShieldsNeverShowsThem) {
    bar->ConnectToUnitHealth(HealthOf());
    EXPECT_FALSE(shields->ActiveSelf()) << "no shields maximum";
    bar->SetShields(0, 0);
    EXPECT_FALSE(shields->ActiveSelf());

    HealthOf().AddShields(0.5f);  // shields of half the maximum health
    EXPECT_TRUE(shields->ActiveSelf());
    // 50 shields against 100 maximum health give 0.5; measured against the shields' own maximum
    // the fill would be 1.
    EXPECT_FLOAT_EQ(bar->ShieldFill(), 0.5f);
    EXPECT_FLOAT_EQ(bar->DamagedShieldFill(), 0.5f);
    EXPECT_FALSE(bar->IsRestoringShields()) << "the first fill is no restoration";

    HealthOf().SetDamage(HealthBarHit(25));  // the shields take it: 50 -> 25
    EXPECT_FLOAT_EQ(bar->ShieldFill(), 0.25f);
    EXPECT_FLOAT_EQ(bar->DamagedShieldFill(), 0.5f) << "the damaged fill trails";
    context.World().Seconds(1.0);
    EXPECT_FLOAT_EQ(bar->DamagedShieldFill(), 0.25f);

    HealthOf().RestoreShields(0.2f, false);
    EXPECT_TRUE(bar->IsRestoringShields());
    // The restoring state is checked at once, but the regeneration fill only after a frame has
    // run.
    context.World().Frames(1);
    EXPECT_TRUE(bar->regenerationRenderer.Get()->GetObject().ActiveSelf());

    HealthOf().RemoveShields();
    EXPECT_FALSE(shields->ActiveSelf());
    EXPECT_FALSE(bar->IsRestoringShields());
    context.World().Frames(1);
    EXPECT_FALSE(bar->regenerationRenderer.Get()->GetObject().ActiveSelf());
}

TEST_F(LocationHealthBarTests, DyingHidesTheBarAndAReconnectLeavesTheOldHealth) {
    bar->ConnectToUnitHealth(HealthOf());
    EnemyCharacteristics config;
    config.maxHealth = 40;
    Enemy& other = context.SpawnEnemy("Other", config);
    bar->ConnectToUnitHealth(*other.Health());
    // If the bar were still joined to this health, the hit would pull its fill down to 0.5.
    HealthOf().SetDamage(HealthBarHit(50));
    EXPECT_FLOAT_EQ(bar->HealthFill(), 1.0f) << "the first enemy's hits no longer reach the bar";
    // 30 of 40 health are left, hence 0.75.
    other.Health()->SetDamage(HealthBarHit(10));
    EXPECT_FLOAT_EQ(bar->HealthFill(), 0.75f);
    // 100 is more than the 30 left, so this enemy dies, and the bar's whole object goes inactive,
    // not just its view.
    other.Health()->SetDamage(HealthBarHit(100));
    EXPECT_FALSE(bar->GetObject().ActiveSelf());
}
