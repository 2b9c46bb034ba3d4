/*
 * Checks the record of what the player has not yet looked at: items, inventory tabs, pets, pet
 * levels and collectable sets. The fixture builds an economy scope with the unseen feature
 * installed and resolves the module from it. One test runs a table of changes over a single
 * module, counting the change events each step publishes, and then reads the state they left
 * behind. The other serializes that state, writes it into a second scope as save text and expects
 * a module built there to answer the same questions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Guid.h"
#include "game/Core/App/Meta/States/StateProvider.h"
#include "game/Progress/GameResources/GameResourcesInstaller.h"
#include "game/Progress/GameResources/UnSeenResourcesModule.h"
#include "tests/game/Progress/Support/EconomyScope.h"

namespace game {

class UnSeenResourcesModuleTests : public ::testing::Test {
protected:
    // The pointer leads into the scope, so it is set only after the scope member exists and is
    // valid as long as the fixture.
    UnSeenResourcesModuleTests() { unseen = &Build(scope); }

    // Static and given its scope, so that the restart test can build a second module beside the
    // fixture's own.
    static UnSeenResourcesModule& Build(economy_test::EconomyScope& into) {
        into.Build({[](const FeatureRows& rows) {
            GameResourcesInstaller::InstallGameResources(rows.At<GameResourcesInstaller::UnSeen>());
        }});
        return into.Resolve<UnSeenResourcesModule>();
    }

    economy_test::EconomyScope scope;
    UnSeenResourcesModule* unseen = nullptr;
};

TEST_F(UnSeenResourcesModuleTests, EachChangePublishesAsItsRuleSaysAndMarksTheRecord) {
    const engine::Guid item = engine::Guid::NewGuid();
    struct Step {
        const char* name;
        std::function<void(UnSeenResourcesModule&)> change;
        int published;
    };
    // The steps share one module and run in order, so each relies on what the earlier ones left:
    // "the same pet again" publishes nothing only because the step before it added the pet.
    const std::vector<Step> steps = {
        {"an item never unseen marked seen", [&](auto& m) { m.MarkResourceIsSeen(item); }, 1},
        {"an unseen item", [&](auto& m) { m.Add(item); }, 1},
        {"removed quietly", [&](auto& m) { m.Remove(item); }, 0},
        {"a tab seen", [](auto& m) { m.MarkTabSeen(InventoryTabType::PetsView); }, 1},
        {"the same tab again", [](auto& m) { m.MarkTabSeen(InventoryTabType::PetsView); }, 1},
        {"a pet unlocked", [](auto& m) { m.AddUnlockedPet("Dog"); }, 1},
        {"the same pet again", [](auto& m) { m.AddUnlockedPet("Dog"); }, 0},
        {"a pet level, twice",
         [](auto& m) {
             // Unlike an unlocked pet, a repeated pet level is published again.
             m.AddUnlockedPetInfo("Dog", 2);
             m.AddUnlockedPetInfo("Dog", 2);
         },
         2},
        {"one of them seen", [](auto& m) { m.MarkUnlockedPetInfoSeen("Dog", 2); }, 1},
        {"a level never added seen", [](auto& m) { m.MarkUnlockedPetInfoSeen("Dog", 9); }, 0},
        {"a collectable set, twice",
         [](auto& m) {
             m.AddUnseenCollectable("Set_1");
             m.AddUnseenCollectable("Set_1");
         },
         2},
        {"an unknown set seen", [](auto& m) { m.MarkCollectableSeen("Set_9"); }, 0},
    };
    auto& published = scope.Published<UnSeenChangedEvent>();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The event list keeps growing over all steps, so a step's own count is the difference in
        // size.
        const std::size_t before = published.size();
        step.change(*unseen);
        EXPECT_EQ(static_cast<int>(published.size() - before), step.published);
    }
    EXPECT_FALSE(unseen->Contains(item));
    // The tab was marked twice and published twice, yet the list holds it once.
    EXPECT_EQ(unseen->State().UnlockedTabs, (std::vector<InventoryTabType>{InventoryTabType::PetsView}));
    EXPECT_TRUE(unseen->TabSeen(InventoryTabType::PetsView));
    EXPECT_FALSE(unseen->TabSeen(InventoryTabType::StorageView));
    EXPECT_EQ(unseen->State().Pets, (std::vector<std::string>{"Dog"}));
    // Level 2 was added twice and marked seen once, so one entry is still unseen.
    EXPECT_TRUE(unseen->PetInfoNotSeen("Dog", 2));
    EXPECT_FALSE(unseen->PetInfoNotSeen("Cat", 1));
    // Marking the unknown "Set_9" left "Set_1" unseen.
    EXPECT_TRUE(unseen->AnyNewCollectable());
    EXPECT_TRUE(unseen->State().IsChanged());
}

TEST_F(UnSeenResourcesModuleTests, EveryChangeSurvivesARestart) {
    const engine::Guid item = engine::Guid::NewGuid();
    unseen->Add(item);
    unseen->MarkTabSeen(InventoryTabType::StorageView);
    unseen->AddUnlockedPet("Dog");
    unseen->AddUnlockedPetInfo("Dog", 3);
    unseen->AddUnseenCollectable("Set_1");

    economy_test::EconomyScope restarted;
    // The save text has to be in place before the module is built on the new scope, since that is
    // where its state comes from.
    restarted.Meta().WriteSaveText(
        UnSeenGameResourcesState::TypeName,
        scope.Resolve<StateProvider<UnSeenGameResourcesState>>().SerializedState());
    UnSeenResourcesModule& again = Build(restarted);
    EXPECT_TRUE(again.Contains(item));
    EXPECT_TRUE(again.TabSeen(InventoryTabType::StorageView));
    EXPECT_TRUE(again.PetNotSeen("Dog"));
    EXPECT_TRUE(again.PetInfoNotSeen("Dog", 3));
    EXPECT_TRUE(again.AnyNewCollectable());
}

}  // namespace game
