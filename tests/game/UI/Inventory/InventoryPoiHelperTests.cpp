#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptRunner.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "game/Contexts/IdleMetaContext.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/GameResources/UnSeenResourcesModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/UI/Framework/Idle/Meta/MetaScreen.h"
#include "game/UI/Inventory/InventoryPoiHelper.h"
#include "game/UI/Inventory/InventoryTab.h"
#include "game/UI/Inventory/InventoryTabs.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

// The inventory's badges in the shipped meta scene after a first launch: the hub's inventory button
// shows the combined badge. The shipped tab locks: upgrade at wave 3, the rarity roll at wave 15 and the
// transfer at wave 25, the last without a say in the hub's badge.
class InventoryPoiHelperTests : public ::testing::Test {
protected:
    InventoryPoiHelperTests() {
        context.OpenHub();
        engine::SceneSystem& scenes = context.World().Engine().Scenes();
        meta = &scenes.FindFirstObjectOfType<IdleMetaContext>()->GetContainer();
        helper = &meta->Resolve<InventoryPoiHelper>();
        wallet = &context.Root().Resolve<GameResourcesModule>();
        unSeen = &context.Root().Resolve<UnSeenResourcesModule>();
    }

    engine::SceneObject& HubBadge() {
        MetaScreen* screen = context.World().Engine().Scenes().FindFirstObjectOfType<MetaScreen>();
        if (!screen) throw std::runtime_error("no meta screen");
        engine::Transform* badge = screen->GetObject().GetTransform().Find("Tabs/Inventory/Poi");
        if (!badge) throw std::runtime_error("no Tabs/Inventory/Poi");
        return badge->GetObject();
    }
    void AddPart() {
        const auto& tiers = meta->Resolve<IDefinitionsProvider>().Get<PartTiersGroup>("Coke_Group");
        wallet->Add(
            meta->Resolve<PartsModule>().ToUnStackableInventoryData(
                tiers, PartTier::Tier1, 1, RarityType::Common, std::map<RarityType, std::string>(), false),
            "test");
    }
    void ReachWave(int wave) {
        context.Root().Resolve<LevelPassStatisticModule>().OnWaveStart(LevelMode::Main, wave - 1);
    }
    void Play(const std::string& lines) {
        engine::Engine& engine = context.World().Engine();
        engine::InputScriptRunner runner(engine.Loop(), engine.Input(), engine.GetPlatform().GetScreen(),
                                         engine::InputScript::Parse(lines, "inventory badges"),
                                         engine::InputScriptRunner::Options{.quitWhenDone = false});
        context.World().FramesUntil([&] { return runner.Finished(); }, 10);
        ASSERT_TRUE(runner.Finished() && !runner.Failed()) << runner.Failure();
    }
    // The player looked at every new part.
    void SeeAllParts() {
        for (const engine::Guid& guid : std::set<engine::Guid>(unSeen->AllUnseen()))
            unSeen->MarkResourceIsSeen(guid);
    }
    void GainPrisms(int count) { wallet->Add("Prism_Res", count, Grade(), "test"); }

    root_test_support::MetaRootContext context;
    engine::Container* meta = nullptr;
    InventoryPoiHelper* helper = nullptr;
    GameResourcesModule* wallet = nullptr;
    UnSeenResourcesModule* unSeen = nullptr;
};

TEST_F(InventoryPoiHelperTests, NewPartsLightTheHubsBadgeThroughTheStorageUntilSeen) {
    // The first launch's own parts are unseen: clear them so that the part below is the only new one.
    SeeAllParts();
    EXPECT_EQ(helper->TabState(InventoryTabType::StorageView), std::optional<bool>(false));
    EXPECT_FALSE(HubBadge().ActiveSelf());

    AddPart();
    EXPECT_EQ(helper->TabState(InventoryTabType::StorageView), std::optional<bool>(true));
    EXPECT_TRUE(helper->NavigationPoi());
    EXPECT_TRUE(HubBadge().ActiveSelf());
    // The upgrade tab is never computed and so never enters the state.
    EXPECT_FALSE(helper->TabState(InventoryTabType::UpgradeView).has_value());

    SeeAllParts();
    EXPECT_EQ(helper->TabState(InventoryTabType::StorageView), std::optional<bool>(false));
    EXPECT_FALSE(HubBadge().ActiveSelf());
}

TEST_F(InventoryPoiHelperTests, ALockedRollShowsNothingAndAnOpenedOneCarriesItsBadgeUntilItsTabIsOpened) {
    SeeAllParts();
    GainPrisms(50);
    EXPECT_EQ(helper->TabState(InventoryTabType::CraftRarityView), std::optional<bool>(false))
        << "the roll opens at wave 15";
    EXPECT_FALSE(HubBadge().ActiveSelf());

    ReachWave(15);
    GainPrisms(1);  // a gain recomputes the roll's badge
    EXPECT_EQ(helper->TabState(InventoryTabType::CraftRarityView), std::optional<bool>(true));
    EXPECT_TRUE(HubBadge().ActiveSelf());

    // Spending never recomputes it.
    ASSERT_TRUE(wallet->TrySpend("Prism_Res", wallet->Count("Prism_Res"), "test"));
    EXPECT_EQ(helper->TabState(InventoryTabType::CraftRarityView), std::optional<bool>(true));

    // Opening the tab marks it seen and puts its badge out until the next gain; the tab's own badge
    // followed the state.
    Play("tap Tabs/Inventory\nwait 3 frames");
    auto* tabs = context.World().Engine().Scenes().FindFirstObjectOfType<InventoryTabs>();
    ASSERT_NE(tabs, nullptr);
    InventoryTab* roll = tabs->GetTab(InventoryTabType::CraftRarityView);
    ASSERT_NE(roll, nullptr);
    ASSERT_NE(roll->_poi.Get(), nullptr);
    EXPECT_TRUE(roll->_poi.Get()->ActiveSelf());
    tabs->ForceOpenTab(InventoryTabType::CraftRarityView);
    EXPECT_TRUE(unSeen->TabSeen(InventoryTabType::CraftRarityView));
    EXPECT_FALSE(roll->_poi.Get()->ActiveSelf());
    EXPECT_FALSE(HubBadge().ActiveSelf());
    GainPrisms(1);
    EXPECT_EQ(helper->TabState(InventoryTabType::CraftRarityView), std::optional<bool>(false))
        << "seen, and one prism does not pay for a roll";
    GainPrisms(20);
    EXPECT_EQ(helper->TabState(InventoryTabType::CraftRarityView), std::optional<bool>(true));
}

TEST_F(InventoryPoiHelperTests, ANewlyOpenedTabWithoutASayInNavigationKeepsTheHubsBadgeOff) {
    SeeAllParts();
    ReachWave(25);
    // The transfer recomputes on each change of the unseen marks.
    AddPart();
    SeeAllParts();
    EXPECT_EQ(helper->TabState(InventoryTabType::TransferView), std::optional<bool>(true));
    EXPECT_FALSE(helper->NavigationPoi()) << "the transfer's lock says it does not count";
    EXPECT_FALSE(HubBadge().ActiveSelf());
}

TEST_F(InventoryPoiHelperTests, APetListenerRunsAtOnceAndAfterEachPetCheck) {
    int calls = 0;
    helper->SubscribeToPetPoiChange([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    helper->CheckPetsPoi();
    EXPECT_EQ(calls, 2);
    helper->CheckStoragePoi();
    EXPECT_EQ(calls, 2);
}

}  // namespace
