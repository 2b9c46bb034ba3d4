/*
 * Fills a run record and an experience controller by hand, publishes the end of the run and
 * compares the resulting log line with its full expected text, so a change in field order, number
 * format or table layout fails the test. The line is caught through a log subscription that keeps
 * the messages starting with the record's prefix.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/messaging/MessageBroker.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"
#include "game/Battle/RunRecord/RunRecordLog.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

using namespace game;

TEST(RunRecordLogTests, TheRunsEndWritesOneLineWithTheRecordsTables) {
    units_test::UnitsTestContext units;
    engine::MessageBroker<EnemyKilledEvent> killed;
    engine::MessageBroker<AdWatchEvent> adWatch;
    engine::MessageBroker<AdFailEvent> adFail;
    engine::MessageBroker<RunEndedEvent> ended;
    BattleRunData run(killed, adWatch, adFail, units.Definitions(), units.World().Loop());
    const auto& coins = units.Definitions().Add<CoinsResource>("Coins_Res");
    run.StartWaveNumber = 1;
    run.PassedWavesCount = 3;
    run.numbersKilledEnemy = 17;
    run.BattleResourceData.CollectedResources.emplace_back(&coins, 12.5f);
    // A float cannot hold 0.1 exactly; the expected text wants the short form 0.1, not the longer
    // digits of the float widened to double.
    run.DamageDealtByEquippedItem.emplace_back(EquipType::MainWeapon, 0.1f);
    run.SkillUsageCumulative.emplace_back(EquipType::Gadget1, 2);
    // Drops' experience reaches the run's levels through the player's modifier; rewards' directly.
    engine::MessageBroker<ExperienceCountChanged> experienceChanged;
    IdleExperienceController experience(experienceChanged);
    experience.AddExp(8, units.SpawnPlayer().Parameters());
    experience.AddExpDirectly(4.25f, false);
    // Spending must not lower the reported figure: 8 + 4.25 makes 12.25 earned, 2.25 remains after
    // spending 10, and the line still says 12.25.
    ASSERT_TRUE(experience.TrySpend(10));
    RunRecordLog log(run, experience, ended);
    log.Initialize();
    std::vector<std::string> lines;
    const auto id = engine::Log::Subscribe([&](std::string_view message, std::string_view, engine::LogType) {
        // Other code may log too, so lines without the prefix are not counted.
        if (message.starts_with(RunRecordLog::Prefix)) lines.emplace_back(message);
    });
    ended.Publish(RunEndedEvent{RunEndType::Win});
    // The callback writes to a local vector, so it is removed before that vector goes away.
    engine::Log::Unsubscribe(id);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(
        lines[0],
        "RunRecord {\"End\":\"Win\",\"StartWave\":1,\"PassedWaves\":3,\"Kills\":17,\"Revives\":0,\"Stars\":0,"
        "\"AdsWatched\":0,\"TotalTicks\":0,\"PlayTime\":0,\"DamageDealt\":0,\"Experience\":12.25,"
        "\"CollectedResources\":"
        "{\"Coins_Res\":12.5},\"DamageByItem\":{\"MainWeapon\":0.1},\"DamageByPet\":{},\"SkillUses\":"
        "{\"Gadget1\":2}}");
}
