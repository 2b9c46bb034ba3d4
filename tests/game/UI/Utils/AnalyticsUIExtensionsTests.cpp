/*
 * Checks the events that the UI analytics helper sends, with a recorder in place of a real
 * provider. The helper builds the name, parameters and target network of an event, and the
 * recorder keeps the events in order for the test to read by index. Purchase source events also
 * draw on the level statistics for a wave number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Core/Analytics/Abstractions/IAnalyticsProvider.h"
#include "game/Levels/Statistic/ILevelPassStatistic.h"
#include "game/UI/Utils/AnalyticsUIExtensions.h"
#include "tests/game/Core/Analytics/Support/RecordingAnalyticsProvider.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace game::test {
namespace {

using Recorder = RecordingAnalyticsProvider;

// Reports 8 waves for the main mode and 0 otherwise, so a lookup in another mode would show up in
// the max_wave parameter.
struct Waves final : ILevelPassStatistic {
    int WavesCount(LevelMode mode) const override { return mode == LevelMode::Main ? 8 : 0; }
};

class AnalyticsUIExtensionsTests : public ::testing::Test {
protected:
    Recorder analytics;
    Waves waves;
    AnalyticsUIExtensions extensions{analytics, waves};
};

TEST_F(AnalyticsUIExtensionsTests, EventsHaveTheirNamesParametersAndNetworks) {
    extensions.TrackWindowOpened("RateUsWindow");
    extensions.TrackWindowClosed("RateUsWindow");
    extensions.TrackEvent("rateUsMarkResult", {{"mark", 4}});
    extensions.TrackPurchasePopUp("pelicanforge.no_ads_pass_all_20");
    extensions.TrackPurchaseSourceEvent("pelicanforge.speedy_pass_short_10", std::string("shop"));

    // Five calls give four events: closing a window sends nothing, so the rating event sits at
    // index 1.
    ASSERT_EQ(analytics.events.size(), 4u);
    const auto& opened = analytics.events[0];
    EXPECT_EQ(opened.name, "WindowOpened");
    EXPECT_EQ(opened.networks, AnalyticsNetworkType::Tenjin);
    EXPECT_EQ(std::get<std::string>(opened.parameters.at(0).second), "RateUsWindow");
    EXPECT_EQ(analytics.events[1].networks, AnalyticsNetworkType::Tenjin);
    // std::get throws when the variant holds another type, so this also checks that the mark is
    // sent as a 32-bit integer.
    EXPECT_EQ(std::get<std::int32_t>(analytics.events[1].parameters.at(0).second), 4);
    const auto& popup = analytics.events[2];
    EXPECT_EQ(popup.name, "popup_purchase_offer");
    EXPECT_EQ(popup.networks, AnalyticsNetworkType::Firebase);
    EXPECT_EQ(popup.parameters.at(0).first, "popup_name");
    // The publisher prefix is dropped from the product id and _popup is added at its end.
    EXPECT_EQ(std::get<std::string>(popup.parameters.at(0).second), "no_ads_pass_all_20_popup");
    const auto& source = analytics.events[3];
    EXPECT_EQ(source.name, "purchase_source");
    EXPECT_EQ(source.networks, AnalyticsNetworkType::Firebase);
    ASSERT_EQ(source.parameters.size(), 3u);
    EXPECT_EQ(std::get<std::string>(source.parameters[0].second), "speedy_pass_short_10");
    EXPECT_EQ(std::get<std::string>(source.parameters[1].second), "shop");
    EXPECT_EQ(source.parameters[2].first, "max_wave");
    // One less than the 8 waves reported for the main mode: 8 - 1 = 7.
    EXPECT_EQ(std::get<std::int32_t>(source.parameters[2].second), 7);
}

TEST_F(AnalyticsUIExtensionsTests, APurchaseWithoutASourceIsLoggedAndNotSent) {
    // Created before the call so that the message is captured.
    LogCapture log;
    extensions.TrackPurchaseSourceEvent("pelicanforge.special_offer_1", std::nullopt);
    EXPECT_TRUE(analytics.events.empty());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "Could not log purchase source");
}

TEST_F(AnalyticsUIExtensionsTests, ThePublisherPrefixGoesWhereverItStands) {
    // Both occurrences go, not just the leading one, and an id without the prefix is returned as
    // it is.
    EXPECT_EQ(AnalyticsUIExtensions::WithoutPublisherPrefix("pelicanforge.a.pelicanforge.b"), "a.b");
    EXPECT_EQ(AnalyticsUIExtensions::WithoutPublisherPrefix("other.id"), "other.id");
    // A rarity with a count of zero is still listed.
    EXPECT_EQ(AnalyticsUIExtensions::GetCardRarityString(2, 1, 0), "common_2,uncommon_1,rare_0");
}

}  // namespace
}  // namespace game::test
