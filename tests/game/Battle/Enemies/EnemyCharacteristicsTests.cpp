/*
 * Checks how an enemy's characteristics reach it and take effect, whether set in code or read from
 * a JSON template. Spawn assigns them before injection and Initialize, and the results are then
 * read from the unit's parameters, where start boosters have already been applied. The template
 * test follows the longer path from JSON to prototype to a running copy. The last test covers
 * references that load an enemy template by name and keep what they loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/JsonValue.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Data/Units/EnemyAssetReference.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Utils/Support/TemplateProvider.h"

namespace {

using namespace game;

struct EnemyCharacteristicsTests : testing::Test {
    // The characteristics must be set before Initialize, which applies the start boosters and
    // throws if one names no definition.
    Enemy& Spawn(EnemyCharacteristics characteristics) {
        Enemy& enemy = engine::SceneObject::Create("Grunt").AddComponent<Enemy>();
        enemy.characteristics = std::move(characteristics);
        context.Root().Inject(enemy);
        enemy.Initialize();
        return enemy;
    }
    // Ends the current life so that a further Initialize on the same object begins a new one.
    static void Kill(Enemy& enemy) {
        enemy.GetDamage(1000, 0, false, DamageType::Weapon, "Saw", "", nullptr, {}, EquipType::None);
    }

    units_test::UnitsTestContext context;
};

TEST_F(EnemyCharacteristicsTests, StartBoostersComeWithEveryLifeWhileTheirLockIsOpen) {
    auto& haste =
        units_test::ParamDefinition(context, "Haste", ParamType::MoveSpeed, ModificatorType::Pct, 0.5f);
    auto& slow =
        units_test::ParamDefinition(context, "Slow", ParamType::MoveSpeed, ModificatorType::Pct, -0.25f);
    auto& armour = units_test::ParamDefinition(context, "Armour", ParamType::Armor, ModificatorType::Abs, 4);
    auto open = std::make_shared<ByCompletedWavesLock>();
    auto closed = std::make_shared<ByCompletedWavesLock>();
    // The lock is closed by its address, not its type: open is of the same class and stays open.
    context.Locks().closed.insert(closed.get());
    EnemyCharacteristics characteristics;
    characteristics.moveSpeed = 2;
    // A null lock counts as open. Haste therefore applies and Slow does not, giving 2 x (1 + 0.5)
    // = 3 for the move speed; with Slow in force it would be lower. Armour passes through its open
    // lock and adds 4.
    characteristics.fromStartBoosters = {{nullptr, DefinitionReference<BoosterEffectData>(&haste)},
                                         {closed, DefinitionReference<BoosterEffectData>(&slow)},
                                         {open, DefinitionReference<BoosterEffectData>(&armour)}};
    Enemy& enemy = Spawn(characteristics);
    EXPECT_FLOAT_EQ(enemy.Parameters().MoveSpeed(), 3);
    EXPECT_FLOAT_EQ(enemy.Parameters().Armor(), 4);

    // The next life of a pooled unit starts with them again, once each.
    Kill(enemy);
    enemy.Initialize();
    // A Haste left over from the first life would push this above 3, and a lost one would leave
    // the base 2.
    EXPECT_FLOAT_EQ(enemy.Parameters().MoveSpeed(), 3);
    EXPECT_FLOAT_EQ(enemy.Parameters().Armor(), 4);
}

TEST_F(EnemyCharacteristicsTests, AStartBoosterNamingNoDefinitionFailsTheStartNamingTheUnit) {
    EnemyCharacteristics characteristics;
    // Building the reference from an unknown id does not throw; the error is expected only from
    // Spawn, which is why this line stands outside the try.
    characteristics.fromStartBoosters = {{nullptr, DefinitionReference<BoosterEffectData>("Missing")}};
    try {
        Spawn(characteristics);
        FAIL() << "no error";
    } catch (const engine::InvalidOperationException& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("Grunt"), std::string::npos) << text;
        EXPECT_NE(text.find("fromStartBoosters"), std::string::npos) << text;
        // Together the three checks require the unit, the field and the missing id, enough to find
        // the bad entry in the content.
        EXPECT_NE(text.find("Missing"), std::string::npos) << text;
    }
}

// Templates name the values as the content does.
TEST_F(EnemyCharacteristicsTests, ATemplateReadsItsValuesUnderTheirContentNames) {
    // Registered before the copy is initialised, as the template refers to this booster by its id.
    units_test::ParamDefinition(context, "Haste", ParamType::MoveSpeed, ModificatorType::Pct, 1);
    // The keys are the content's and often differ from the members: _regenHpPerSecond fills
    // healthPerSecond, pickupRadius fills pickUpRadius and _attackSpeedUp fills
    // attackSpeedUpSpeed. Renaming a member must not change its key.
    const engine::JsonDocument document = engine::JsonDocument::Parse(R"({"name": "Runner", "components": [
        {"type": "Enemy", "fields": {"_weaponData": "EnemyWeapon_None", "_localAvoidanceEnabled": false,
         "_burnDelayOnDeath": 0.2, "_enemyData": {
            "_maxHealth": 7, "_regenHpPerSecond": 0.5, "_moveSpeed": 2, "_rotationSpeed": 90,
            "_damageForExplosion": 3, "pickupRadius": 1.5, "_dontExplodeAfterDeath": true,
            "_strength": 4, "_canBurst": true, "_moveSpeedInBurst": 6, "_canSpeedUpOnAttack": true,
            "_attackSpeedUp": 5, "_attackSpeedUpDuration": 1.5, "_canBeTarget": false,
            "fromStartBoosters": [{"booster": "Haste"}]}}}]})",
                                                                      "Runner");
    const engine::SceneObject& prototype = engine::SceneDocument::BuildTemplate(
        document.Root(), engine::SceneSystem::Current().AssetStorage(), "Runner", nullptr);
    // The prototype is never initialised, so these are the values as read, before any booster
    // touches them.
    const Enemy& read = *prototype.GetComponent<Enemy>();
    const EnemyCharacteristics& values = read.characteristics;
    EXPECT_EQ(values.maxHealth, 7);
    EXPECT_FLOAT_EQ(values.healthPerSecond, 0.5f);
    EXPECT_FLOAT_EQ(values.rotationSpeed, 90);
    EXPECT_FLOAT_EQ(values.damageForExplosion, 3);
    EXPECT_FLOAT_EQ(values.pickUpRadius, 1.5f);
    EXPECT_TRUE(values.dontExplodeAfterDeath);
    EXPECT_EQ(values.strength, 4);
    EXPECT_TRUE(values.canBurst);
    EXPECT_FLOAT_EQ(values.moveSpeedInBurst, 6);
    EXPECT_TRUE(values.canSpeedUpOnAttack);
    EXPECT_FLOAT_EQ(values.attackSpeedUpSpeed, 5);
    EXPECT_FLOAT_EQ(values.attackSpeedUpDuration, 1.5f);
    EXPECT_FALSE(values.CanBeTarget());
    // The weapon id and the burn delay sit beside _enemyData in the template and land on the enemy
    // itself, not in its characteristics.
    EXPECT_EQ(read.mainWeaponId, "EnemyWeapon_None");
    EXPECT_FLOAT_EQ(read.BurnDelayOnDeath(), 0.2f);

    // Makes a copy and starts that one. Its speed is 2 x (1 + 1) = 4, which also proves that
    // _moveSpeed was read, as it is not checked above.
    Enemy& runner = engine::Instantiate(context.Root(), *prototype.GetComponent<Enemy>());
    runner.Initialize();
    // Its start booster doubles the move speed read from the template.
    EXPECT_FLOAT_EQ(runner.Parameters().MoveSpeed(), 4);
}

TEST_F(EnemyCharacteristicsTests, AnEnemyReferenceReadsItsTemplatesEnemyOnceAndNamesAnUnknownOne) {
    game::test::TemplateProvider templates;
    Enemy& grunt = templates.Add("Grunt").AddComponent<Enemy>();
    templates.Add("Crate");
    // Compares addresses: the reference hands back the template's own enemy, not a copy.
    EXPECT_EQ(EnemyAssetReference("Grunt").Load(templates)->GetComponent<Enemy>(), &grunt);
    const EnemyAssetReference kept("Grunt");
    kept.Load(templates);
    // Served from what the first Load kept, so the provider's count does not move.
    kept.Load(templates);
    EXPECT_EQ(templates.loads, 2) << "one load for the first reference, one for the kept one";
    // A template without an Enemy still loads; the caller sees the lack as a null component. Only
    // a name the provider does not know throws.
    EXPECT_EQ(EnemyAssetReference("Crate").Load(templates)->GetComponent<Enemy>(), nullptr);
    EXPECT_THROW(EnemyAssetReference("Dragon").Load(templates), engine::InvalidOperationException);
}

}  // namespace
