/*
 * Checks the point labels under the bar, each a share of the total rounded to a whole number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/Meta/Tasks/UI/DailyWeeklyQuestsWindow.h"

namespace {

TEST(DailyWeeklyQuestsWindowTests, TheBarsLabelsRoundHalvesToEvenInSinglePrecision) {
    struct Case {
        std::int32_t total;
        std::int32_t first;
        std::int32_t second;
    };
    // 15 * 0.3f is 4.5 in single precision and goes to the even 4; 25 * 0.7f is 17.5 and goes to
    // 18. In double precision that last product stays just below 17.5 and would give 17.
    for (const Case& c : std::vector<Case>{{10, 3, 7}, {15, 4, 10}, {100, 30, 70}, {0, 0, 0}, {25, 8, 18}}) {
        EXPECT_EQ(game::DailyWeeklyQuestsWindow::PointLabel(c.total, 0.3f), c.first) << c.total;
        EXPECT_EQ(game::DailyWeeklyQuestsWindow::PointLabel(c.total, 0.7f), c.second) << c.total;
    }
}

}  // namespace
