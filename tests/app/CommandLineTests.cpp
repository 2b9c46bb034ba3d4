#include <gtest/gtest.h>

#include "app/game/CommandLine.h"
#include "engine/core/Exceptions.h"

using app::ParseCommandLine;

TEST(CommandLineTests, ParsesEveryOption) {
    auto line = ParseCommandLine({"--headless", "--data", "/d", "--content", "/c", "--frames", "30",
                                  "--script", "s.txt", "--server", "host:1", "--screenshot", "shot.png"});
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(line.dataFolder->string(), "/d");
    EXPECT_EQ(line.contentFolder->string(), "/c");
    EXPECT_EQ(*line.frames, 30);
    EXPECT_EQ(line.script->string(), "s.txt");
    EXPECT_EQ(*line.server, "host:1");
    EXPECT_EQ(line.screenshot->string(), "shot.png");
    EXPECT_DOUBLE_EQ(*ParseCommandLine({"--seconds", "2.5"}).seconds, 2.5);
}

TEST(CommandLineTests, BadInputNamesTheOption) {
    struct Case {
        std::vector<std::string> args;
        std::string needle;
    };
    for (const Case& c : std::vector<Case>{{{"--frames"}, "--frames needs a value"},
                                           {{"--frames", "-1"}, "--frames"},
                                           {{"--frames", "12x"}, "12x"},
                                           {{"--seconds", "nan"}, "--seconds"},
                                           {{"--bogus"}, "Unknown option --bogus"}}) {
        try {
            ParseCommandLine(c.args);
            ADD_FAILURE() << "no error for " << c.needle;
        } catch (const engine::ArgumentException& e) {
            EXPECT_NE(std::string(e.what()).find(c.needle), std::string::npos) << e.what();
        }
    }
}
