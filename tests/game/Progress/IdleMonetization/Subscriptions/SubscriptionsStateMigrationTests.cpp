/*
 * Turns saved subscription records of an older layout into IdleSubscriptionsModuleState and checks
 * the result. One path writes the old text as a save file and reads it back through
 * DefaultStateProvider, so the migrator, the serializer and the handling of damaged files take
 * part. The other calls Execute on the text directly and deserializes what comes back. The fake
 * clock stands at 10:00 UTC on 8 May 2024, which makes that date "today" in the expected claim
 * dates. The last test builds a state in code and hands it to the pinned-record check.
 */
#include "game/Progress/IdleMonetization/Subscriptions/Module/SubscriptionsStateMigration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <filesystem>
#include "engine/core/DateTime.h"
#include "game/Core/App/Meta/Migrations/StatesMigrator.h"
#include "game/Core/App/Meta/States/DefaultStateProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Module/IdleSubscriptionsModuleState.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Core/App/Meta/Support/MetaTestContext.h"
#include "tests/game/Core/App/Meta/Support/PinnedRecordsTest.h"
#include "tests/game/Utils/Support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

using engine::DateTime;

class SubscriptionsStateMigrationTests : public ::testing::Test {
protected:
    // Migrated as the loader does, from a record file written by an earlier version.
    IdleSubscriptionsModuleState Load(const std::string& oldText) {
        // The file has to be in place before the provider is asked for its state. The result is
        // returned by value because the provider ends with this call.
        meta.WriteSaveText(IdleSubscriptionsModuleState::TypeName, oldText);
        DefaultStateProvider<IdleSubscriptionsModuleState> provider(migrator, meta.Serializer(),
                                                                    meta.Saves());
        return provider.State();
    }

    // Declared first, so it is built before the members below and outlives them. The order of the
    // rest matters too: the migration takes the serializer and the clock, and the migrator keeps
    // the migration's address.
    test::LogCapture log;
    meta_test_support::MetaTestContext meta{{std::string(IdleSubscriptionsModuleState::TypeName)}};
    meta_test_support::FakeTimeProvider clock{DateTime(2024, 5, 8, 10, 0, 0, engine::DateTimeKind::Utc)};
    SubscriptionsStateMigration migration{meta.Serializer(), clock};
    StatesMigrator migrator{{&migration}, meta.Serializer()};
    // Midnight of the clock's day: claim dates are compared as whole days, without the 10:00.
    const DateTime Today{2024, 5, 8, 0, 0, 0, engine::DateTimeKind::Utc};
};

TEST_F(SubscriptionsStateMigrationTests, TheKeptVersionZeroRecordBecomesOneEntryPerType) {
    const IdleSubscriptionsModuleState state = Load(meta_test_support::PinnedRecordText(
        "IdleMonetization.Subscriptions.IdleSubscriptionsModuleState.v0"));
    EXPECT_TRUE(state.DailyBonusCollected);
    EXPECT_TRUE(state.ShownSubscriptionsPopUpToday.contains(SubscriptionType::SpeedyPass))
        << "the speedy pass pop-up was already shown after a battle today";
    // The week pass and the permanent pass share the SpeedyPass key, and two no-ads entries share
    // NoAds, so two keys remain. The unknown id adds no key but logs an error.
    ASSERT_EQ(state.Subscriptions.size(), 2u) << "the unknown id is dropped";
    const IdleSubscriptionData& speedy = state.Subscriptions.at(SubscriptionType::SpeedyPass);
    EXPECT_TRUE(speedy.IsPermanent()) << "the week pass and the permanent one merge into the permanent";
    EXPECT_EQ(speedy.LastClaimDate, Today);
    const IdleSubscriptionData& noAds = state.Subscriptions.at(SubscriptionType::NoAds);
    EXPECT_EQ(noAds.DueTo, DateTime(2024, 6, 1, 0, 0, 0, engine::DateTimeKind::Utc))
        << "the later of the two";
    EXPECT_EQ(noAds.UnclaimedRewardsCount, 1) << "the first no-ads entry had not collected its reward";
    // Exactly one error: dropping the unknown id is reported once, and nothing else in the
    // migration logs one.
    ASSERT_EQ(log.Count(engine::LogType::Error), 1);
    bool named = false;
    for (const auto& entry : log.Entries())
        named = named || entry.message == "Failed to parse subscription type by id: VipPass.";
    EXPECT_TRUE(named);
}

