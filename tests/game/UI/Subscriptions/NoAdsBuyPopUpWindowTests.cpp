/*
 * Runs the purchase step of the no-ads pop-up directly, without going through the shop, and
 * listens on a message broker for what it announces. A table of cases varies two inputs, whether a
 * battle is on and which rewards the purchase granted, and each case gets a fresh window. One
 * subscription collects the announcements of the whole table, so the list is emptied before each
 * case.
 */
#include "game/UI/Subscriptions/NoAdsBuyPopUpWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/messaging/MessageBroker.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/SceneObject.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "tests/support/HeadlessWorld.h"

namespace game {
namespace {

// The pop-up with its purchase step open to the test.
class PurchasingNoAdsPopUp final : public NoAdsBuyPopUpWindow {
public:
    using NoAdsBuyPopUpWindow::OnSuccessfulPurchase;
};

// What a no-ads purchase announces to a battle's reward flow: what the purchase granted, not the
// product's first-purchase list (a repeat purchase grants none of it).
TEST(NoAdsBuyPopUpWindowTests, InABattleThePurchaseAnnouncesTheRewardsItGranted) {
    testing_support::HeadlessWorld world;
    // Declared before the list and the subscription because locals are destroyed in reverse order:
    // the subscription goes first, while the broker and the list its callback writes to still
    // exist.
    engine::MessageBroker<RewardsClaimedEvent> claimed;
    std::vector<RewardsClaimedEvent> announced;
    engine::Subscription subscription =
        claimed.Subscribe([&announced](const RewardsClaimedEvent& e) { announced.push_back(e); });
    CrystalsResource crystals;
    struct Case {
        bool inBattle;
        std::vector<AppliedRewardData> granted;
        // Zero means that no event is expected at all, not an event with an empty reward list.
        std::size_t announcedRewards;
        const char* why;
    };
    const Case cases[] = {
        {true, {AppliedRewardData(ResourceData{&crystals, 300})}, 1, "a first purchase in a battle"},
        {true, {}, 0, "a repeat purchase grants nothing to announce"},
        {false, {AppliedRewardData(ResourceData{&crystals, 300})}, 0, "the hub shows its own reward window"},
    };
    for (const Case& c : cases) {
        announced.clear();
        engine::SceneObject& object = engine::SceneObject::Create("NoAdsBuyPopUpWindow");
        auto& window = object.AddComponent<PurchasingNoAdsPopUp>();
        window.Inject(&claimed);
        window.SetInBattle(c.inBattle);
        window.OnSuccessfulPurchase(c.granted);
        ASSERT_EQ(announced.size(), c.announcedRewards ? 1u : 0u) << c.why;
        if (c.announcedRewards) {
            EXPECT_EQ(announced.front().rewards.size(), c.announcedRewards) << c.why;
            EXPECT_EQ(announced.front().source, "Subscriptions") << c.why;
        }
        EXPECT_FALSE(window.IsShown().Value()) << "the pop-up closes after a purchase: " << c.why;
        engine::DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace game
