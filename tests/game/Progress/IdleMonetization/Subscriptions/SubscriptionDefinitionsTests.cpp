/*
 * Checks subscription data from the smallest piece up: one product's duration, small sets of
 * records built in code, then the content the game ships. The sets and the shipped content go
 * through the same SubscriptionsInstaller::Validate, which throws at a broken record and must name
 * it well enough to be found. The last test also pins a few shipped values and the number of
 * definitions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/TimeSpan.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Data/Products/SubscriptionProductBase.h"
#include "game/Progress/IdleMonetization/Subscriptions/Data/SubscriptionBase.h"
#include "game/Progress/IdleMonetization/Subscriptions/Module/SubscriptionsInstaller.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Data/Support/RecordsInCode.h"

namespace game {
namespace {

// Only the count is set, so the other fields of the reward keep their defaults.
ResourceRewardData Crystals(std::int32_t count) {
    ResourceRewardData reward;
    reward.resCount = count;
    return reward;
}

TEST(SubscriptionDefinitionsTests, ADurationOfZeroOrSwitchedOffIsPermanent) {
    struct Case {
        bool enabled;
        std::int32_t seconds;
        bool timed;
    };
    // 604800 seconds are seven days. The third case keeps that value but is switched off, so the
    // switch wins over the number.
    for (const Case& c : {Case{true, 604800, true}, Case{true, 0, false}, Case{false, 604800, false}}) {
        SpeedyPassProduct product;
        product.Duration = game::Optional<SerializedTime>(SerializedTime(c.seconds), c.enabled);
        // Starts at a day, a value no case expects, so a HasDuration that returned false without
        // writing zero would fail below.
        engine::TimeSpan duration = engine::TimeSpan::FromDays(1);
        EXPECT_EQ(product.HasDuration(duration), c.timed) << c.enabled << " " << c.seconds;
        EXPECT_EQ(duration, c.timed ? engine::TimeSpan::FromSeconds(c.seconds) : engine::TimeSpan());
    }
    SpeedyPassProduct empty;
    // A product left at its defaults throws here instead of handing back an empty reward.
    EXPECT_THROW(empty.InstantReward(), engine::InvalidOperationException);
}

// Each case adds a set of records and names what the refusal must mention.
TEST(SubscriptionDefinitionsTests, BrokenSubscriptionDataIsRefusedNamingTableAssetAndField) {
    struct Case {
        const char* name;
        std::function<void(economy_test::RecordsInCode&)> add;
        std::vector<std::string> named;
    };
    const std::vector<Case> cases = {
        {"two definitions of one type",
         [](economy_test::RecordsInCode& r) {
             ResourceSubscription prism;
             prism.subscriptionType = SubscriptionType::Resources_Prism;
             r.Add(prism, "ResourcePass_Prism");
             r.Add(prism, "ResourcePass_PrismAgain");
         },
         {"ResourcePass_PrismAgain", "ResourcePass_Prism", "SubscriptionType"}},
        {"a product of no type",
         [](economy_test::RecordsInCode& r) {
             // A valid definition is present, so the product's missing type is the only fault in
             // this set.
             r.Add(SpeedyPass{}, "SpeedyPass");
             ResourceSubscriptionProduct product;
             product.subscriptionType = SubscriptionType::None;
             r.Add(product, "ResourcePass_None");
         },
         {"ResourceSubscriptionProduct", "ResourcePass_None", "subscriptionType"}},
        {"a product of a type without definition",
         [](economy_test::RecordsInCode& r) { r.Add(SpeedyPassProduct{}, "SpeedyPassWeek"); },
         {"SpeedyPassProduct", "SpeedyPassWeek", "SpeedyPass"}},
        {"a no-ads product without first-purchase rewards",
         [](economy_test::RecordsInCode& r) {
             // The definition is there for the same reason: only the empty reward list is left to
             // refuse.
             r.Add(NoAdsSubscription{}, "NoAdsSubscription");
             r.Add(NoAdsSubscriptionProduct{}, "NoAds_Subscription_20");
         },
         {"NoAdsSubscriptionProduct", "NoAds_Subscription_20", "FirstPurchaseRewards"}},
    };
    for (const Case& c : cases) {
        economy_test::RecordsInCode records;
        c.add(records);
        try {
            SubscriptionsInstaller::Validate(records.Provider());
            // Records the failure without leaving the loop, so the remaining cases still run. An
            // exception of another type is not caught and fails the test.
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const engine::InvalidOperationException& error) {
            for (const std::string& part : c.named)
                EXPECT_NE(std::string(error.what()).find(part), std::string::npos)
                    << c.name << ": " << error.what();
        }
    }
    // The no-ads set from the last case with a reward of 300 added: that one change is enough for
    // it to pass.
    economy_test::RecordsInCode good;
    good.Add(NoAdsSubscription{}, "NoAdsSubscription");
    NoAdsSubscriptionProduct product;
    product.FirstPurchaseRewards = {Crystals(300)};
    good.Add(product, "NoAds_Subscription_20");
    EXPECT_NO_THROW(SubscriptionsInstaller::Validate(good.Provider()));
}

TEST(SubscriptionDefinitionsTests, TheShippedContentHasOneDefinitionPerTypeAndItsProducts) {
    root_test_support::MetaRootContext context;
    auto& definitions = context.Root().Resolve<IDefinitionsProvider>();
    EXPECT_NO_THROW(SubscriptionsInstaller::Validate(definitions));
    // Definitions are counted exactly, so adding a subscription type means changing this number;
    // products further down have only a lower bound.
    EXPECT_EQ(definitions.GetAllOf<SubscriptionBase>().size(), 5u);
    for (const SubscriptionProductBase* product : definitions.GetAllOf<SubscriptionProductBase>()) {
        // rfind with position 0 can match only at the very start, so this tests for a prefix
        // without searching the rest of the id.
        EXPECT_EQ(product->InAppId().rfind("pelicanforge.", 0), 0u) << product->Id();
        EXPECT_FALSE(product->FirstPurchaseRewards.empty()) << product->Id();
    }
    const auto& speedy = definitions.Get<SpeedyPass>("SpeedyPass");
    EXPECT_EQ(speedy.MaxSpeed, 3.0f);
    // This key does not follow the definition's own id, whereas ResourcePass_CPU below gives its
    // id followed by _title.
    EXPECT_EQ(speedy.TitleLocalizationKey(), "SpeedyPassForever_title");
    EXPECT_EQ(definitions.Get<ResourceSubscription>("ResourcePass_CPU").TitleLocalizationKey(),
              "ResourcePass_CPU_title");
    EXPECT_GE(definitions.GetAllOf<SubscriptionProductBase>().size(), 4u);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

}  // namespace
}  // namespace game
