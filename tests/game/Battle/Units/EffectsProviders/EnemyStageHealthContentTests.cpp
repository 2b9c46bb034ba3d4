/*
 * Runs the container against the loaded config files to check that the configured health booster
 * adds whole points. A table added here gives the boss its rows, the container works out the
 * stacks, and the test applies them to a spawned boss and reads its maximum health.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Units/EffectsProviders/EnemiesEffectsContainer.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "tests/game/Battle/Player/Support/ContentFiles.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace {

// The shipped stage health booster takes an enemy from its own maximum to the row's health: the stacks
// are health points, so one stack must add one point, not a share of the maximum.
TEST(EnemyStageHealthContentTests, ABossOfAStageRowHasTheRowsHealth) {
    units_test::UnitsTestContext context;
    units_test::ContentFiles::LoadDefinitions(
        context.Definitions(),
        {"Configs/Weapons", "Configs/EnemyWeapons", "Configs/Skills", "Configs/Boosters", "Configs/Battle"});
    game::EnemyProgressionConfig& table =
        context.Definitions().Add<game::EnemyProgressionConfig>("StageBoss");
    // Must equal the name the boss is spawned with below, since the row is looked up by it.
    table.Enemy = "Enemy_Boss";
    table.Data.resize(5);
    const std::vector<float> rows{600, 672, 753, 843, 944};
    for (std::size_t wave = 0; wave < rows.size(); ++wave) table.Data[wave].Hp = rows[wave];
    game::EnemiesEffectsContainer container({}, context.Definitions(), context.Locks());

    // Wave 0 needs no extra health, as 600 is already the boss's maximum. Wave 4 needs 944 - 600 =
    // 344 stacks, so it is the case that would expose a booster working by percentage.
    for (int wave : {0, 4}) {
        game::EnemyCharacteristics characteristics;
        characteristics.maxHealth = 600;
        game::Enemy& boss =
            context.SpawnEnemy("Enemy_Boss", characteristics, game::Faction::Enemy, game::EnemyTag::Boss);
        for (const game::BoosterEffectInfo& info :
             container.GetEnemyProgressionBoosters(boss, container.GetEnemyBoosterData(boss, wave))) {
            // The row's other effects are skipped, so the maximum shows the health booster alone.
            if (info.Booster == context.Definitions().Get<game::IdleParamsConfig>().HpEnemy.Get())
                boss.AddEffect(info.Booster, info.StackCount, info.EquipType);
        }
        EXPECT_FLOAT_EQ(boss.Parameters().MaxHealth(), rows[static_cast<std::size_t>(wave)])
            << "wave " << wave;
    }
}

}  // namespace
