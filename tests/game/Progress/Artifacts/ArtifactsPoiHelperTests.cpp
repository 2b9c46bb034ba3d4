/*
 * Checks the helper that decides where attention badges appear and announces when they may have
 * changed. It hears resource changes through a broker and bank changes through the module, and
 * passes both on as StateChanged with the affected entity. The badge queries are tested
 * separately, by changing the wallet, the saved state and the feature lock.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/messaging/MessageBroker.h"
#include "game/Data/GameResources/Grade.h"
#include "game/Progress/Artifacts/Core/ArtifactsPoiHelper.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "tests/game/Progress/Artifacts/ArtifactsWorld.h"

namespace {

using artifacts_test::ArtifactsWorld;
using game::ArtifactsEntity;

struct ArtifactsPoiHelperTests : ::testing::Test {
    ArtifactsWorld a;
    // This broker belongs to the fixture and is given to the helper alone. Wallet changes in the
    // world do not pass through it, so resource messages arrive only when a test publishes them.
    engine::MessageBroker<game::GameResourceCountChanged> resources;
    std::vector<ArtifactsEntity> changes;

    const game::GameResourceBase* Resource(const char* id) {
        return &a.world.Records().Provider().Get<game::GameResourceBase>(id);
    }
};

TEST_F(ArtifactsPoiHelperTests, AnEssenceChangeNamesTheQualityThenGlobalAndATokenChangeOnlyGlobal) {
    game::ArtifactsPoiHelper poi(a.Module(), &resources);
    auto subscription = poi.StateChanged.Subscribe([this](ArtifactsEntity e) { changes.push_back(e); });
    resources.Publish(game::GameResourceCountChanged{Resource(ArtifactsWorld::Essence), 5, 5});
    // The order counts: the specific entity comes first and Global last, so a listener for the
    // overall badge runs after the detail was announced.
    EXPECT_EQ(changes, (std::vector<ArtifactsEntity>{ArtifactsEntity::Quality, ArtifactsEntity::Global}));
    changes.clear();
    resources.Publish(game::GameResourceCountChanged{Resource(ArtifactsWorld::Tokens), 1, 1});
    EXPECT_EQ(changes, std::vector<ArtifactsEntity>{ArtifactsEntity::Global});
    changes.clear();
    resources.Publish(game::GameResourceCountChanged{Resource(ArtifactsWorld::Sands), 1, 1});
    EXPECT_TRUE(changes.empty()) << "other resources say nothing";
    std::vector<game::AppliedRewardData> rewards;
    // Claiming publishes nothing on the fixture's broker; the two notices reach the helper through
    // the module's bank.
    a.Module().Bank().Claim(rewards);
    EXPECT_EQ(changes, (std::vector<ArtifactsEntity>{ArtifactsEntity::Bank, ArtifactsEntity::Global}));
    poi.Dispose();
    changes.clear();
    // The same resource caused two notices earlier, so silence now can be put down to Dispose.
    resources.Publish(game::GameResourceCountChanged{Resource(ArtifactsWorld::Essence), 5, 10});
    EXPECT_TRUE(changes.empty()) << "a disposed helper hears nothing";
}

TEST_F(ArtifactsPoiHelperTests, TheFeatureBadgeFollowsTheBankTheRouletteTheQualityAndTheInfoWindow) {
    game::ArtifactsPoiHelper poi(a.Module(), &resources);
    EXPECT_TRUE(poi.BankPoi()) << "a new player's bank is full";
    EXPECT_TRUE(poi.GlobalPoi());
    std::vector<game::AppliedRewardData> rewards;
    // The reasons for a badge are removed one at a time: an empty bank, no tokens left to roll
    // with and a seen info window. Without essence there is no upgrade waiting either.
    a.Module().Bank().Claim(rewards);  // gives 5 tokens
    a.world.Wallet().TrySpend(ArtifactsWorld::Tokens, 5, "test");
    poi.SetArtifactsInfoSeen();
    EXPECT_TRUE(a.state.ArtifactsInfoSeen);
    EXPECT_FALSE(poi.ArtifactsPoi()) << "nothing waits";
    // 100 essence is exactly the price of quality level 2, so the badge appears as soon as the
    // upgrade can be paid for.
    a.world.Wallet().Add(ArtifactsWorld::Essence, 100, game::Grade::Common, "test");
    EXPECT_TRUE(poi.QualityPoi()) << "an upgrade can start";
    ASSERT_TRUE(a.Module().QualitySettings().StartUpgrade());
    EXPECT_FALSE(poi.QualityPoi()) << "one runs";
    // With the lock closed, a token still raises the feature's own badge, but GlobalPoi also asks
    // whether the feature is open.
    a.locks.open = false;
    a.world.Wallet().Add(ArtifactsWorld::Tokens, 1, game::Grade::Common, "test");
    EXPECT_TRUE(poi.ArtifactsPoi());
    EXPECT_FALSE(poi.GlobalPoi()) << "a locked feature shows no badge";
}

}  // namespace
