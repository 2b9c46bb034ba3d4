/*
 * Pins down the order of steps, the arithmetic and the edge cases of a unit's health: hits,
 * shields, death, heals, revival, regeneration and a changing maximum. The tests act on a Health
 * that belongs to a spawned unit, whose parameters supply the maximum, and compare values, raised
 * events and feedback calls. Where sounds and effects matter, a Health is built by hand around a
 * recorder. Regeneration is tested by moving the context's world forward in time.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/HealthFeedback.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Utils/Support/LogCapture.h"

using namespace game;
using namespace units_test;

namespace {

// Records what the health raises and plays, in order.
struct Recorder {
    // Numbers go through std::to_string, so the expected texts carry six decimals, and a change of
    // negative zero reads "-0.000000".
    std::vector<std::string> calls;
    // The handlers capture `this`, so the recorder must not be moved or copied elsewhere once it
    // watches a health.
    void Watch(Health& health) {
        health.OnTakeDamage.Add([this](const DamageParams& p) {
            // The applied amount comes after the divider and the cap, the unclamped one before
            // both: a hit of 50 on 30 health reads "take 30 of 50".
            calls.push_back("take " + std::to_string(p.AppliedDamage) + " of " +
                            std::to_string(p.UnclampedDamage));
        });
        health.OnShieldsChanged.Add([this](float value, float, float change, bool) {
            calls.push_back("shields " + std::to_string(value) + " " + std::to_string(change));
        });
        health.OnPreDeath.Add([this] { calls.push_back("pre-death"); });
        health.OnStartDie.Add([this] { calls.push_back("start die"); });
        health.OnValueChanged.Add([this](float value, float, float diff) {
            calls.push_back("value " + std::to_string(value) + " " + std::to_string(diff));
        });
    }
};

// One component plays both roles, so sounds and effects land in a single list and their order
// relative to each other can be checked.
class FeedbackRecorder final : public engine::Component,
                               public ISoundPlayerForHealth,
                               public IEffectPlayerForHealth {
public:
    // Set after creation, because AddComponent builds the component without arguments. The list
    // belongs to the test, and calls made while this is null are dropped.
    std::vector<std::string>* calls = nullptr;
    void PlayHitSound() override { Note("hit sound"); }
    void PlayAcidHitSound() override { Note("acid sound"); }
    void PlayBrutalDeathSound() override { Note("brutal death sound"); }
    void PlayDeathSound() override { Note("death sound"); }
    void PlayHitEffect(ObjectPool*, const BaseWeaponCharacteristics*) override { Note("hit effect"); }
    void PlayBrutalHitEffect(ObjectPool*) override { Note("brutal effect"); }
    void PlayAcidHitEffect(ObjectPool*) override { Note("acid effect"); }
    void PlayDeathEffect(ObjectPool*, const BaseWeaponCharacteristics*) override { Note("death effect"); }
    void PlayAfterDeathEffect(ObjectPool*) override { Note("after-death effect"); }

private:
    void Note(const char* what) {
        if (calls) calls->emplace_back(what);
    }
};

struct HealthTests : testing::Test {
    // Both amounts start out equal; a difference between them in a recorded event therefore comes
    // from the health's own steps.
    DamageParams Hit(float damage, DamageType type = DamageType::Weapon) {
        return DamageParams(damage, damage, false, type, "Test", "Tag", {}, {}, nullptr, EquipType::None);
    }
    // The defaults switch both features off: a divider of 1 leaves damage as it is, and a negative
    // explosion damage means that no hit explodes the unit.
    Enemy& Spawn(int maxHealth, int divider = 1, float explosion = -1) {
        EnemyCharacteristics config;
        config.maxHealth = maxHealth;
        config.damageReduceDelimiter = divider;
        config.damageForExplosion = explosion;
        return context.SpawnEnemy("Unit", config);
    }

    UnitsTestContext context;
};

}  // namespace

TEST_F(HealthTests, AHitRunsTheStepsOfTheDamageInTheirOrder) {
    struct Case {
        const char* name;
        float value;
        float shields;
        float damage;
        int divider;
        // The take event comes first and the value event last. The two death events stand before
        // the value event, so their listeners run before the change is announced.
        std::vector<std::string> calls;
        float after;
    };
    // With 20 shields a hit of 50 reports the full -50 on the shields and passes 30 on to the
    // health. The cap looks at hit points alone: with 10 health and 50 shields a hit of 40 is cut
    // to 10, which the shields then absorb. What passes a broken shield loses its fraction: 15.7 -
    // 10 = 5.7 takes 5 health. Without shields the fraction stays, so 1 divided by 2 takes 0.5. A
    // hit of zero raises no event.
    const std::vector<Case> cases = {
        {"killing hit",
         30,
         0,
         50,
         1,
         {"take 30.000000 of 50.000000", "pre-death", "start die", "value 0.000000 -30.000000"},
         0},
        {"shields broken",
         100,
         20,
         50,
         1,
         {"take 50.000000 of 50.000000", "shields 0.000000 -50.000000", "value 70.000000 -30.000000"},
         70},
        {"shields hold",
         100,
         100,
         30,
         1,
         {"take 30.000000 of 30.000000", "shields 70.000000 -30.000000", "value 100.000000 -0.000000"},
         100},
        {"cap on hit points only",
         10,
         50,
         40,
         1,
         {"take 10.000000 of 40.000000", "shields 40.000000 -10.000000", "value 10.000000 -0.000000"},
         10},
        {"shield overflow truncated",
         100,
         10,
         15.7f,
         1,
         {"take 15.700000 of 15.700000", "shields 0.000000 -15.700000", "value 95.000000 -5.000000"},
         95},
        {"divider", 100, 0, 1, 2, {"take 0.500000 of 1.000000", "value 99.500000 -0.500000"}, 99.5f},
        {"zero damage", 100, 0, 0, 1, {}, 100},
    };
    for (const Case& c : cases) {
        UnitsTestContext local;
        EnemyCharacteristics config;
        config.maxHealth = 100;
        config.damageReduceDelimiter = c.divider;
        Enemy& unit = local.SpawnEnemy(c.name, config);
        Health& health = *unit.Health();
        // The maximum stays 100, so the case's value may lie well below it.
        health.SetValue(c.value);
        // Gives the shields a maximum of 100, the full share of the health's maximum, before their
        // value is set to that of the case.
        health.AddShields(1);
        health.SetShieldsValue(c.shields);
        Recorder recorder;
        // Watching starts after the setup, so that the setup's own changes stay out of the list.
        recorder.Watch(health);
        health.SetDamage(Hit(c.damage));
        EXPECT_EQ(recorder.calls, c.calls) << c.name;
        EXPECT_FLOAT_EQ(health.Value(), c.after) << c.name;
    }
}

TEST_F(HealthTests, RefusedDamageAndHealsWarnWithTheirTextsAndChangeNothing) {
    Enemy& unit = Spawn(100);
    Health& health = *unit.Health();
    Recorder recorder;
    recorder.Watch(health);
    game::test::LogCapture log;
    health.SetDamage(Hit(-1));
    health.SetHeal(-1, false);
    // Damage ignored through this flag is dropped silently: of the five refused calls before and
    // after it, four warn and this hit of 50 does not.
    health.CanIgnoreDamage = true;
    health.SetDamage(Hit(50));
    health.CanIgnoreDamage = false;
    // Setting the value to 0 makes the unit count as dead for the next two calls, yet raises none
    // of the recorded events.
    health.SetValue(0);
    health.SetDamage(Hit(5));
    health.SetHeal(5, false);
    std::vector<std::string> warnings;
    for (const auto& entry : log.Entries()) {
        // Other kinds of log entry are left out, so they do not disturb the comparison.
        if (entry.type == engine::LogType::Warning) warnings.push_back(entry.message);
    }
    EXPECT_EQ(warnings, (std::vector<std::string>{"Try get negative damage!", "Try get negative heal!",
                                                  "Try damage dead target!", "Try heal dead target!"}));
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(HealthTests, APreDeathHandlerThatRestoresTheValueTurnsTheDeathIntoAPlainHit) {
    Enemy& unit = Spawn(100);
    std::vector<std::string> calls;
    auto& feedback = unit.GetObject().AddComponent<FeedbackRecorder>();
    feedback.calls = &calls;
    // A second health on the same unit with a value of 20; the recorder is passed twice, once for
    // sounds and once for effects.
    Health health(unit, 20, nullptr, &feedback, &feedback);
    // The hit of 50 takes the value from 20 to 0, then this handler puts it at 1. Whether the unit
    // dies must therefore be decided after OnPreDeath, from the value it left behind.
    health.OnPreDeath.Add([&health] { health.SetValue(1); });
    bool died = false;
    health.OnStartDie.Add([&died] { died = true; });
    health.SetDamage(Hit(50));
    EXPECT_FALSE(died);
    // The choice of feedback also waits for that decision: these are the calls of a plain hit,
    // with none of the death ones.
    EXPECT_EQ(calls, (std::vector<std::string>{"hit sound", "hit effect"}));
}

TEST_F(HealthTests, AKillingHitOfAtLeastTheExplosionDamageExplodesTheEnemy) {
    struct Case {
        float explosion;
        float damage;
        DamageType type;
        std::vector<std::string> calls;
    };
    // All weapon hits here kill a unit of 10 health. 500 reaches the limit of 300 and explodes it;
    // 200 does not and gives a common death. A limit of -1 rules explosion out even at 5000. The
    // acid hit of 5 leaves 95 of 100 and plays just its sound.
    const std::vector<Case> cases = {
        {300, 500, DamageType::Weapon, {"brutal death sound", "brutal effect"}},
        {300, 200, DamageType::Weapon, {"death effect", "death sound"}},
        {-1, 5000, DamageType::Weapon, {"death effect", "death sound"}},
        {-1, 5, DamageType::Acide, {"acid sound"}},
    };
    for (const Case& c : cases) {
        UnitsTestContext local;
        EnemyCharacteristics config;
        // The acid case needs a unit that survives, so that its feedback is that of a hit and not
        // of a death.
        config.maxHealth = c.type == DamageType::Acide ? 100 : 10;
        config.damageForExplosion = c.explosion;
        Enemy& unit = local.SpawnEnemy("Exploding", config);
        engine::SceneObject& shown = engine::SceneObject::Create("Debris");
        // Starts hidden, so finding it active later proves that the explosion switched it on.
        shown.SetActive(false);
        unit.goToShow.emplace_back(shown);
        std::vector<std::string> calls;
        auto& feedback = unit.GetObject().AddComponent<FeedbackRecorder>();
        feedback.calls = &calls;
        auto health = std::make_unique<Health>(unit, config.maxHealth, nullptr, &feedback, &feedback);
        // Replaces the health made at spawn; otherwise GetDamage would reach one that does not
        // report to this recorder.
        unit.SetupHealth(std::move(health));
        unit.GetDamage(c.damage, 0, false, c.type, "Blast", "Tag", nullptr, {}, EquipType::None);
        EXPECT_EQ(calls, c.calls) << c.explosion << " " << c.damage;
        // The limit must be both set and reached, which holds for the first case alone.
        EXPECT_EQ(shown.ActiveSelf(), c.explosion >= 0 && c.damage >= c.explosion);
    }
}

TEST_F(HealthTests, TheValueKeepsItsShareWhenTheMaximumChangesAndAZeroMaximumHoldsNothing) {
    Enemy& unit = Spawn(100);
    Health& health = *unit.Health();
    health.SetValue(55.5f);
    // The share is 55.5 / 100, so the new maximum of 150 gives 83.25, which is kept as the whole
    // number 83.
    unit.AddEffect(&ParamDefinition(context, "Big", ParamType::MaxHealth, ModificatorType::Abs, 50), 1,
                   EquipType::None);
    EXPECT_EQ(health.MaxValue(), 150);
    EXPECT_EQ(health.Value(), 83);
    // From a maximum of 0 the value is 0, not 0 / 0.
    Enemy& empty = Spawn(0);
    Health& none = *empty.Health();
    // A unit without health is not alive, so the effect goes to its holder directly.
    empty.BoosterEffectsHolder()->AddEffect(
        &ParamDefinition(context, "Grow", ParamType::MaxHealth, ModificatorType::Abs, 40), nullptr, 1,
        EquipType::None);
    EXPECT_EQ(none.MaxValue(), 40);
    // There was no share to carry over, so the value stays 0 under the new maximum of 40 and the
    // unit does not come to life.
    EXPECT_EQ(none.Value(), 0);
}

// Told that its maximum changed, a health hands its listeners the value that goes with the new maximum.
TEST_F(HealthTests, AChangedMaximumIsAnnouncedWithTheValueThatGoesWithIt) {
    Enemy& unit = Spawn(100);
    Health& health = *unit.Health();
    health.SetValue(50.0f);
    std::vector<std::pair<float, float>> announced;
    health.OnMaxValueChanged.Add([&](float value, float max) { announced.emplace_back(value, max); });
    unit.AddEffect(&ParamDefinition(context, "Big", ParamType::MaxHealth, ModificatorType::Abs, 100), 1,
                   EquipType::None);
    health.OnMaxHealthChanged();
    // Half of 100 becomes half of 200. Exactly one announcement is expected, and it must carry the
    // new value together with the new maximum, not the old 50.
    EXPECT_EQ(announced, (std::vector<std::pair<float, float>>{{100.0f, 200.0f}}));
}

TEST_F(HealthTests, ANegativeMaximumIsRefusedNamingTheUnitAndTheValue) {
    Enemy& unit = Spawn(100);
    // Brings the maximum to 100 - 150 = -50.
    unit.AddEffect(&ParamDefinition(context, "Curse", ParamType::MaxHealth, ModificatorType::Abs, -150), 1,
                   EquipType::None);
    // Caught by hand because the whole message is compared. The constructor itself must throw,
    // though its starting value of 10 is valid.
    try {
        Health health(unit, 10, nullptr, nullptr, nullptr);
        FAIL() << "no error";
    } catch (const engine::ArgumentException& e) {
        EXPECT_EQ(std::string(e.what()), "The maximum health of Unit is negative: -50.000000");
    }
}

TEST_F(HealthTests, HealsClampToTheMaximumAndReviveGoesThroughItsModifiersWithoutAClamp) {
    Enemy& unit = Spawn(100);
    Health& health = *unit.Health();
    std::vector<float> diffs;
    health.OnValueChanged.Add([&diffs](float, float, float diff) { diffs.push_back(diff); });
    // At full health the heal changes nothing but is still announced, with a difference of 0.
    health.SetHeal(10, false);
    health.SetValue(50);
    // 50 + 80 is clamped to 100, so the announced difference is 50 and not 80.
    health.SetHeal(80, false);
    EXPECT_EQ(health.Value(), 100);
    // One stack adds 100 percent and so doubles a revival: 0.75 of 100 becomes 150, which is above
    // the maximum of 100.
    unit.AddEffect(&ParamDefinition(context, "Twice", ParamType::ReviveHpMultiplier, ModificatorType::Pct, 1),
                   1, EquipType::None);
    health.SetDead();
    health.Revive(0.75f);
    EXPECT_EQ(health.Value(), 150);
    // SetValue(50) and SetDead leave no entry, so the three differences belong to the two heals
    // and the revival.
    EXPECT_EQ(diffs, (std::vector<float>{0, 50, 150}));
}

TEST_F(HealthTests, RegenerationHealsEverySecondOfGameTimeAndStopsWhenSetDead) {
    EnemyCharacteristics config;
    config.maxHealth = 100;
    config.healthPerSecond = 2;
    Enemy& unit = context.SpawnEnemy("Regenerating", config);
    Health& health = *unit.Health();
    health.SetValue(50);
    // Healing comes in whole steps: nothing by 0.9 s, then the full 2 points once 1 s has passed,
    // not a fraction per frame.
    context.World().Seconds(0.9);
    EXPECT_EQ(health.Value(), 50);
    context.World().Seconds(0.2);
    EXPECT_EQ(health.Value(), 52);
    // At scale 0 game time stands still, so 2 s of the world bring no step. The scale is a static
    // setting, so it must go back to 1 for the steps to resume.
    engine::Time::SetTimeScale(0);
    context.World().Seconds(2);
    EXPECT_EQ(health.Value(), 52);
    engine::Time::SetTimeScale(1);
    context.World().Seconds(1);
    EXPECT_EQ(health.Value(), 54);
    // Sets the value to 0. Regeneration that kept running would lift it again within the next 2 s.
    health.SetDead();
    context.World().Seconds(2);
    EXPECT_EQ(health.Value(), 0);
}

TEST_F(HealthTests, ThePlayersRegenerationWaitsForItsInitialisation) {
    // The player's regeneration rate and maximum come from equipped parts, not from a
    // characteristics struct as with enemies.
    context.Equip(EquipType::Gadget1, PartType::Gadget, {{ParamType::HealthChangeCount, 5}});
    context.Equip(EquipType::PartBody, PartType::Body, {{ParamType::MaxHealth, 100}});
    engine::SceneObject& object = engine::SceneObject::Create("Player");
    PlayerCore& player = object.AddComponent<PlayerCore>();
    context.Root().Inject(player);
    // Held inactive, the character does not start, so its deferred initialisation does not run.
    object.SetActive(false);
    // Below the maximum, so that a step of regeneration would show.
    player.Health()->SetValue(50);
    context.World().Seconds(1.5);
    EXPECT_EQ(player.Health()->Value(), 50);
    player.Init();
    // Set again after Init, so the result does not depend on what Init does to the value. One step
    // of 5 then gives 55.
    player.Health()->SetValue(50);
    context.World().Seconds(1.1);
    EXPECT_EQ(player.Health()->Value(), 55);
}

TEST_F(HealthTests, ShieldsFollowTheirShareOfTheMaximum) {
    Enemy& unit = Spawn(100);
    Health& health = *unit.Health();
    std::vector<std::string> changes;
    health.OnShieldsChanged.Add([&changes](float value, float max, float change, bool instant) {
        changes.push_back(std::to_string(int(value)) + "/" + std::to_string(int(max)) + " " +
                          std::to_string(int(change)) + (instant ? " instant" : ""));
    });
    // Half of the maximum of 100 gives 50 shields, filled at once and reported as instant.
    health.AddShields(0.5f);
    health.SetDamage(Hit(20));
    // The share is taken of the shields' maximum: 0.1 of 50 adds 5 to the 30 left by the hit.
    health.RestoreShields(0.1f, false);
    // The value stops at 50. The instant restore reports the full 50 although 15 were missing,
    // while the following call, not instant, reports the real change of 0.
    health.RestoreShields(1, true);
    health.RestoreShields(1, false);
    EXPECT_EQ(changes, (std::vector<std::string>{"50/50 50 instant", "30/50 -20", "35/50 5",
                                                 "50/50 50 instant", "50/50 0"}));
    // Clears the maximum as well as the value.
    health.RemoveShields();
    EXPECT_EQ(health.ShieldsValue(), 0);
    EXPECT_EQ(health.ShieldsMaxValue(), 0);
}
