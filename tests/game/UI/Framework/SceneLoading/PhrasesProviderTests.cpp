/*
 * Checks how loading phrases are found, shuffled and timed, and how bad loader settings are
 * refused. A fake localization table supplies numbered phrases, and a provider turns a key pattern
 * into a list and deals it out in random rounds. A second provider adds a clock and keeps a phrase
 * until its time has passed, so those tests move a hand-driven frame loop. Random sources get
 * fixed seeds wherever phrases are dealt out.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "game/UI/Framework/SceneLoading/LoaderAnimationConfig.h"
#include "game/UI/Framework/SceneLoading/LoadingPhrasesConfig.h"
#include "game/UI/Framework/SceneLoading/LoadingPhrasesProvider.h"
#include "game/UI/Framework/SceneLoading/PhrasesProvider.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"

namespace phrases_tests {

using Table = std::map<std::string, std::string, std::less<>>;

// Numbers the keys from zero without gaps: a count of 2 gives LoadingPhrase_0 and LoadingPhrase_1.
Table Phrases(int count) {
    Table table;
    for (int n = 0; n < count; ++n)
        table["LoadingPhrase_" + std::to_string(n)] = "phrase " + std::to_string(n);
    return table;
}

// A loop whose real time moves only with the frames the test runs.
engine::FrameLoop ManualLoop() {
    engine::FrameLoopOptions options;
    options.fixedFrameTime = true;
    return engine::FrameLoop(options);
}

// Collects warnings for as long as it lives. The listener holds this object's address, so the
// destructor has to unsubscribe and the object must not be copied or moved.
struct WarningCounter {
    WarningCounter() {
        id = engine::Log::Subscribe([this](std::string_view message, std::string_view, engine::LogType type) {
            if (type == engine::LogType::Warning) warnings.emplace_back(message);
        });
    }
    ~WarningCounter() { engine::Log::Unsubscribe(id); }
    std::vector<std::string> warnings;
    engine::Log::SubscriptionId id;
};

}  // namespace phrases_tests

using namespace phrases_tests;

TEST(PhrasesProviderTests, KeysStopAtTheFirstGapAndEachRoundShowsEveryPhraseOnce) {
    Table table = Phrases(3);
    // Keys 0, 1 and 2 exist and 3 does not, so the search ends there and this one is never found.
    table["LoadingPhrase_4"] = "after a gap";
    game::test::FakeLocalizationManager localization(table);
    game::PhrasesProvider provider(localization, std::make_unique<game::SubtractiveRandom>(7));
    provider.SetNewPhraseFormat("LoadingPhrase_{0}");
    ASSERT_EQ(provider.PhraseCount(), 3u);
    // Several rounds are played to see that the list is dealt afresh after it runs out.
    for (int round = 0; round < 3; ++round) {
        // A multiset keeps duplicates, so a phrase shown twice in a round cannot pass unnoticed.
        std::multiset<std::string> shown;
        for (int n = 0; n < 3; ++n) shown.insert(provider.GetNextPhrase());
        EXPECT_EQ(shown, (std::multiset<std::string>{"phrase 0", "phrase 1", "phrase 2"}))
            << "round " << round;
    }
}

TEST(PhrasesProviderTests, APatternWithoutItsFirstPhraseGivesNoPhraseAndOneWarning) {
    game::test::FakeLocalizationManager localization(Table{{"LoadingPhrase_1", "one"}});
    // Subscribed before the provider exists, so a warning from any step of its setup is caught.
    WarningCounter counter;
    game::PhrasesProvider provider(localization, std::make_unique<game::SubtractiveRandom>(1));
    provider.SetNewPhraseFormat("LoadingPhrase_{0}");
    EXPECT_EQ(provider.GetNextPhrase(), "");
    // Asking again still gives an empty text but must not add a second warning.
    EXPECT_EQ(provider.GetNextPhrase(), "");
    ASSERT_EQ(counter.warnings.size(), 1u);
    EXPECT_NE(counter.warnings[0].find("LoadingPhrase_0"), std::string::npos);
}

TEST(PhrasesProviderTests, LoadingPhrasesStartWithPhraseZeroAndChangeOnlyAfterStrictlyMoreThanTheirTime) {
    game::test::FakeLocalizationManager localization(Phrases(3));
    engine::FrameLoop loop = ManualLoop();
    // However long the game ran before the first screen asked.
    loop.RunFrame(5);
    game::LoadingPhrasesConfig config;
    config.TimeBetweenPhrases = 1;
    game::LoadingPhrasesProvider provider(localization, config, loop,
                                          std::make_unique<game::SubtractiveRandom>(3));
    // Timing starts with this first request, not with the loop, so the five seconds already run do
    // not count.
    EXPECT_EQ(provider.GetNextPhrase(), "phrase 0");
    loop.RunFrame(1);  // exactly the time: no change yet
    EXPECT_EQ(provider.GetNextPhrase(), "phrase 0");
    std::set<std::string> changes;
    for (int change = 0; change < 3; ++change) {
        // The first time round 2.5 seconds have passed since phrase 0 appeared, later 0.5 + 1.5 =
        // 2. Both exceed the limit of 1, so each pass brings exactly one change.
        loop.RunFrame(1.5);
        const std::string phrase = provider.GetNextPhrase();
        changes.insert(phrase);
        // Frames within the time keep the phrase.
        loop.RunFrame(0.5);
        EXPECT_EQ(provider.GetNextPhrase(), phrase);
    }
    // Three changes take the three phrases of one round.
    EXPECT_EQ(changes, (std::set<std::string>{"phrase 0", "phrase 1", "phrase 2"}));
}

TEST(PhrasesProviderTests, AnUnchangedPhraseIsNotLookedUpAgain) {
    game::test::FakeLocalizationManager localization(Phrases(2));
    engine::FrameLoop loop = ManualLoop();
    game::LoadingPhrasesConfig config;
    game::LoadingPhrasesProvider provider(localization, config, loop,
                                          std::make_unique<game::SubtractiveRandom>(3));
    // Taken after construction, so whatever the provider looked up while being built is left out.
    const std::size_t before = localization.Asked().size();
    for (int frame = 0; frame < 10; ++frame) {
        loop.RunFrame(0.05);
        (void)provider.GetNextPhrase();
    }
    // Ten frames of 0.05 make half a second. The first request looks the phrase up and the other
    // nine reuse the text.
    EXPECT_EQ(localization.Asked().size(), before + 1);
}

TEST(PhrasesProviderTests, ANegativeTimeBetweenPhrasesIsRefusedNamingTheRecord) {
    game::test::FakeLocalizationManager localization(Phrases(1));
    engine::FrameLoop loop = ManualLoop();
    game::LoadingPhrasesConfig config;
    config.TimeBetweenPhrases = -0.5f;
    try {
        // The check sits in the constructor, so a bad record is refused before any phrase is asked
        // for.
        game::LoadingPhrasesProvider provider(localization, config, loop);
        FAIL() << "a negative time was taken";
    } catch (const engine::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("UI.SceneLoading.LoadingPhrasesConfig.TimeBetweenPhrases"),
                  std::string::npos);
    }
}

TEST(LoaderAnimationConfigTests, ABadStepIsRefusedNamingItsRow) {
    struct Case {
        float time;
        float progress;
        const char* message;  // empty: accepted
    };
    // The limits themselves are allowed: time 0, progress 0 and progress 1 pass, while 1.01 does
    // not.
    const Case cases[] = {
        {0, 0, ""},
        {2, 1, ""},
        {-0.1f, 0.5f, "loaderSettings[1].Time must not be negative"},
        {0.5f, 1.01f, "loaderSettings[1].Progress must lie between 0 and 1"},
        {0.5f, -0.2f, "loaderSettings[1].Progress must lie between 0 and 1"},
    };
    for (const Case& c : cases) {
        game::LoaderAnimationConfig config;
        // The tested row comes second, so a message with index 1 proves that the row is counted
        // from zero and not simply fixed. The accepted row {0, 0} also shows that time and
        // progress may fall from one row to the next.
        config.loaderSettings = {{0.1f, 0.2f}, {c.time, c.progress}};
        if (std::string(c.message).empty()) {
            EXPECT_NO_THROW(config.Validate());
            continue;
        }
        try {
            config.Validate();
            ADD_FAILURE() << "accepted " << c.time << " / " << c.progress;
        } catch (const engine::ArgumentException& e) {
            EXPECT_NE(
                std::string(e.what()).find(std::string("UI.SceneLoading.LoaderAnimationConfig.") + c.message),
                std::string::npos)
                << e.what();
        }
    }
}
