/*
 * Checks that the last save time is the clock's time at the update, stored as quoted JSON text in
 * the preferences, and MinValue before any update.
 */
#include <gtest/gtest.h>

#include "game/Core/App/SaveLoad/LastSaveTimeProvider.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"

using namespace meta_test_support;

TEST(LastSaveTimeProviderTests, TheLastServerSaveTimeIsTheGameTimeStoredUnderItsKey) {
    FakePreferencesProvider preferences;
    FakeTimeProvider clock(engine::DateTime(2024, 5, 6, 10, 20, 30, engine::DateTimeKind::Utc));
    game::LastSaveTimeProvider lastSave(preferences, clock);
    EXPECT_EQ(lastSave.GetLastSaveTime(), engine::DateTime::MinValue);
    lastSave.UpdateLastSaveTime();
    EXPECT_EQ(preferences.Values.at("LastServerSaveTime"), R"("2024-05-06T10:20:30Z")");
    // One hour passes on the clock, yet the answer stays 10:20:30 until the next update.
    clock.Now = clock.Now.AddTicks(engine::TimeSpan::TicksPerHour);
    EXPECT_EQ(lastSave.GetLastSaveTime(),
              engine::DateTime(2024, 5, 6, 10, 20, 30, engine::DateTimeKind::Utc));
}
