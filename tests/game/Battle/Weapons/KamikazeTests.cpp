/*
 * Checks that a kamikaze weapon explodes when its owner dies or attacks, whom the blast hurts and
 * how boosters change it, and that reverse damage costs a biting enemy health. The fixture shares
 * one blast definition, a bomber carrying the weapon and two bystanders; tests change the
 * definition or the units, cause a death or set a target, run the field briefly and compare health
 * lost. The base blast deals 50 percent of 20, so 10.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/HitCollider.h"
#include "game/Battle/Weapons/KamikazeWeaponAttack.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Battle/Units/Support/WeaponsSandbox.h"

using namespace game;
using namespace units_test;

namespace {

// A kamikaze enemy beside a unit on the player's layer and an ally; the blast reaches 2 units.
struct KamikazeTests : testing::Test {
    // Declared first because the members below are built from it in declaration order.
    WeaponsSandbox field;
    KamikazeWeaponCharacteristic& blast =
        field.Context().Definitions().Add<KamikazeWeaponCharacteristic>("Blast");
    Enemy& bomber = field.Target("Bomber", 0, 0, 10);
    Enemy& victim = Unit("Victim", Faction::Player, 1.5f);
    Enemy& pet = Unit("Pet", Faction::Allies, -1.5f);
    Weapon* weapon = nullptr;

    KamikazeTests() {
        blast.damage = 20;
        blast.attackSpeed = 1;
        blast._attackDistance = 1;
        blast._damageDistance = 1;
        blast.aoe = true;
        blast.aoeRadius = 2;
        blast.aoeDamage = 50;
        engine::SceneObject& body = engine::SceneObject::Create("Bomb", &bomber.GetTransform());
        weapon = &body.AddComponent<Weapon>();
        field.Context().Root().Inject(*weapon);
        // The definition is filled in and the weapon injected before this call; the animation and
        // enable switches follow it, and a later Initialize of the bomber needs them set again.
        weapon->Initialize(bomber.Parameters(), &blast, &bomber, nullptr, nullptr, "Bomber", nullptr,
                           &field.Pool(), EquipType::MainWeapon);
        weapon->SetIgnoreAttackAnimation(true);
        weapon->SetIsEnable(true);
    }
    // A unit of `faction` with a hit collider on its faction's layer, at (x, 0, 0).
    Enemy& Unit(const std::string& name, Faction faction, float x) {
        EnemyCharacteristics characteristics;
        characteristics.maxHealth = 100;
        Enemy& unit = field.Context().SpawnEnemy(name, characteristics, faction);
        unit.GetTransform().SetPosition({x, 0, 0});
        unit.GetObject().AddComponent<engine::SphereCollider>().SetRadius(0.4f);
        auto& collider = unit.GetObject().AddComponent<HitCollider>();
        collider.SetUnit(&unit);
        field.Context().Root().Inject(collider);
        // Called by hand once the unit is set and the collider injected, so both are in place when
        // it runs.
        collider.Awake();
        return unit;
    }
    // Doubles the bomber's area damage and widens its reach by 2, stands the victim beyond the base
    // radius and inside the boosted one, and kills the bomber.
    void KillBoostedBomber() {
        auto& stronger =
            ParamDefinition(field.Context(), "StageBlast", ParamType::AoeDamage, ModificatorType::Pct, 1);
        auto& wider =
            ParamDefinition(field.Context(), "StageReach", ParamType::AoeRadius, ModificatorType::Abs, 2);
        bomber.AddEffect(&stronger, 1, EquipType::None);
        bomber.AddEffect(&wider, 1, EquipType::None);
        victim.GetTransform().SetPosition({3, 0, 0});
        field.Run(0.05);
        Kill(bomber);
        field.Run(0.1);
    }
    void Kill(Enemy& enemy) {
        // The damage of 1000 is far above what these units can take, so one call is enough to
        // kill.
        enemy.GetDamage(1000, 0, false, DamageType::Weapon, "test", "Player", nullptr, {}, EquipType::None);
    }
};

}  // namespace

TEST_F(KamikazeTests, AKamikazeKilledByThePlayerExplodesOnceAndHurtsOnlyThePlayersLayer) {
    Kill(bomber);
    field.Run(0.1);
    EXPECT_FLOAT_EQ(WeaponsSandbox::Lost(victim), 10) << "half of the weapon's damage";
    EXPECT_FLOAT_EQ(WeaponsSandbox::Lost(pet), 0) << "an ally is on no layer the blast reaches";
    // Raises the death event a second time by hand; a handler that reacted again would bring the
    // loss to 20.
    bomber.OnDead.Invoke(bomber);
    EXPECT_FLOAT_EQ(WeaponsSandbox::Lost(victim), 10) << "a second death event does nothing";
}

TEST_F(KamikazeTests, AttackingMakesTheEnemyExplodeItself) {
    // Nothing kills the bomber from outside here: its death has to come from the weapon's own
    // attack on the target.
    weapon->SetTarget(&victim);
    field.Run(0.1);
    EXPECT_FALSE(bomber.IsAlive());
    EXPECT_FLOAT_EQ(WeaponsSandbox::Lost(victim), 10);
}

TEST_F(KamikazeTests, BoostersOfTheEnemyCountAlthoughItsDeathReleasesThem) {
    KillBoostedBomber();
    // Needs both boosters: at x = 3 the victim is outside the base radius of 2 but inside 2 + 2 =
    // 4, and the base 10 doubles to 20. Without the reach the loss would be 0, without the damage
    // bonus 10.
    EXPECT_FLOAT_EQ(WeaponsSandbox::Lost(victim), 20) << "the boosted area damage, at the boosted reach";
}

TEST_F(KamikazeTests, WithoutAreaOrRadiusThereIsNoBlast) {
    // Cleared after the fixture's Initialize, which was given a pointer to this definition, so the
    // flag has to be read later than that. The radius stays 2 with the victim inside it, so the
    // zero loss comes from the flag alone.
    blast.aoe = false;
    Kill(bomber);
    field.Run(0.1);
    EXPECT_FLOAT_EQ(WeaponsSandbox::Lost(victim), 0);
}

TEST(KamikazeWeaponAttackTests, ANonEnemyOwnerIsRefused) {
    UnitsTestContext context;
    PlayerCore& player = context.SpawnPlayer();
    KamikazeWeaponCharacteristic blast;
    // The constructor itself has to throw, since a player is a unit but not an enemy.
    EXPECT_THROW(KamikazeWeaponAttack(player.Parameters(), blast, &player, "Player", true, nullptr,
                                      EquipType::MainWeapon),
                 engine::ArgumentException);
}

TEST_F(KamikazeTests, AnEnemyWithReverseDamagePaysForEachHitItsWeaponLands) {
    auto& claws = field.Context().Definitions().Add<MeleeWeaponCharacteristic>("Claws");
    claws.damage = 7;
    claws.attackSpeed = 0.01f;  // one hit, then a long reload
    claws._attackDistance = 5;
    claws._damageDistance = -1;
    struct Case {
        bool enabled;
        float ownLoss;
    };
    // Both rounds share one field, so the first pair is still there in the second round; each
    // round makes its own biter, prey and weapon, and the long reload keeps the first claw quiet.
    for (const Case& c : {Case{true, 3}, Case{false, 0}}) {
        SCOPED_TRACE(c.enabled);
        Enemy& biter = field.Target(c.enabled ? "Biter" : "Calm", 0, 3, 50);
        biter.characteristics.enableReverseDamage = c.enabled;
        biter.characteristics.reverseDamage = 3;
        // The biter stands at z = 3 and the prey at x = 3, about 4.2 apart and so within the
        // attack distance of 5.
        Enemy& prey = Unit(c.enabled ? "Prey" : "OtherPrey", Faction::Player, 3);
        engine::SceneObject& body = engine::SceneObject::Create("Claws", &biter.GetTransform());
        auto& claw = body.AddComponent<Weapon>();
        field.Context().Root().Inject(claw);
        claw.Initialize(biter.Parameters(), &claws, &biter, nullptr, nullptr, "Biter", nullptr, &field.Pool(),
                        EquipType::MainWeapon);
        claw.SetIgnoreAttackAnimation(true);
        claw.SetIsEnable(true);
        claw.SetTarget(&prey);
        field.Run(0.05);
        // Exactly one hit: a second within the 0.05 s would make it 14 and double the biter's own
        // loss.
        EXPECT_FLOAT_EQ(WeaponsSandbox::Lost(prey), 7);
        EXPECT_FLOAT_EQ(WeaponsSandbox::Lost(biter), c.ownLoss);
    }
}

// The next life of the same body (its weapon rebuilt by Initialize) must still take the
// boosted blast before its death releases the boosters.
TEST_F(KamikazeTests, ThePooledNextLifeTakesItsBoostedBlastToo) {
    // Names the definition by id before Initialize, so that the next life gets the same blast.
    bomber.mainWeaponId = "Blast";
    Kill(bomber);
    field.Run(0.1);
    ASSERT_FALSE(bomber.IsAlive());
    // The victim is not healed between the two lives, so the second blast is measured as a
    // difference: 10 after the first, 30 after the second, well below its 100 health.
    const float firstLoss = WeaponsSandbox::Lost(victim);
    bomber.Initialize();
    ASSERT_TRUE(bomber.IsAlive());
    weapon->SetIgnoreAttackAnimation(true);
    weapon->SetIsEnable(true);
    KillBoostedBomber();
    EXPECT_FLOAT_EQ(WeaponsSandbox::Lost(victim) - firstLoss, 20)
        << "the boosted area damage, at the boosted reach";
}
