/*
 * Checks the byte counts, progress fractions and size texts that a loading element reports, alone
 * and combined with running totals, and the kilobyte text helper. Elements are built by value and
 * queried either with an empty argument, where the element's own numbers count, or with a
 * TotalBytesInfo, which takes over as the scale.
 */
#include "game/Services/Bundles/Configuration/LoadingElement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/Services/Bundles/BundleManagerExtensions.h"

namespace {

constexpr std::int64_t MB = 1048576;

// InLoading has to be set here, because an element that is not loading gives an empty status text
// whatever its byte counts are.
game::LoadingElement Loading(std::int64_t bytesToLoad, std::int64_t loadedBytes) {
    game::LoadingElement element;
    element.InLoading = true;
    element.BytesToLoad = bytesToLoad;
    element.LoadedBytes = loadedBytes;
    return element;
}

}  // namespace

TEST(LoadingElementTests, AnElementNotLoadingHasNoTextAndWithoutTotalsNoProgress) {
    const game::LoadingElement element;
    EXPECT_EQ(element.GetStatusText({}), "");
    EXPECT_EQ(element.GetNormalizedProgress({}), 0.0f);
    EXPECT_EQ(element.BytesToLoad, -1);
    EXPECT_EQ(element.Progress, -1.0f);
}

TEST(LoadingElementTests, WithoutTotalsTheElementMeasuresItself) {
    const game::LoadingElement element = Loading(4 * MB, 2 * MB);
    EXPECT_EQ(element.GetNormalizedProgress({}), 0.5f);
    EXPECT_EQ(element.GetStatusText({}), "2.00/4.00 MB");
    EXPECT_EQ(element.GetLoadedSize({}), 2 * MB);
    EXPECT_EQ(element.GetTotalSize({}), 4 * MB);
}

TEST(LoadingElementTests, TotalsCountTheFinishedBundlesAndTheCurrentOne) {
    game::TotalBytesInfo totals(4 * MB);
    totals.PreviouslyLoaded = MB;
    // The finished 1 MB plus this element's 1 MB make 2 of 4 MB, so 0.5. The element's own total
    // of 2 MB is ignored, and the totals alone count just the finished part, 1/4.
    const game::LoadingElement element = Loading(2 * MB, MB);
    EXPECT_EQ(element.GetStatusText(totals), "2.00/4.00 MB");
    EXPECT_EQ(element.GetNormalizedProgress(totals), 0.5f);
    EXPECT_EQ(element.GetLoadedSize(totals), 2 * MB);
    EXPECT_EQ(element.GetTotalSize(totals), 4 * MB);
    EXPECT_EQ(totals.GetProgress(), 0.25f);
}

TEST(LoadingElementTests, AZeroTotalGivesFullProgressAndTotalsCompareByValue) {
    game::TotalBytesInfo zero;
    // With a zero total the element reports 1 and its own 3 of 10 does not matter. The totals
    // divide as floats without a guard: 5/0 is infinite and 0/0 is not a number.
    zero.PreviouslyLoaded = 5;
    EXPECT_EQ(Loading(10, 3).GetNormalizedProgress(zero), 1.0f);
    EXPECT_TRUE(std::isinf(zero.GetProgress()));
    EXPECT_TRUE(std::isnan(game::TotalBytesInfo().GetProgress()));
    EXPECT_EQ(game::TotalBytesInfo(7), game::TotalBytesInfo(7));
    EXPECT_NE(game::TotalBytesInfo(7), zero);
}

TEST(LoadingElementTests, TheKilobyteTextRoundsTheLoadedDownAndTheTotalUp) {
    // A kilobyte is 1000 bytes here: 2001 rounds up to 3, where 1024 would give 2.
    EXPECT_EQ(game::BundleManagerExtensions::GetLoadingMessage(1999, 2001), "1kB/3kB");
    EXPECT_EQ(game::BundleManagerExtensions::GetLoadingMessage(0, 0), "0kB/0kB");
    EXPECT_EQ(game::BundleManagerExtensions::GetLoadingMessage(5000, 5000), "5kB/5kB");
}
