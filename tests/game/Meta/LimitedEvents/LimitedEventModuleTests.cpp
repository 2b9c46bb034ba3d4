#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "game/Data/Locks/EventLocks.h"
#include "game/Meta/LimitedEvents/LimitedEventModule.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

// The game's root: the limited events open at the configured wave, and the event lock reaches the
// events' module through the locks' own interface.
TEST(LimitedEventModuleTests, TheEventsOpenAtTheirWaveAndTheEventLockStaysClosedWithNoEventCurrent) {
    root_test_support::MetaRootContext context;
    auto& events = context.Root().Resolve<game::LimitedEventModule>();
    std::int32_t wave = 0;
    EXPECT_FALSE(events.IsUnlocked(wave));
    EXPECT_EQ(wave, 15);
    context.Root().Resolve<game::LevelPassStatisticModule>().OnWaveStart(game::LevelMode::Main, 14);
    EXPECT_TRUE(events.IsUnlocked());

    auto& locks = context.Root().Resolve<game::ILocksResolver>();
    const auto during = std::make_shared<game::DuringLimitedEventLock>();
    EXPECT_FALSE(locks.IsUnlocked(during.get()));
}
