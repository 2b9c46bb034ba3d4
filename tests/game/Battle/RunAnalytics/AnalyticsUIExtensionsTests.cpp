/*
 * Checks the analytics events sent for windows and purchases, and the static helpers that build
 * parameter lists and texts for them. The fixture's tests call the Track methods and read what
 * reached the recording provider, in sending order. The builder tests need no provider: they pass
 * plain values in and compare keys and values position by position, because the order of the
 * parameters is part of the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Battle/RunAnalytics/AnalyticsUIExtensions.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Data/Idle/WaveLocksHUDConfig.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Services/Analytics/Support/RecordingAnalyticsProvider.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace game::test {
namespace {

using Recorder = RecordingAnalyticsProvider;

// Gives 8 waves for the campaign and 0 for other modes, so a max_wave of 7 can only stem from the
// campaign's count.
struct Waves final : ILevelPassStatistic {
    int WavesCount(LevelMode mode) const override { return mode == LevelMode::Main ? 8 : 0; }
};

// extensions is built from the three members above it, so it has to stay declared last: scope is
// dereferenced in its initializer and must already hold a container.
class AnalyticsUIExtensionsTests : public ::testing::Test {
protected:
    Recorder analytics;
    Waves waves;
    std::unique_ptr<engine::Container> scope = engine::ContainerBuilder().Build();
    AnalyticsUIExtensions extensions{analytics, waves, *scope};
};

// Keeps the order of the parameters and would keep a repeated key, so comparing the result checks
// order and count as well as names.
std::vector<std::string> KeysOf(const AnalyticsParameters& parameters) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : parameters) keys.push_back(key);
    return keys;
}

TEST_F(AnalyticsUIExtensionsTests, EventsHaveTheirNamesParametersAndNetworks) {
    extensions.TrackWindowOpened("RateUsWindow");
    // Closing a window adds no event here: five calls are made and four events arrive, so index 1
    // already belongs to the mark result.
    extensions.TrackWindowClosed("RateUsWindow");
    extensions.TrackEvent("rateUsMarkResult", {{"mark", 4}});
    extensions.TrackPurchasePopUp("pelicanforge.no_ads_pass_all_20");
    extensions.TrackPurchaseSourceEvent("pelicanforge.speedy_pass_short_10", std::string("shop"));

    ASSERT_EQ(analytics.events.size(), 4u);
    const auto& opened = analytics.events[0];
    EXPECT_EQ(opened.name, "WindowOpened");
    EXPECT_EQ(opened.networks, AnalyticsNetworkType::Tenjin);
    EXPECT_EQ(std::get<std::string>(opened.parameters.at(0).second), "RateUsWindow");
    EXPECT_EQ(analytics.events[1].networks, AnalyticsNetworkType::Tenjin);
    EXPECT_EQ(std::get<std::int32_t>(analytics.events[1].parameters.at(0).second), 4);
    const auto& popup = analytics.events[2];
    EXPECT_EQ(popup.name, "popup_purchase_offer");
    EXPECT_EQ(popup.networks, AnalyticsNetworkType::Firebase);
    EXPECT_EQ(popup.parameters.at(0).first, "popup_name");
    // The popup name is the product id without its publisher prefix, with "_popup" added at the
    // end.
    EXPECT_EQ(std::get<std::string>(popup.parameters.at(0).second), "no_ads_pass_all_20_popup");
    const auto& source = analytics.events[3];
    EXPECT_EQ(source.name, "purchase_source");
    EXPECT_EQ(source.networks, AnalyticsNetworkType::Firebase);
    ASSERT_EQ(source.parameters.size(), 3u);
    EXPECT_EQ(std::get<std::string>(source.parameters[0].second), "speedy_pass_short_10");
    EXPECT_EQ(std::get<std::string>(source.parameters[1].second), "shop");
    EXPECT_EQ(source.parameters[2].first, "max_wave");
    // max_wave is one less than the wave count: the stub returns 8 and 7 is sent.
    EXPECT_EQ(std::get<std::int32_t>(source.parameters[2].second), 7);
}

TEST_F(AnalyticsUIExtensionsTests, APurchaseWithoutASourceIsLoggedAndNotSent) {
    LogCapture log;
    extensions.TrackPurchaseSourceEvent("pelicanforge.special_offer_1", std::nullopt);
    EXPECT_TRUE(analytics.events.empty());
    // The missing source leaves exactly one log entry in place of the event, so the purchase is
    // not dropped silently.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "Could not log purchase source");
}

TEST_F(AnalyticsUIExtensionsTests, ThePublisherPrefixGoesWhereverItStands) {
    // Both occurrences go, not just the leading one, and an id without the prefix comes back
    // unchanged.
    EXPECT_EQ(AnalyticsUIExtensions::WithoutPublisherPrefix("pelicanforge.a.pelicanforge.b"), "a.b");
    EXPECT_EQ(AnalyticsUIExtensions::WithoutPublisherPrefix("other.id"), "other.id");
    EXPECT_EQ(AnalyticsUIExtensions::GetCardRarityString(2, 1, 0), "common_2,uncommon_1,rare_0");
}

// Damage is offered at level 3, health is locked, regeneration is not on offer; the rest at level 1.
std::vector<AnalyticsUIExtensions::StatEntry> AnalyticsStatEntries(bool lab) {
    std::vector<AnalyticsUIExtensions::StatEntry> stats;
    for (ParamType type : AnalyticsUIExtensions::StatTable) {
        // The scrolling speed stat is allowed in the lab alone. A stat that is not allowed is left
        // out of the parameters, while one that is allowed but not offered stays in with -1.
        const bool allowed = type != ParamType::LevelScrollingSpeed || lab;
        const bool offered = type != ParamType::MaxHealth && type != ParamType::HealthChangeCount;
        stats.push_back({type, allowed, offered, type == ParamType::Damage ? 3 : 1});
    }
    return stats;
}

TEST(AnalyticsUIExtensionsBuilderTests, StatParamsNameEachAllowedStatWithMinusOneForThoseNotOnOffer) {
    const AnalyticsParameters mainParams =
        AnalyticsUIExtensions::StatParams(12, LevelMode::Main, 7, 4, AnalyticsStatEntries(false), -1);
    const std::vector<AnalyticsParameters::Entry> main(mainParams.begin(), mainParams.end());
    EXPECT_EQ(KeysOf(mainParams),
              (std::vector<std::string>{"BattleNumber", "Mode", "core_id", "Wave", "DamageLevel",
                                        "AttackSpeedLevel", "HpLevel", "RegenLevel", "CritMultiplierLevel",
                                        "CritChanceLevel", "XpBonusLevel", "CoinBonusLevel",
                                        "DamageMultiplierLevel"}));
    // Four run values come first, then eight stats in table order, then the damage multiplier: 13
    // in all. Damage shows its level 3, health and regeneration show -1 instead of their level 1,
    // and the last -1 is the multiplier argument passed through.
    const std::vector<AnalyticsValue> expected{12, AnalyticsEnum{"Main"}, 7, 4, 3, 1, -1, -1, 1, 1, 1, 1, -1};
    // Stops the test on a size mismatch, since the loop below indexes main by the length of
    // expected.
    ASSERT_EQ(main.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(main[i].second, expected[i]) << main[i].first;

    const AnalyticsParameters labParams =
        AnalyticsUIExtensions::StatParams(1, LevelMode::LabMode, 0, 1, AnalyticsStatEntries(true), 2);
    const std::vector<AnalyticsParameters::Entry> lab(labParams.begin(), labParams.end());
    ASSERT_EQ(lab.size(), main.size() + 1);
    // The lab adds one parameter, and it is not appended: the stat table begins with the scrolling
    // speed, so it lands at index 4, right after the four run values, and moves the other stats up
    // by one.
    EXPECT_EQ(lab[4].first, "ScrollingSpeedLevel");
    EXPECT_EQ(lab[4].second, AnalyticsValue(1));
    EXPECT_EQ(lab[lab.size() - 1].second, AnalyticsValue(2));
}

TEST(AnalyticsUIExtensionsBuilderTests, TheQuickAdEventFollowsTheBaseParametersWithTheOffer) {
    const AnalyticsParameters params =
        AnalyticsUIExtensions::QuickAdParams(AnalyticsUIExtensions::BaseParams(3, LevelMode::Hard, 9),
                                             "Claimed", "QuickCoins", "QuickCoins_x2", 2, true);
    const std::vector<AnalyticsParameters::Entry> entries(params.begin(), params.end());
    EXPECT_EQ(KeysOf(params), (std::vector<std::string>{"BattleNumber", "Mode", "Wave", "Action", "OfferID",
                                                        "OfferVariantID", "AdNumber", "NoAdsEnabled"}));
    // Values are compared as variants, so the held type has to match as well as the content: the
    // mode is an AnalyticsEnum, not a string, and the texts are spelled as std::string.
    const std::vector<AnalyticsValue> expected{3,
                                               AnalyticsEnum{"Hard"},
                                               9,
                                               std::string("Claimed"),
                                               std::string("QuickCoins"),
                                               std::string("QuickCoins_x2"),
                                               2,
                                               true};
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(entries[i].second, expected[i]) << entries[i].first;
}

TEST(AnalyticsUIExtensionsBuilderTests, TheSkillBuildJoinsTheLevelsAfterTheirLabels) {
    // In the stat table's order: speed, damage, attack speed, health, regeneration, crit multiplier,
    // crit chance, experience, coins.
    const std::array<std::int32_t, 9> levels{9, 1, 2, 3, 4, 5, 6, 7, 8};
    // From index 1 on, each level equals its own index, so every number in the text shows which
    // element was read. Regeneration, index 4, is written after coins, index 8, so the text does
    // not follow the table's order. The multiplier comes from the separate argument.
    EXPECT_EQ(AnalyticsUIExtensions::SkillBuild(levels, 10, false),
              "dmg_1,as_2,hp_3,critmulti_5,critchance_6,exp_7,gold_8,regen_4,dmgmulti_10");
    // The lab flag appends the speed level, the 9 at index 0. Without the flag that value is
    // ignored even though the array holds it.
    EXPECT_EQ(AnalyticsUIExtensions::SkillBuild(levels, 0, true),
              "dmg_1,as_2,hp_3,critmulti_5,critchance_6,exp_7,gold_8,regen_4,dmgmulti_0,slow_lab_lvl_9");
}

TEST(AnalyticsUIExtensionsBuilderTests, AStatIsUnlockedByTheFirstPairOfAnUpgradeThatModifiesIt) {
    units_test::UnitsTestContext context;
    auto& health =
        units_test::ParamDefinition(context, "Health", ParamType::MaxHealth, ModificatorType::Pct, 0.1f);
    auto& damage =
        units_test::ParamDefinition(context, "Damage", ParamType::Damage, ModificatorType::Pct, 0.1f);
    auto& moreDamage =
        units_test::ParamDefinition(context, "MoreDamage", ParamType::Damage, ModificatorType::Abs, 1);
    auto closed = std::make_shared<ByCompletedWavesLock>();
    auto open = std::make_shared<ByCompletedWavesLock>();
    WaveLocksHUDConfig config;
    config.LocksAndBoostersData = {
        {&health, open, nullptr}, {&damage, closed, nullptr}, {&moreDamage, nullptr, nullptr}};
    // The two locks are built alike; what makes one closed is being listed here. The third pair
    // has no lock at all and counts as open.
    context.Locks().closed = {closed.get()};
    EXPECT_TRUE(AnalyticsUIExtensions::IsStatUnlocked(config, context.Locks(), ParamType::MaxHealth));
    EXPECT_FALSE(AnalyticsUIExtensions::IsStatUnlocked(config, context.Locks(), ParamType::Damage))
        << "a later open pair of the same stat does not count";
    EXPECT_TRUE(AnalyticsUIExtensions::IsStatUnlocked(config, context.Locks(), ParamType::AttackSpeed))
        << "no pair";
    // With the list emptied the first damage pair is open too, which shows that its lock alone
    // held the stat back.
    context.Locks().closed.clear();
    EXPECT_TRUE(AnalyticsUIExtensions::IsStatUnlocked(config, context.Locks(), ParamType::Damage));
}

}  // namespace
}  // namespace game::test
