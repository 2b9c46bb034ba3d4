/*
 * Pins the general command line behaviour through ParseCommandLine, Usage and VersionLine. Valid
 * input is checked field by field on the returned line, and bad input by a piece of the
 * ArgumentException's message. The texts are matched by fragments, so their wording may change
 * around the parts that users or scripts rely on.
 */
#include <gtest/gtest.h>

#include "app/game/CommandLine.h"
#include "app/game/Product.h"
#include "engine/core/Exceptions.h"

using app::ParseCommandLine;

TEST(CommandLineTests, ParsesEveryOption) {
    // One call mixes flags with options that take a value, so an option that consumed too many or
    // too few arguments would upset those after it. --screenshot and --screenshots share a prefix
    // but must fill separate fields.
    auto line = ParseCommandLine({"--headless", "--data", "/d", "--content", "/c", "--frames", "30",
                                  "--script", "s.txt", "--screenshot", "out.png", "--size", "144x256",
                                  "--scene", "Boot", "--screenshots", "shots", "--verbose", "--version"});
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(line.dataFolder->string(), "/d");
    EXPECT_EQ(line.contentFolder->string(), "/c");
    EXPECT_EQ(*line.frames, 30);
    EXPECT_EQ(line.script->string(), "s.txt");
    EXPECT_EQ(line.screenshot->string(), "out.png");
    EXPECT_EQ(*line.size, std::make_pair(144, 256));
    EXPECT_EQ(*line.scene, "Boot");
    EXPECT_EQ(line.screenshotFolder->string(), "shots");
    EXPECT_TRUE(line.verbose);
    // An empty argument list is valid and leaves the flag off.
    EXPECT_FALSE(ParseCommandLine({}).verbose);
    EXPECT_TRUE(line.version);
    EXPECT_FALSE(line.help);
    EXPECT_DOUBLE_EQ(*ParseCommandLine({"--seconds", "2.5"}).seconds, 2.5);
    EXPECT_TRUE(ParseCommandLine({"-h"}).help);
    // The seed is larger than 4294967295, so a parser that narrowed it to 32 bits would fail here.
    EXPECT_EQ(*ParseCommandLine({"--seed", "18446744073709"}).seed, 18446744073709u);
    EXPECT_FALSE(ParseCommandLine({}).seed.has_value());
}

TEST(CommandLineTests, TakesAValueAfterAnEqualsSignAsWell) {
    // Only the first equals sign separates name from value: "--data=/d=x" gives the folder "/d=x".
    auto line = ParseCommandLine({"--data=/d=x", "--frames=7", "--seconds=1"});
    EXPECT_EQ(line.dataFolder->string(), "/d=x");
    EXPECT_EQ(*line.frames, 7);
    EXPECT_DOUBLE_EQ(*line.seconds, 1.0);
}

TEST(CommandLineTests, BadInputNamesTheOption) {
    struct Case {
        // The arguments of one call, and below them a fragment its error message must contain.
        std::vector<std::string> args;
        std::string needle;
    };
    // Numbers must be used up whole, so "12x" fails instead of giving 12, and "nan" is refused
    // although floating-point parsers commonly accept it. An empty value is an error in both
    // spellings. For --size, "0x5" has a zero side and 20000 lies above the limit of 16384. An
    // unknown option is reported by its name, without "=1".
    for (const Case& c : std::vector<Case>{{{"--frames"}, "--frames needs a value"},
                                           {{"--frames", "-1"}, "--frames"},
                                           {{"--frames", "12x"}, "12x"},
                                           {{"--seconds", "nan"}, "--seconds"},
                                           {{"--data", ""}, "--data needs a value, got an empty one"},
                                           {{"--data="}, "--data needs a value, got an empty one"},
                                           {{"--headless=yes"}, "--headless takes no value"},
                                           {{"--bogus"}, "Unknown option --bogus"},
                                           {{"--bogus=1"}, "Unknown option --bogus"},
                                           {{"stray"}, "Unexpected argument 'stray'"},
                                           {{"--server", "host"}, "--server needs HOST:PORT, got 'host'"},
                                           {{"--size", "0x5"}, "--size needs a size WxH"},
                                           {{"--size", "640"}, "'640'"},
                                           {{"--size", "20000x10"}, "1 to 16384"},
                                           {{"--size", "64x64x1"}, "'64x64x1'"},
                                           {{"--scene="}, "--scene needs a value"},
                                           {{"--seed", "-3"}, "--seed needs a whole number"},
                                           {{"--seed", "x"}, "--seed"}}) {
        try {
            ParseCommandLine(c.args);
            // A case that parses without an error is recorded here, and the loop goes on to the
            // next one.
            ADD_FAILURE() << "no error for " << c.needle;
        } catch (const engine::ArgumentException& e) {
            // Printing the whole message on a mismatch shows what was said in place of the
            // expected fragment.
            EXPECT_NE(std::string(e.what()).find(c.needle), std::string::npos) << e.what();
        }
    }
}

TEST(CommandLineTests, TheHelpTextListsEveryOptionAndTheExitStatuses) {
    const std::string usage = app::Usage();
    // Options are matched together with their value placeholder, so renaming a placeholder in the
    // help text also fails. The last entry includes the leading spaces of its row in the exit
    // status table.
    for (const char* expected :
         {"--headless", "--data DIR", "--content DIR", "--frames N", "--seconds S", "--script FILE",
          "--server HOST:PORT", "--screenshot FILE", "--screenshots DIR", "--size WxH", "--scene NAME",
          "--seed N", "--verbose", "--version", "--help", "LogFile", "Exit status",
          "  2  a wrong command line"}) {
        EXPECT_NE(usage.find(expected), std::string::npos) << expected;
    }
    // The folder name comes from Product, so the test follows a renamed product.
    EXPECT_NE(usage.find(std::string(app::Product::Folder())), std::string::npos);
}

TEST(CommandLineTests, TheVersionLineNamesTheProductAndTheKindOfBuild) {
    const std::string version = app::VersionLine();
    // rfind with position 0 can match only at the start, so the result 0 means that the line
    // begins with name, space and version.
    EXPECT_EQ(
        version.rfind(std::string(app::Product::Name()) + " " + std::string(app::Product::Version()), 0), 0u)
        << version;
    // The expected wording follows the kind of build under test, so the same test serves both.
    EXPECT_NE(version.find(app::Product::DevelopmentBuild() ? "development build" : "distribution build"),
              std::string::npos);
}
