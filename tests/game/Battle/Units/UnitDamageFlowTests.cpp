/*
 * Sends damage through Unit::GetDamage and checks its result on every side: the returned
 * acceptance, the health that is left, the attacker's OnDealDamage event and the published
 * messages. Spawn makes an enemy with chosen health and armor, and Hit sends a weapon hit in which
 * only target, damage and attacker vary. A test usually subscribes first, then hits, then compares
 * what it collected. The player test also moves world time, since its acceptance depends on when
 * the last hit landed. The last test turns to the layers that decide who can be hit at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/AttackLayers.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/HitCollider.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"

using namespace game;
using namespace units_test;

namespace {

// GoogleTest builds a new fixture for each test, so units, subscriptions and changed globals do
// not carry over from one test to the next.
struct UnitDamageFlowTests : testing::Test {
    Enemy& Spawn(const char* name, int maxHealth = 100, int armor = 0) {
        EnemyCharacteristics config;
        config.maxHealth = maxHealth;
        config.armor = armor;
        return context.SpawnEnemy(name, config);
    }
    // Returns what GetDamage returns: true when the target accepted the hit, even if armor or a
    // shield left the health untouched. The attacker may be null.
    bool Hit(Unit& target, float damage, Unit* attacker) {
        return target.GetDamage(damage, 0, false, DamageType::Weapon, "Gun", "Player", nullptr,
                                engine::Ref<Unit>(attacker), EquipType::MainWeapon);
    }

    UnitsTestContext context;
};

}  // namespace

// The attacker hears of the received damage, not of what the health lost.
TEST_F(UnitDamageFlowTests, TheAttackerHearsOfTheReceivedDamageWhateverTheHealthDidWithIt) {
    Enemy& attacker = Spawn("Attacker");
    std::vector<float> dealt;
    attacker.OnDealDamage.Add([&dealt](const DamageParams& p) { dealt.push_back(p.AppliedDamage); });
    // Armor 15 against damage 10 would give -5, but the received damage stops at 0. The hit still
    // counts as accepted and the attacker is told 0.
    Enemy& armoured = Spawn("Armoured", 100, 15);
    Enemy& shielded = Spawn("Shielded");
    // One shield takes up the whole hit of 30: the health stays at 100 while the attacker still
    // hears 30.
    shielded.Health()->AddShields(1);
    // Ten health can lose only 10, yet the attacker hears the full 500.
    Enemy& weak = Spawn("Weak", 10);
    EXPECT_TRUE(Hit(armoured, 10, &attacker));
    EXPECT_TRUE(Hit(shielded, 30, &attacker));
    EXPECT_TRUE(Hit(weak, 500, &attacker));
    EXPECT_EQ(dealt, (std::vector<float>{0, 30, 500}));
    EXPECT_EQ(armoured.Health()->Value(), 100);
    EXPECT_EQ(shielded.Health()->Value(), 100);
}

TEST_F(UnitDamageFlowTests, AnAttackerWhoseObjectIsGoneHearsNothingWhileTheHitStillLands) {
    Enemy& attacker = Spawn("Attacker");
    int heard = 0;
    attacker.OnDealDamage.Add([&heard](const DamageParams&) { ++heard; });
    Enemy& target = Spawn("Target");
    // No frame runs between the destruction and the hit, so GetDamage itself has to notice that
    // the attacker's object is gone.
    engine::Destroy(attacker.GetObject());
    EXPECT_TRUE(Hit(target, 10, &attacker));
    EXPECT_EQ(target.Health()->Value(), 90);
    EXPECT_EQ(heard, 0);
}

TEST_F(UnitDamageFlowTests, ADeadOrInactiveEnemyTakesNothingAndItsAttackerHearsNothing) {
    Enemy& attacker = Spawn("Attacker");
    int heard = 0;
    attacker.OnDealDamage.Add([&heard](const DamageParams&) { ++heard; });
    Enemy& dead = Spawn("Dead", 10);
    // The killing blow is accepted and heard; the second blow finds the unit dead and is refused.
    EXPECT_TRUE(Hit(dead, 100, &attacker));
    EXPECT_FALSE(Hit(dead, 100, &attacker));
    Enemy& hidden = Spawn("Hidden");
    hidden.GetObject().SetActive(false);
    EXPECT_FALSE(Hit(hidden, 10, &attacker));
    // The single call comes from the killing blow; neither refused hit adds one.
    EXPECT_EQ(heard, 1);
}

TEST_F(UnitDamageFlowTests, AKillPublishesTheKillOnceAndTheDamageMessageCarriesTheSecondStage) {
    std::vector<std::string> messages;
    auto damage =
        context.Subscriber<DamageReceiveEvent>().Subscribe([&messages](const DamageReceiveEvent& e) {
            // std::to_string prints a float with six decimals, hence 30.000000 in the expected
            // text.
            messages.push_back("damage " + std::to_string(e.DamageValue) + " of " +
                               std::to_string(e.UnclampedDamage));
        });
    auto killed = context.Subscriber<EnemyKilledEvent>().Subscribe(
        [&messages](const EnemyKilledEvent& e) { messages.push_back("killed " + e.EnemyUnit->Name()); });
    Enemy& target = Spawn("Target", 30);
    // With 30 health a hit of 50 is reported as 30 applied and 50 unclamped, and the damage
    // message goes out before the kill message.
    Hit(target, 50, nullptr);
    // The unit is already dead, so this second way to die must not publish another kill.
    target.Die();
    EXPECT_EQ(messages, (std::vector<std::string>{"damage 30.000000 of 50.000000", "killed Target"}));
}

TEST_F(UnitDamageFlowTests, ThePlayerAcceptsOneHitPerHurtIntervalThroughItsModifiers) {
    context.Globals().playerHurtInterval = 0.5f;
    PlayerCore& player = context.SpawnPlayer(100);
    EXPECT_TRUE(Hit(player, 10, nullptr));
    EXPECT_FALSE(Hit(player, 10, nullptr));
    // 0.55 s is just past the interval of 0.5 s, so the next hit is accepted.
    context.World().Seconds(0.55);
    EXPECT_TRUE(Hit(player, 10, nullptr));
    // The absolute modifier adds 1 to the 0.5 s interval. It arrives after the last accepted hit
    // and still lengthens the wait for it: 0.55 s later the player refuses, because 1.5 s are now
    // needed.
    player.AddEffect(
        &ParamDefinition(context, "Longer", ParamType::InvulnerabilityTimeAfterHit, ModificatorType::Abs, 1),
        1, EquipType::None);
    context.World().Seconds(0.55);
    EXPECT_FALSE(Hit(player, 10, nullptr));
    context.World().Seconds(1);
    // By now 1.55 s have passed since the last accepted hit, more than the 1.5 s interval, so the
    // refusal below comes from InvulnerabilityTime.
    player.InvulnerabilityTime = 1;
    EXPECT_FALSE(Hit(player, 10, nullptr));
    // Two of the five hits were accepted: 100 - 2 * 10 = 80.
    EXPECT_EQ(player.Health()->Value(), 80);
}

TEST_F(UnitDamageFlowTests, FactionsHitTheLayersOfTheirMasksAndHitCollidersTakeTheirUnitsLayer) {
    const engine::PhysicsLayers& layers = context.World().Engine().Physics().Layers();
    AttackLayers attack(layers);
    const auto hits = [&](Faction faction, const char* layer) {
        return attack.GetMaskForFaction(faction).Contains(layers.Layer(layer));
    };
    EXPECT_TRUE(hits(Faction::Enemy, "Neutrals1") && hits(Faction::Enemy, "Neutrals2"));
    EXPECT_TRUE(hits(Faction::Neutral1, "Neutrals2") && hits(Faction::Neutral2, "Neutrals1"));
    // The two neutral factions fight each other, but neither side's own layer is checked as a
    // target: Neutral1 does not hit Neutrals1.
    EXPECT_FALSE(hits(Faction::Neutral1, "Neutrals1"));
    // Player and allies share one set of rules: they hit enemies and obstacles, and neither hits
    // itself, the other or the first neutral layer.
    for (Faction side : {Faction::Player, Faction::Allies}) {
        EXPECT_TRUE(hits(side, "Enemy") && hits(side, "ObstacleHit"));
        EXPECT_FALSE(hits(side, "Neutrals1") || hits(side, "Player") || hits(side, "Allies"));
    }
    // A value without a mask raises an exception instead of giving an empty mask that would
    // silently hit nothing.
    EXPECT_THROW(attack.GetMaskForFaction(static_cast<Faction>(5)), engine::ArgumentOutOfRangeException);
    EXPECT_FALSE(FactionExtensions::IsEnemy(Faction::Neutral1) ||
                 FactionExtensions::IsPlayerOrAllies(Faction::Neutral2));

    Enemy& ally = context.SpawnEnemy("Turret", {}, Faction::Allies, EnemyTag::Turret);
    engine::SceneObject& hitBox = engine::SceneObject::Create("HitBox", &ally.GetTransform());
    // The object stays inactive until the unit is set and the dependencies are injected, so that
    // the collider wakes with both in place and can take the Allies layer from its unit.
    hitBox.SetActive(false);
    auto& collider = hitBox.AddComponent<HitCollider>();
    collider.SetUnit(&ally);
    context.Root().Inject(collider);
    hitBox.SetActive(true);
    EXPECT_EQ(hitBox.Layer(), layers.Layer("Allies"));
    EXPECT_EQ(collider.Unit(), &ally);
}
