/*
 * Checks how collected pieces are counted, announced and turned into battle effects, and how a set
 * picks its picture. The module stores one number per set, and the pieces up to that number are
 * the collected ones, so unlocking, completeness and effects all follow from it. The fixture adds
 * two boosters and two sets before building the equipment world, then resolves the module. Tests
 * raise the number piece by piece with `UnlockNextCollectable` or set it at once with `SetLevel`,
 * and read the events and effects that result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Idle/Collectables/CollectableSetConfig.h"
#include "game/Progress/Equipment/Collectables/CollectablesModule.h"
#include "game/Progress/GameResources/UnSeenResourcesModule.h"
#include "tests/game/Progress/Equipment/Support/EquipmentWorld.h"

namespace game {
namespace {

// A player-side and an enemy-side booster; a set of five pieces alternating them, the fourth naming none.
struct CollectablesModuleTests : testing::Test {
    // The boosters are added first because the pieces point at their stored records, and the world
    // is built last so that it sees both sets.
    CollectablesModuleTests() {
        auto& haste = world.Records().Add(ParamModificatorBoosterData{}, "Haste");
        ParamModificatorBoosterData weak;
        weak.applyToEnemies = true;
        auto& weakness = world.Records().Add(std::move(weak), "Weakness");
        player = &haste;
        enemy = &weakness;
        CollectableSetConfig set;
        for (int i = 0; i < 5; ++i) {
            CollectableConfig piece;
            // The stack count is the piece's position from 1, which lets a test recognise a piece
            // by its effect: player 1, enemy 2, player 3, none, player 5.
            if (i != 3) piece.Effect = EffectToApply(i % 2 == 0 ? player : enemy, i + 1);
            set.Collectables.push_back(piece);
        }
        world.Records().Add(std::move(set), "Set_Pirates");
        world.Records().Add(CollectableSetConfig{}, "Set_Empty");
        world.Build();
        collectables = &world.Resolve<CollectablesModule>();
    }
    // Reduces the effects to booster and stack count, which can be compared as a whole vector with
    // order included. It also checks on the way that none is tied to an equipment type.
    std::vector<std::pair<const BoosterEffectData*, float>> ForPlayer() {
        std::vector<BoosterEffectInfo> effects;
        collectables->AddEffectsForPlayer(effects);
        std::vector<std::pair<const BoosterEffectData*, float>> result;
        for (const auto& effect : effects) {
            EXPECT_EQ(effect.EquipType, EquipType::None);
            result.emplace_back(effect.Booster, effect.StackCount);
        }
        return result;
    }

    equipment_test::EquipmentWorld world;
    CollectablesModule* collectables = nullptr;
    const BoosterEffectData* player = nullptr;
    const BoosterEffectData* enemy = nullptr;
};

}  // namespace

TEST_F(CollectablesModuleTests, UnlockingTheFirstPieceCountsReportsMarksAndAnnouncesIt) {
    auto& applied = world.Published<ApplyBoosterEffectEvent>();
    auto& received = world.Published<UniqueItemReceivedEvent>();
    auto& features = world.Published<FeatureChangeEvent>();
    EXPECT_FALSE(collectables->IsCollectionComplete("Set_Pirates"));
    EXPECT_EQ(collectables->GetMissingCountForCompleteCollection("Set_Pirates"), 5);
    EXPECT_TRUE(collectables->State().Collections.empty()) << "the questions add nothing";
    const CollectableConfig* piece =
        collectables->UnlockNextCollectable("Set_Pirates", "roulette", "Pirates_Event");
    const auto& set = world.Records().Provider().Get<CollectableSetConfig>("Set_Pirates");
    // The returned pointer is the entry of the set's own record, not a copy.
    EXPECT_EQ(piece, &set.Collectables[0]);
    EXPECT_EQ(collectables->CollectablesSetLvl("Set_Pirates"), 1);
    // An unlock sends two analytics events, Tenjin's and then Firebase's, so they are read from
    // the end of the list. The size is asserted first because `size() - 2` is unsigned and would
    // wrap around on a shorter list.
    ASSERT_GE(world.Analytics().Events.size(), 2u);
    const auto& tenjin = world.Analytics().Events[world.Analytics().Events.size() - 2];
    EXPECT_EQ(tenjin.name, "CollectableReceived");
    EXPECT_EQ(tenjin.values.at("PartName"), AnalyticsValue(1));
    EXPECT_EQ(tenjin.parameters.at("SetName"), "Set_Pirates");
    EXPECT_EQ(tenjin.parameters.at("Source"), "roulette");
    EXPECT_EQ(tenjin.networks, AnalyticsNetworkType::Tenjin);
    const auto& firebase = world.Analytics().Events.back();
    EXPECT_EQ(firebase.name, "collectable_received");
    EXPECT_EQ(firebase.parameters.at("event"), "Pirates_Event");
    EXPECT_EQ(firebase.networks, AnalyticsNetworkType::Firebase);
    EXPECT_TRUE(world.Resolve<UnSeenResourcesModule>().AnyNewCollectable());
    ASSERT_EQ(applied.size(), 1u);
    // The first piece is on the player's side, so its booster is applied at once with its stack
    // count of 1.
    EXPECT_EQ(applied[0].BoosterEffectData, player);
    EXPECT_EQ(applied[0].StackCount, 1);
    EXPECT_EQ(applied[0].UnitType, Faction::Player);
    EXPECT_EQ(received.size(), 1u);
    ASSERT_EQ(features.size(), 1u);
    EXPECT_EQ(features[0].Feature, GameFeature::Collectables);

    // An enemy-side piece is announced to nobody in the hub.
    collectables->UnlockNextCollectable("Set_Pirates", "roulette", "Pirates_Event");
    // The second piece carries the enemy booster, so the number of applied effects stays at 1.
    EXPECT_EQ(applied.size(), 1u);
}

TEST_F(CollectablesModuleTests, ACompleteSetCollectsNothingMoreAndAnEmptySetIsCompleteFromTheStart) {
    for (int i = 0; i < 5; ++i)
        ASSERT_NE(collectables->UnlockNextCollectable("Set_Pirates", "s", "e"), nullptr);
    EXPECT_TRUE(collectables->IsCollectionComplete("Set_Pirates"));
    EXPECT_EQ(collectables->GetMissingCountForCompleteCollection("Set_Pirates"), 0);
    // Remembered to show that an unlock on a full set returns null without reporting anything.
    const std::size_t events = world.Analytics().Events.size();
    EXPECT_EQ(collectables->UnlockNextCollectable("Set_Pirates", "s", "e"), nullptr);
    EXPECT_EQ(collectables->GetNextCollectable("Set_Pirates"), nullptr);
    EXPECT_EQ(world.Analytics().Events.size(), events) << "nothing sent";
    EXPECT_EQ(collectables->CollectablesSetLvl("Set_Pirates"), 5);
    // Zero pieces out of zero count as complete, so callers cannot take completeness as a sign
    // that something was collected.
    EXPECT_TRUE(collectables->IsCollectionComplete("Set_Empty"));
    collectables->ResetCollection("Set_Pirates");
    EXPECT_EQ(collectables->GetTotalCollectableCount(), 0);
    // A name without a record is an error here, not an incomplete set.
    EXPECT_THROW(collectables->IsCollectionComplete("Set_Nothing"), engine::KeyNotFoundException);
}

TEST_F(CollectablesModuleTests, ABattleTakesTheEffectsOfTheCollectedPiecesEachSideItsOwnCappedAtTheSet) {
    // Level 4 covers the first four pieces: the player gets stacks 1 and 3, the enemies get 2, and
    // the fourth adds nothing. The fifth, with stack 5, is not collected yet.
    collectables->SetLevel("Set_Pirates", 4);
    EXPECT_EQ(ForPlayer(),
              (std::vector<std::pair<const BoosterEffectData*, float>>{{player, 1}, {player, 3}}));
    std::vector<BoosterEffectInfo> enemies;
    collectables->AddEffectsForEnemyByTag(enemies, EnemyTag::Boss);
    ASSERT_EQ(enemies.size(), 1u) << "the fourth piece names no booster";
    EXPECT_EQ(enemies[0].Booster, enemy);
    EXPECT_EQ(enemies[0].StackCount, 2);
    // A set shortened since the count was saved gives what it still has.
    collectables->SetLevel("Set_Pirates", 40);
    EXPECT_EQ(ForPlayer().size(), 3u);
    EXPECT_TRUE(collectables->IsCollectionComplete("Set_Pirates"));
    EXPECT_EQ(collectables->GetCollectionCounts(), (std::vector<std::int32_t>{40}));
    // Asking for the level of an unknown set returns 0 and adds an entry for it, so this getter
    // changes the state. `IsCollectionComplete` and `GetMissingCountForCompleteCollection` add
    // none.
    EXPECT_EQ(collectables->CollectablesSetLvl("Set_Seen"), 0);
    EXPECT_EQ(collectables->GetCollectionCounts(), (std::vector<std::int32_t>{40, 0})) << "seen now";
}

TEST(CollectableSetConfigTests, TheSetsPictureIsTheLastCollectedPiecesIcon) {
    CollectableSetConfig set;
    set.SetBaseIcon = std::make_shared<engine::Sprite>();
    set.Collectables.resize(2);
    set.Collectables[1].Icon = std::make_shared<engine::Sprite>();
    // Level 0 has no collected piece and falls back to the base icon. Level n shows the piece at
    // index n - 1, so the maximum of 2 gives the piece at index 1.
    EXPECT_EQ(set.GetCollectableSetImage(0), set.SetBaseIcon);
    EXPECT_EQ(set.GetCollectableSetImage(set.MaxLvl()), set.Collectables[1].Icon);
}

}  // namespace game
