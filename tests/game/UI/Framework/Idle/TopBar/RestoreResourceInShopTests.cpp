/*
 * Presses the buy button of a top-bar resource counter and checks which navigation message it
 * publishes. Bar builds the counter around a given resource, the press sends a message through the
 * broker, and the fixture's subscription turns it into an Opened entry for the test to read.
 */
#include "game/UI/Framework/Idle/TopBar/RestoreResourceInShop.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/messaging/MessageBroker.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/UI/Framework/Idle/Meta/ForceOpenTabs.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// What a published navigation message asks for: the tab, the shop section or the gym feature with its
// shop flag.
struct Opened {
    game::MetaScreenTabType tab = game::MetaScreenTabType::None;
    // Stays empty unless the message is a ForceOpenShopTab, so a wrong message type differs from a
    // wrong section.
    std::optional<game::ShopSection> section;
    std::optional<game::GymFeatureType> feature;
    bool openShop = false;
};

struct RestoreResourceInShopTests : ::testing::Test {
    testing_support::HeadlessWorld world;
    engine::MessageBroker<game::IForceOpenTab> openTab;
    std::vector<Opened> opened;
    // Declared after the broker and the list it writes to, so it is destroyed before both.
    engine::Subscription subscription = openTab.Subscribe([this](const game::IForceOpenTab& message) {
        Opened entry;
        entry.tab = message.TabType();
        // The broker delivers the interface type; the casts find out which concrete message came
        // and copy the fields that only this type has.
        if (const auto* shop = dynamic_cast<const game::ForceOpenShopTab*>(&message))
            entry.section = shop->Section;
        if (const auto* gym = dynamic_cast<const game::ForceOpenGymFeature*>(&message)) {
            entry.feature = gym->GymFeature;
            entry.openShop = gym->OpenShop;
        }
        opened.push_back(entry);
    });

    // A top-bar counter of `resource` with its buy button, woken.
    engine::Button& Bar(const game::GameResourceBase* resource) {
        engine::SceneObject& object = engine::SceneObject::Create("Bar");
        // Kept inactive while the resource, the button and the broker are set, because the
        // component must find them when it wakes.
        object.SetActive(false);
        auto& view = object.AddComponent<game::SingleGameResourceView>();
        view.res = resource;
        view.buyBtn =
            engine::SceneObject::Create("Buy", &object.GetTransform()).AddComponent<engine::Button>();
        object.AddComponent<game::RestoreResourceInShop>().Inject(&openTab);
        object.SetActive(true);
        return *view.buyBtn.Get();
    }
};

TEST_F(RestoreResourceInShopTests, TheBuyButtonOpensWhereTheResourceIsSold) {
    using game::ShopSection;
    game::CoinsResource coins;
    game::CrystalsResource crystals;
    game::TreeProgressionCoinsResource treeCoins;
    game::PrismResource prism;
    game::TicketSkipResource skip;
    // Pairs a resource with the shop section its button has to ask for.
    struct Case {
        const game::GameResourceBase* resource;
        std::optional<ShopSection> section;
    };
    const Case cases[] = {{&coins, ShopSection::Coins},
                          {&crystals, ShopSection::Crystals},
                          {&treeCoins, ShopSection::CPU},
                          {&prism, ShopSection::Prisma},
                          {&skip, ShopSection::FreeRewards}};
    for (const Case& c : cases) {
        // Cleared for each case, so the count of one below belongs to this press. Bars of earlier
        // cases still exist, but their buttons are not pressed again.
        opened.clear();
        Bar(c.resource).Press();
        // Has to stop the test on failure, since the next lines index the list.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].tab, game::MetaScreenTabType::Shop);
        EXPECT_EQ(opened[0].section, c.section);
    }
}

TEST_F(RestoreResourceInShopTests, GymResourcesOpenTheirFeaturesShopAndOthersNothing) {
    game::ArtifactsRouletteResource tokens;
    game::CoffeeResource coffee;
    game::GameResource other;
    Bar(&tokens).Press();
    Bar(&coffee).Press();
    Bar(&other).Press();
    // A counter without a resource can still be pressed; it publishes nothing, like the one with a
    // plain GameResource.
    Bar(nullptr).Press();
    // Four presses, two messages: tokens first and coffee second, in the order of the presses.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].tab, game::MetaScreenTabType::Gym);
    EXPECT_EQ(opened[0].feature, game::GymFeatureType::Artifacts);
    EXPECT_TRUE(opened[0].openShop);
    EXPECT_EQ(opened[1].feature, game::GymFeatureType::CombatMastery);
    EXPECT_TRUE(opened[1].openShop);
}

}  // namespace
