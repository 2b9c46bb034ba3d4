/*
 * Checks the battle side of the cheat service on a real player, and the console commands that
 * drive it. A small battle fixture puts the player, the frame loop, the run record and the console
 * variables into a child scope, and the service resolves what it needs from there. Tests then look
 * at the player's health, the run record or the time scale rather than at the service alone. The
 * last test goes the whole way from a scripted console line through a variable or action to the
 * player.
 */
#include "game/Cheats/CheatService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Cheats/CheatsScriptCommand.h"
#include "game/Cheats/CheatsVariables.h"
#include "game/Cheats/Console/DevConsole.h"
#include "game/Cheats/CoreLunarConsoleCheats.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "tests/game/Battle/Units/Support/LoggedProblems.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// A battle player of 200 hit points in a scope with its run record, and the working service of it.
struct CheatServiceBattle {
    // The order of these members matters: the player is spawned in the context, the scope
    // registers the player, and the service is built from the scope. They are destroyed in
    // reverse, so the service goes before what it was built from.
    units_test::UnitsTestContext context;
    game::PlayerCore* player = &context.SpawnPlayer(200);
    std::unique_ptr<engine::Container> scope =
        context.Root().CreateChild([this](engine::ContainerBuilder& b) {
            b.RegisterInstance(static_cast<game::IPlayer&>(*player)).As<game::IPlayer>();
            b.RegisterInstance(context.World().Loop()).As<engine::FrameLoop>();
            // A singleton, so the record that a test resolves from the scope is the same object
            // the service reads and writes.
            b.Register<game::BattleRunData>(engine::Lifespan::Singleton).AsSelf();
            b.Register<game::CheatsVariables>(engine::Lifespan::Singleton).AsSelf();
        });
    game::CheatService service{*scope};

    game::Health& Health() { return *player->Health(); }
};

TEST(CheatServiceTests, SetHealthMovesThePlayerToTheShareOfItsMaximumClampedToTheRange) {
    struct Case {
        float start;
        float percent;
        float expected;
    };
    // The maximum is 200, so 25 percent means 50 and a player at 200 has to lose 150. 150 percent
    // would be 300 and -10 percent would be -20; these are clamped to 200 and 0.
    const Case cases[] = {
        {50, 150, 200},  // heals to full, not beyond
        {200, 25, 50},   // a hit of the difference
        {50, 50, 100},   // a heal of the difference
        {120, -10, 0},   // down to nothing: the player dies
        {100, 50, 100},  // already there: nothing to do
    };
    for (const Case& c : cases) {
        // A new battle for each case, since one of them kills the player and a dead player refuses
        // to be healed.
        CheatServiceBattle battle;
        battle.Health().SetValue(c.start);
        battle.service.SetHealth(c.percent);
        EXPECT_FLOAT_EQ(battle.Health().Value(), c.expected) << c.start << " to " << c.percent << "%";
    }
    // A dead player asked for no health is left alone, without the refused heal's warning.
    CheatServiceBattle battle;
    battle.service.SetHealth(0);
    // Starts listening after the first call has killed the player, so the check covers the
    // warnings of the second call.
    units_test::LoggedProblems problems;
    battle.service.SetHealth(0);
    EXPECT_FLOAT_EQ(battle.Health().Value(), 0);
    EXPECT_TRUE(problems.warnings.empty());
}

TEST(CheatServiceTests, ImmortalityKeepsThePlayerAliveAndIsReadFromTheRunRecord) {
    CheatServiceBattle battle;
    EXPECT_FALSE(battle.service.IsImmortal());
    battle.service.SetImmortal(true);
    EXPECT_TRUE(battle.scope->Resolve<game::BattleRunData>().CheatImmortal);
    EXPECT_TRUE(battle.service.IsImmortal());
    // Without immortality this would be a hit for the full 200. The health stays where it was
    // because the command lowers it through damage, which an immortal player ignores.
    battle.service.SetHealth(0);
    EXPECT_FLOAT_EQ(battle.Health().Value(), 200);
    // Commands this build does not do still fail plainly.
    EXPECT_THROW(battle.service.AddCollectable("CollectableSet_Pirates"), engine::NotImplementedException);
}

TEST(CheatServiceTests, MaxDamagePutsTheConfiguredBoosterOnThePlayerAndTakesItOff) {
    CheatServiceBattle battle;
    // Without the configured booster the command says what is missing and changes nothing.
    EXPECT_THROW(battle.service.EnableMaxDamage(true), engine::InvalidOperationException);
    // The failed command must not leave the switch reading on when no booster reached the player.
    EXPECT_FALSE(battle.service.MaxDamageEnabled());

    // The booster and the configuration pointing to it are declared before the scope that uses
    // them, so they outlive it.
    game::ParamModificatorBoosterData booster;
    booster.parameterType = game::ParamType::Damage;
    booster.modificationType = game::ModificatorType::Pct;
    booster.value = 999;
    game::IdleParamsConfig params;
    params.CheatDamage = &booster;
    // A scope below the battle's adds the missing configuration and still finds the player and the
    // run record in its parent. The fixture's own service was built without it, so the test makes
    // a second one here.
    auto scope =
        battle.scope->CreateChild([&params](engine::ContainerBuilder& b) { b.RegisterInstance(params); });
    game::CheatService service(*scope);
    auto& effects = battle.player->PlayerBoosterEffectsHolder();
    // Confirms that nothing modifies damage yet, so an effect found after the command is the
    // command's own.
    ASSERT_FALSE(effects.HasEffectsThatModify(game::ParamType::Damage));
    service.EnableMaxDamage(true);
    EXPECT_TRUE(effects.HasEffectsThatModify(game::ParamType::Damage));
    EXPECT_TRUE(service.MaxDamageEnabled());
    service.EnableMaxDamage(false);
    EXPECT_FALSE(effects.HasEffectsThatModify(game::ParamType::Damage));
    EXPECT_FALSE(service.MaxDamageEnabled());
}

