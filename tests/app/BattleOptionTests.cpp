/*
 * Checks how ParseCommandLine reads --battle MODE:WAVE: accepted values, refused ones with their
 * error text, and the help entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game/CommandLine.h"
#include "engine/core/Exceptions.h"

using app::ParseCommandLine;

TEST(BattleOptionTests, TakesAModeByNameAndAGlobalWave) {
    const auto line = ParseCommandLine({"--battle", "BossRush:12"});
    ASSERT_TRUE(line.battle.has_value());
    EXPECT_EQ(line.battle->mode, game::LevelMode::BossRush);
    EXPECT_EQ(line.battle->wave, 12);
    // Covers the equals form and the lowest wave, 0, which must count as a value and not as an
    // absent option.
    const auto main = ParseCommandLine({"--battle=Main:0"});
    EXPECT_EQ(main.battle->mode, game::LevelMode::Main);
    EXPECT_EQ(main.battle->wave, 0);
    EXPECT_FALSE(ParseCommandLine({"--headless"}).battle.has_value());
}

TEST(BattleOptionTests, RefusesWhatIsNotAPlayableModeAndAWave) {
    // Each value breaks one rule: a missing half, a wrong case ("main"), a number for a name, a
    // negative, fractional or extra part, an unknown mode. "None" is refused although it is well
    // formed, and 99999999999 exceeds a 32-bit integer.
    for (const std::string& value :
         std::vector<std::string>{"Main", "Main:", ":3", "main:0", "None:0", "1:0", "Main:-1", "Main:1.5",
                                  "Main:0:1", "Main:x", "Main:99999999999", "Nowhere:2"}) {
        try {
            ParseCommandLine({"--battle", value});
            // Reached only when nothing was thrown; the failure is not fatal, so the remaining
            // values still run.
            ADD_FAILURE() << "no error for " << value;
        } catch (const engine::ArgumentException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("--battle needs MODE:WAVE"), std::string::npos) << message;
            EXPECT_NE(message.find("'" + value + "'"), std::string::npos) << message;
            EXPECT_NE(message.find("BossRush"), std::string::npos) << message;
            // The message lists the playable modes, and the comma pins None as a list entry that
            // must be missing.
            EXPECT_EQ(message.find("None,"), std::string::npos) << message;
        }
    }
}

TEST(BattleOptionTests, TheHelpTextExplainsIt) {
    const std::string usage = app::Usage();
    EXPECT_NE(usage.find("--battle MODE:WAVE"), std::string::npos);
    EXPECT_NE(usage.find("global wave index WAVE"), std::string::npos);
}
