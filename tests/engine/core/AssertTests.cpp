/*
 * Exercises ENGINE_ASSERT in both build modes: a development build reports a failed condition to
 * the log and to the installed handler, while a release build evaluates neither argument. The
 * fixture collects log entries of type Assert, and Record collects the failures handed to the
 * handler, so a test can compare the two. Record is a plain function and writes to globals that
 * outlive a test, so the fixture's constructor empties them.
 */
#include "engine/core/Assert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/DeathTestStyle.h"

#if ENGINE_DEVELOPMENT_BUILD

namespace {

std::vector<engine::AssertFailure> g_failures;
std::vector<std::string> g_messages;

// The message also gets a string of its own, so a test can read it after the asserting statement
// and its temporaries have ended.
void Record(const engine::AssertFailure& failure) {
    g_failures.push_back(failure);
    g_messages.emplace_back(failure.message);
}

// The first call returns 1 and a second would return 2, so a condition evaluated twice shows up in
// the counter.
int Checked(int& evaluations) {
    ++evaluations;
    return evaluations;
}

}  // namespace

class AssertTests : public testing::Test {
protected:
    AssertTests() {
        g_failures.clear();
        g_messages.clear();
        engine::Log::SetConsoleEnabled(false);
        // The callback captures this, so the destructor has to unsubscribe before the two vectors
        // it fills are destroyed.
        _subscription = engine::Log::Subscribe(
            [this](std::string_view message, std::string_view stack, engine::LogType type) {
                if (type == engine::LogType::Assert) {
                    logged.emplace_back(message);
                    stacks.emplace_back(stack);
                }
            });
    }
    ~AssertTests() override {
        engine::Log::Unsubscribe(_subscription);
        engine::Log::SetConsoleEnabled(true);
    }

    std::vector<std::string> logged;
    std::vector<std::string> stacks;

private:
    engine::Log::SubscriptionId _subscription = 0;
};

TEST_F(AssertTests, AFailedAssertLogsWhereAndWhyThenCallsTheHandler) {
    const engine::ScopedAssertHandler handler(&Record);
    // This is the number of the next line, so the assert must stay directly below.
    const int line = __LINE__ + 1;
    ENGINE_ASSERT(1 + 1 == 3, std::string("arithmetic ") + "is off");
    // The fatal form ends the test here, because indexing an empty vector below would be
    // undefined.
    ASSERT_EQ(g_failures.size(), 1u);
    EXPECT_EQ(g_messages[0], "arithmetic is off");
    EXPECT_EQ(g_failures[0].condition, "1 + 1 == 3");
    EXPECT_EQ(g_failures[0].line, line);
    EXPECT_NE(g_failures[0].file.find("AssertTests.cpp"), std::string_view::npos);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("AssertTests.cpp:" + std::to_string(line) + ": arithmetic is off (1 + 1 == 3)"),
              std::string::npos)
        << logged[0];
    EXPECT_FALSE(stacks[0].empty());
}

TEST_F(AssertTests, AHoldingConditionIsEvaluatedOnceAndReportsNothing) {
    const engine::ScopedAssertHandler handler(&Record);
    int evaluations = 0;
    ENGINE_ASSERT(Checked(evaluations) == 1, "evaluated once");
    EXPECT_EQ(evaluations, 1);
    EXPECT_TRUE(g_failures.empty());
    EXPECT_TRUE(logged.empty());
}

TEST_F(AssertTests, AScopedHandlerPutsThePreviousOneBack) {
    const engine::ScopedAssertHandler outer(&Record);
    {
        // The inner handler swallows its failure, so g_failures stays empty until the block ends
        // and Record is back in place.
        const engine::ScopedAssertHandler inner([](const engine::AssertFailure&) {});
        ENGINE_ASSERT(false, "inner");
    }
    EXPECT_TRUE(g_failures.empty());
    ENGINE_ASSERT(false, "outer");
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], "outer");
}

TEST(AssertDeathTest, TheDefaultHandlerAbortsNamingFileLineAndMessage) {
    testing_support::UseFreshProcessDeathTests();
    engine::Log::SetConsoleEnabled(false);
    // The pattern is matched against what the dying process writes to stderr; the backslashes keep
    // the dot and the parentheses literal.
    EXPECT_DEATH(ENGINE_ASSERT(2 < 1, "two is not less than one"),
                 "AssertTests\\.cpp:[0-9]+: assertion failed: two is not less than one \\(2 < 1\\)");
    engine::Log::SetConsoleEnabled(true);
}

#else

TEST(AssertTests, AReleaseBuildEvaluatesNeitherArgument) {
    int evaluations = 0;
    // Both arguments have a side effect, so evaluating either one would leave the counter above 0.
    ENGINE_ASSERT(++evaluations == 5, std::to_string(++evaluations));
    EXPECT_EQ(evaluations, 0);
}

#endif
