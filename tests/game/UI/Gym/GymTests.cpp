/*
 * Tests the gym's badge helper, its quote generator and its card view, each built by hand without
 * the gym screen. The badge helper combines feature badges that the tests switch on and off, a
 * golden upgrade module fed with coins, and currency messages that the tests publish themselves.
 * Its badges are read by indexing with a feature, while changes arrive through PoiUpdated, so the
 * two paths are tested apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/MessageBroker.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Data/GameResources/GameResource.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/UI/Framework/Idle/Meta/ForceOpenTabs.h"
#include "game/UI/Gym/GymElementView.h"
#include "game/UI/Gym/GymPoiHelper.h"
#include "game/UI/Gym/GymQuoteGenerator.h"
#include "tests/game/Data/Support/RecordsInCode.h"
#include "tests/game/Progress/GoldenUpgrade/GoldenUpgradeWorld.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using game::GymFeatureType;

// A feature badge the test lights.
class FakeFeaturePoi final : public game::IGymFeaturePoi {
public:
    explicit FakeFeaturePoi(GymFeatureType feature) : type(feature) {}
    GymFeatureType Feature() const override { return type; }
    bool Poi() override { return poi; }
    bool Unlocked() override { return unlocked; }
    // Keeps one handler, and a later call replaces it. `changed` is empty until a helper has
    // registered, and calling an empty std::function throws, so a test must create the helper
    // before it fires a change.
    void OnChanged(std::function<void()> handler) override { changed = std::move(handler); }

    GymFeatureType type;
    bool poi = false;
    bool unlocked = true;
    std::function<void()> changed;
};

struct GymPoiHelperTests : ::testing::Test {
    golden_test::GoldenUpgradeWorld g;
    FakeFeaturePoi tree{GymFeatureType::TreeProgression};
    FakeFeaturePoi mastery{GymFeatureType::CombatMastery};
    engine::MessageBroker<game::GameResourceCountChanged> resources;
    std::unique_ptr<engine::Container> container = engine::ContainerBuilder().Build();

    GymPoiHelperTests() { g.AddLevel(1.0f, 10, 2, 100, 5, 0.5f); }
    // The helper receives pointers to the fixture's members. It lives as a local of the test body
    // and so is gone before they are. No artifacts badge is in the list, which one of the tests
    // relies on.
    game::GymPoiHelper Helper() {
        return game::GymPoiHelper(&g.Module(), {&tree, &mastery}, &resources, *container);
    }
};

TEST_F(GymPoiHelperTests, TheTabsBadgeRollsUpEveryFeaturesBadge) {
    auto helper = Helper();
    EXPECT_FALSE(helper[GymFeatureType::Global]);
    mastery.poi = true;
    EXPECT_TRUE(helper[GymFeatureType::CombatMastery]);
    EXPECT_TRUE(helper[GymFeatureType::Global]);
    mastery.poi = false;
    // The mastery badge is put out first, so the lit Global badge below can come only from the
    // golden upgrade.
    g.world.GiveCoins(10);
    EXPECT_TRUE(helper[GymFeatureType::GoldenUpgrade]) << "a stat level can be bought";
    EXPECT_TRUE(helper[GymFeatureType::Global]);
    EXPECT_FALSE(helper[GymFeatureType::Artifacts]) << "no artifacts badge installed";
    // A value that is no known feature throws, whereas a known feature without an installed badge
    // just reads as false.
    EXPECT_THROW((void)helper[static_cast<GymFeatureType>(9)], engine::NotImplementedException);
}

TEST_F(GymPoiHelperTests, OnlyTheGymsCurrenciesAndTheFeaturesOwnChangesRaiseUpdates) {
    auto helper = Helper();
    std::vector<GymFeatureType> updates;
    auto subscription =
        helper.PoiUpdated.Subscribe([&updates](GymFeatureType type) { updates.push_back(type); });
    const game::GameResource coins = economy_test::NamedResource("Coins_Res");
    const game::GameResource treeCoins = economy_test::NamedResource("TreeProgressionCoins_Res");
    const game::GameResource gems = economy_test::NamedResource("Crystals_Res");
    resources.Publish({&coins, 5, 5});
    resources.Publish({&gems, 5, 5});
    resources.Publish({&treeCoins, 5, 5});
    mastery.changed();
    // Each accepted change raises its feature and then Global: coins give GoldenUpgrade, tree
    // coins TreeProgression and the mastery handler CombatMastery, which makes six entries. The
    // crystals published between them add none.
    EXPECT_EQ(updates, (std::vector<GymFeatureType>{GymFeatureType::GoldenUpgrade, GymFeatureType::Global,
                                                    GymFeatureType::TreeProgression, GymFeatureType::Global,
                                                    GymFeatureType::CombatMastery, GymFeatureType::Global}));
}

// The feature itself still asks for a badge, so only the lock can be what keeps it dark.
TEST_F(GymPoiHelperTests, ALockedTreeCarriesNoBadge) {
    auto helper = Helper();
    tree.poi = true;
    tree.unlocked = false;
    EXPECT_FALSE(helper[GymFeatureType::TreeProgression]);
}

TEST(GymQuoteGeneratorTests, TheQuotesCycleFromTheLastBackToTheFirst) {
    testing_support::HeadlessWorld world;
    game::test::FakeLocalizationManager localization(std::map<std::string, std::string, std::less<>>{
        {"GymQuote_1", "one"}, {"GymQuote_2", "two"}, {"GymQuote_3", "three"}});
    engine::SceneObject& object = engine::SceneObject::Create("Quote");
    auto& text = object.AddComponent<engine::Text>();
    auto& quotes = object.AddComponent<game::GymQuoteGenerator>();
    quotes._quotesCount = 3;
    quotes._quoteText = &text;
    quotes.Inject(&localization);
    std::vector<std::string> shown;
    // Indices run from 1 to the count, as the text keys do, so 3 is the last quote. Four shows
    // give 3, 1, 2, 3: the wrap and one full round.
    quotes.SetCurrentIndex(3);
    for (int i = 0; i < 4; ++i) {
        quotes.ShowQuote();
        shown.push_back(text.GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"three", "one", "two", "three"}));
}

TEST(GymElementViewTests, ALockedCardShowsItsLocksAndIgnoresTaps) {
    testing_support::HeadlessWorld world;
    mastery_test::FakeLocks locks;
    locks.open = false;
    game::test::FakeLocalizationManager localization(
        std::map<std::string, std::string, std::less<>>{{"WaveLock", "Unlocks after wave {0}"}});
    engine::SceneObject& card = engine::SceneObject::Create("Card");
    auto& button = card.AddComponent<engine::Button>();
    engine::SceneObject& active = engine::SceneObject::Create("Active", &card.GetTransform());
    engine::SceneObject& inactive = engine::SceneObject::Create("Inactive", &card.GetTransform());
    auto& lockText =
        engine::SceneObject::Create("LockText", &inactive.GetTransform()).AddComponent<engine::Text>();
    auto& view = card.AddComponent<game::GymElementView>();
    // The references are wired by hand and must be set before SetUp, which already puts the card
    // into its locked look.
    view._activeLook = &active;
    view._inactiveLook = &inactive;
    view._lockDescription = &lockText;
    view._navigateButton = &button;
    view.Inject(&locks, &localization);
    auto first = std::make_shared<game::ByCompletedWavesLock>();
    first->Wave = 11;
    auto second = std::make_shared<game::ByCompletedWavesLock>();
    second->Wave = 21;
    int taps = 0;
    view.SetUp([&taps] { ++taps; }, nullptr, {first, second});
    EXPECT_FALSE(active.ActiveSelf());
    EXPECT_TRUE(inactive.ActiveSelf());
    EXPECT_FALSE(button.Interactable());
    // The text names the wave before the lock's own: 11 gives 10 and 21 gives 20. Several locks
    // are joined with a comma, in the order they were passed.
    EXPECT_EQ(lockText.GetText(), "Unlocks after wave 10, Unlocks after wave 20");

    locks.open = true;
    // The card keeps the locks it got in SetUp, so this call is enough to evaluate them again and
    // swap the looks.
    view.UpdateView();
    EXPECT_TRUE(active.ActiveSelf());
    EXPECT_FALSE(inactive.ActiveSelf());
    EXPECT_TRUE(button.Interactable());
}

}  // namespace
