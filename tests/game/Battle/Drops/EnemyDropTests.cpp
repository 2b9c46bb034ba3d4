#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "tests/game/Battle/Drops/DropTestContext.h"

using namespace game;
using namespace drop_test;

namespace {

// An empty `dropId` leaves the reference unset, which is different from naming a drop data that
// does not exist: the latter makes the spawn throw.
EnemyCharacteristics EnemyDropCharacteristics(bool enableDrop, std::string dropId) {
    EnemyCharacteristics characteristics;
    characteristics.maxHealth = 10;
    characteristics.enableDrop = enableDrop;
    if (!dropId.empty()) characteristics.dropSettings = DefinitionReference<DropData>(std::move(dropId));
    return characteristics;
}

// The cast gives the null pointer its type, so that the constructor taking a pointer to the extra
// parameters is meant; the row has none.
EnemyBoosterData EnemyDropRow(std::int32_t coin, std::int32_t exp) {
    return EnemyBoosterData(1, 10, coin, exp, static_cast<const ExtraParametersMap*>(nullptr));
}

// Kills the enemy as the battle does: the kill message reaches the drop spawner.
void EnemyDropKill(DropTestContext& drops, Enemy& enemy) {
    // Dying alone does not reach this context's spawner, which listens to the `killed` broker it
    // was built with, so the message is published by hand.
    enemy.Die();
    drops.killed.Publish(EnemyKilledEvent{&enemy, false});
}

}  // namespace

// The kill's coins and experience are the stage row's, split over the dropped objects.
TEST(EnemyDropTests, AKilledEnemyDropsTheCoinAndExperienceOfTheRowItWasSpawnedWith) {
    DropTestContext drops;
    drops.Template("Coin", drops.coins, false);
    drops.Template("Xp", drops.exp, true);
    // The coins of the row, 10 over 3 objects, become 4, 3, 3, and the experience, 5 over 2,
    // becomes 3 and 2.
    drops.Data("Melee", 1, {{"Coin", 3}, {"Xp", 2}});
    Enemy& enemy = drops.units.SpawnEnemy("Enemy_Melee", EnemyDropCharacteristics(true, "Melee"));
    enemy.GetTransform().SetPosition({0, 0, 10});
    enemy.Initialize(nullptr, {}, EnemyDropRow(10, 5));
    EnemyDropKill(drops, enemy);
    EXPECT_EQ(drops.resources.log,
              (std::vector<std::string>{"lying Coins_Res 4", "lying Coins_Res 3", "lying Coins_Res 3"}));
    EXPECT_FLOAT_EQ(drops.experience.granted, 5);
}

TEST(EnemyDropTests, OnlyAnEnemyWithDropsEnabledAndDropSetsDrops) {
    struct Case {
        bool enableDrop;
        bool withSets;
        bool drops;
    };
    for (const Case& c : std::vector<Case>{{true, true, true}, {false, true, false}, {true, false, false}}) {
        // A new context for each case keeps the live count free of the previous case's objects.
        DropTestContext drops;
        drops.Template("Coin", drops.coins, false);
        DropData& data = drops.Data("Melee", 1, {{"Coin", 2}});
        // `data` refers to the registered definition itself, so the enemy spawned afterwards sees
        // it without sets.
        if (!c.withSets) data.dropSettings.clear();
        Enemy& enemy = drops.units.SpawnEnemy("Enemy_Melee", EnemyDropCharacteristics(c.enableDrop, "Melee"));
        EXPECT_EQ(enemy.characteristics.HasDrop(), c.drops);
        enemy.Initialize(nullptr, {}, EnemyDropRow(4, 0));
        EnemyDropKill(drops, enemy);
        EXPECT_EQ(drops.Live().size(), c.drops ? 2u : 0u) << c.enableDrop << c.withSets;
    }
}

// A pooled enemy's next life without a row has no reward of the last one left.
TEST(EnemyDropTests, ALifeWithoutAStageRowDropsNoCoins) {
    DropTestContext drops;
    drops.Template("Coin", drops.coins, false);
    drops.Data("Melee", 1, {{"Coin", 2}});
    Enemy& enemy = drops.units.SpawnEnemy("Enemy_Melee", EnemyDropCharacteristics(true, "Melee"));
    enemy.Initialize(nullptr, {}, EnemyDropRow(6, 0));
    EnemyDropKill(drops, enemy);
    // The first life leaves two entries, 3 coins each. The log is not cleared, so an unchanged
    // size after the second kill means that nothing was added.
    ASSERT_EQ(drops.resources.log.size(), 2u);
    // Initializing without a row resets the reward to 0, and a zero reward makes no objects. If
    // the old row stayed, the second kill would log two more entries.
    enemy.Initialize();
    EXPECT_EQ(enemy.UpgradeConfig.Coin, 0);
    EnemyDropKill(drops, enemy);
    EXPECT_EQ(drops.resources.log.size(), 2u);
}

TEST(EnemyDropTests, DropSettingsNamingNoDropDataFailTheStartNamingEnemyAndField) {
    DropTestContext drops;
    try {
        drops.units.SpawnEnemy("Enemy_Lost", EnemyDropCharacteristics(true, "Nowhere"));
        // Reached only when the spawn does not throw; FAIL records the failure and returns from
        // the test.
        FAIL() << "no error";
    } catch (const engine::InvalidOperationException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Enemy_Lost"), std::string::npos) << message;
        EXPECT_NE(message.find("dropSettings"), std::string::npos) << message;
        EXPECT_NE(message.find("Nowhere"), std::string::npos) << message;
    }
}

// With a delay configured, the death asks for the lying resources to fly to the player after it.
TEST(EnemyDropTests, ADeathWithACollectDelayForcesTheCollectionAfterIt) {
    DropTestContext drops;
    EnemyCharacteristics characteristics = EnemyDropCharacteristics(false, "");
    characteristics.ForceCollectResourcesEventDelay = 0.5f;
    std::vector<bool> forced;
    engine::Subscription sub = drops.units.Subscriber<ForceCollectResourceEvent>().Subscribe(
        [&](const ForceCollectResourceEvent& e) { forced.push_back(e.ForceAllObjectsToMove); });
    Enemy& enemy = drops.units.SpawnEnemy("Enemy_Melee", characteristics);
    // This enemy has no delay set. Its death must ask for nothing, so the final list holds one
    // entry and not two.
    Enemy& plain = drops.units.SpawnEnemy("Enemy_Plain", EnemyDropCharacteristics(false, ""));
    plain.Die();
    enemy.Die();
    // The checks stand on both sides of the 0.5 second delay: nothing after 0.4, one request after
    // 0.6.
    drops.units.World().Seconds(0.4);
    EXPECT_TRUE(forced.empty());
    drops.units.World().Seconds(0.2);
    EXPECT_EQ(forced, std::vector<bool>{true});
}