TEST(CheatServiceTests, ANewServiceOfARunStillImmortalPutsItBackOnThePlayerAFrameLater) {
    CheatServiceBattle battle;
    battle.scope->Resolve<game::BattleRunData>().CheatImmortal = true;
    game::CheatService next{*battle.scope};
    // Building the service does not touch the player at once; the flag is applied from the frame
    // loop, so it is still off until frames run.
    EXPECT_FALSE(battle.Health().CanIgnoreDamage);
    battle.context.World().Frames(2);
    EXPECT_TRUE(battle.Health().CanIgnoreDamage);
    // Disposed before its frame, a service leaves the player as it is.
    battle.Health().CanIgnoreDamage = false;
    game::CheatService disposed{*battle.scope};
    // The earlier service has already put its flag back once and does not do so again, so
    // immortality returning after these frames would mean that the disposed service still ran its
    // postponed step.
    disposed.Dispose();
    battle.context.World().Frames(2);
    EXPECT_FALSE(battle.Health().CanIgnoreDamage);
}

TEST(CheatServiceTests, TheSpeedCommandsMoveTheTimeScaleWithinItsRangeAndShowIt) {
    CheatServiceBattle battle;
    struct Case {
        double start;
        float change;
        float expected;
    };
    // In turn: 0.1 - 0.2 would be negative and stops at 0; 4.5 + 1 would be 5.5 and stops at 5; a
    // change of 0 is a reset, taking 3 back to 1; and 1 + 1 is simply 2.
    const Case cases[] = {{0.1, -0.2f, 0}, {4.5, 1, 5}, {3, 0, 1}, {1, 1, 2}};
    for (const Case& c : cases) {
        engine::Time::SetTimeScale(c.start);
        battle.service.SpeedUpOrSlowDownGame(c.change);
        EXPECT_FLOAT_EQ(static_cast<float>(engine::Time::TimeScale()), c.expected)
            << c.start << " " << c.change;
        EXPECT_FLOAT_EQ(battle.scope->Resolve<game::CheatsVariables>().TimeScale.Value(), c.expected);
    }
    // The time scale is shared through static functions, so it is put back to 1 for the tests that
    // follow.
    engine::Time::SetTimeScale(1);
}

TEST(CheatServiceTests, OutsideABattleTheHealthCommandsFailAndTheStatesReadOff) {
    units_test::UnitsTestContext context;
    game::CheatService service(context.Root());
    EXPECT_FALSE(service.IsImmortal());
    EXPECT_FALSE(service.InfinityRerollEnabled());
    // The states have a sensible answer without a battle, but a health command has no player to
    // act on and must say so.
    EXPECT_THROW(service.SetHealth(0), engine::InvalidOperationException);
}

TEST(CheatServiceTests, AScriptedConsoleLineSetsAVariableOrRunsTheBattleAction) {
    CheatServiceBattle battle;
    game::DevConsole console;
    game::CheatsVariables variables;
    game::CoreLunarConsoleCheats cheats(console, variables, battle.service);
    const std::string zero = "0";
    // A value makes the line set a variable, and a null value makes it run an action. This line
    // just stores 0; the player loses its health when "Set health" runs and reads the stored
    // number.
    game::RunCheatsScriptCommand(console, variables, "Target Health %", &zero);
    EXPECT_FLOAT_EQ(variables.TargetHealth.Value(), 0);
    game::RunCheatsScriptCommand(console, variables, "Set health", nullptr);
    EXPECT_FLOAT_EQ(battle.Health().Value(), 0);

    // Other kinds of variable; a bool change reaches the service through its handler.
    const std::string on = "true";
    game::RunCheatsScriptCommand(console, variables, "Immortality", &on);
    EXPECT_TRUE(battle.scope->Resolve<game::BattleRunData>().CheatImmortal);
    const std::string pet = "catpetconfig";
    game::RunCheatsScriptCommand(console, variables, "Pet Id", &pet);
    // The text was all lower case, so enum names are matched without regard to case.
    EXPECT_EQ(variables.PetId.Value(), game::PetId::CatPetConfig);

    struct Refused {
        const char* name;
        const char* value;
        const char* message;
    };
    const Refused refused[] = {
        {"Wave", "2.5", "The console variable \"Wave\" cannot take \"2.5\""},
        {"Target Health %", "lots", "The console variable \"Target Health %\" cannot take \"lots\""},
        {"Immortality", "yes", "The console variable \"Immortality\" cannot take \"yes\""},
        {"Pet Id", "Unicorn", "The console variable \"Pet Id\" cannot take \"Unicorn\""},
        {"Gravity", "1", "The developer console has no variable \"Gravity\""},
        {"Fly", nullptr, "The developer console has no action \"Fly\" now"},
    };
    for (const Refused& r : refused) {
        const std::string value = r.value ? r.value : "";
        try {
            // The null in the last row has to arrive as a null pointer, because that is what sends
            // "Fly" to the actions instead of the variables.
            game::RunCheatsScriptCommand(console, variables, r.name, r.value ? &value : nullptr);
            ADD_FAILURE() << "no error for " << r.name;
        } catch (const engine::ArgumentException& e) {
            EXPECT_EQ(std::string(e.what()), r.message);
        }
    }
    // The refused "2.5" left the variable at its starting value; it was not cut down to 2.
    EXPECT_EQ(variables.Wave.Value(), 21);
}

}  // namespace