TEST_F(SubscriptionsStateMigrationTests, ATimedPassAfterAPermanentOneLeavesItPermanent) {
    struct Case {
        const char* text;
        const char* why;
    };
    // A due date of 0001-01-01 marks a permanent pass, so it can't be merged by taking the later
    // date: 2024-05-11 would win and the permanent pass would end on that day.
    const Case cases[] = {
        {R"({"Subscriptions":{"SpeedyPassForever":{"DailyRewardCollected":true,"DueTo":"0001-01-01T00:00:00"},)"
         R"("SpeedyPassWeek":{"DailyRewardCollected":false,"DueTo":"2024-05-11T00:00:00Z"}}})",
         "permanent first"},
        {R"({"Subscriptions":{"SpeedyPassAlpha":null,"SpeedyPassForever":{"DailyRewardCollected":true,)"
         R"("DueTo":"0001-01-01T00:00:00"},"":{"DailyRewardCollected":false,"DueTo":"2024-05-11T00:00:00Z"}}})",
         "empty ids and missing data are skipped"},
    };
    for (const Case& c : cases) {
        IdleSubscriptionsModuleState state;
        state = meta.Serializer().Deserialize<IdleSubscriptionsModuleState>(migration.Execute(c.text));
        ASSERT_EQ(state.Subscriptions.size(), 1u) << c.why;
        EXPECT_TRUE(state.Subscriptions.at(SubscriptionType::SpeedyPass).IsPermanent()) << c.why;
        // The timed pass has DailyRewardCollected false, yet adds no unclaimed reward, since the
        // permanent entry merged before it had collected its own.
        EXPECT_EQ(state.Subscriptions.at(SubscriptionType::SpeedyPass).UnclaimedRewardsCount, 0) << c.why;
    }
}

TEST_F(SubscriptionsStateMigrationTests, AnUnreadableOldRecordIsSetAsideAndAFreshOneUsed) {
    // DueTo is a number where a date text belongs, so reading the record fails.
    const IdleSubscriptionsModuleState state = Load(R"({"Subscriptions":{"SpeedyPassWeek":{"DueTo":17}}})");
    EXPECT_TRUE(state.Subscriptions.empty());
    bool named = false;
    for (const auto& entry : log.Entries()) {
        named = named || (entry.type == engine::LogType::Warning &&
                          entry.message.find(std::string(IdleSubscriptionsModuleState::TypeName)) !=
                              std::string::npos);
    }
    EXPECT_TRUE(named) << "a warning names the record that was set aside";
    bool kept = false;
    // The exact file name is left open; a name containing ".damaged" in the save folder is enough.
    for (const auto& file : std::filesystem::directory_iterator(meta.SaveDir()))
        kept = kept || file.path().filename().string().find(".damaged") != std::string::npos;
    EXPECT_TRUE(kept) << "the unreadable file is kept aside";
}

class PinnedSubscriptionRecordsTests : public meta_test_support::PinnedRecordsTest {};

TEST_F(PinnedSubscriptionRecordsTests, TheSubscriptionsByType) {
    IdleSubscriptionsModuleState state;
    state.DailyBonusCollected = true;
    IdleSubscriptionData speedy;
    // The minimum date makes this entry permanent, while the no-ads entry below has a real due
    // date and leaves its unclaimed count at the default, so both forms are in the record.
    speedy.DueTo = DateTime::MinValue;
    speedy.LastClaimDate = DateTime(2024, 5, 8, 0, 0, 0, engine::DateTimeKind::Utc);
    speedy.UnclaimedRewardsCount = 1;
    state.Subscriptions[SubscriptionType::SpeedyPass] = speedy;
    IdleSubscriptionData noAds;
    noAds.DueTo = DateTime(2024, 5, 15, 10, 0, 0, engine::DateTimeKind::Utc);
    noAds.LastClaimDate = DateTime(2024, 5, 8, 0, 0, 0, engine::DateTimeKind::Utc);
    state.Subscriptions[SubscriptionType::NoAds] = noAds;
    // This type has no entry in Subscriptions: the shown pop-ups are kept independently of the
    // subscriptions held.
    state.ShownSubscriptionsPopUpToday.insert(SubscriptionType::Resources_CPU);
    ExpectPinned(state);
}

}  // namespace
}  // namespace game
