/*
 * Checks the talent graph as plain data: which nodes count as connected, how children, stacks and
 * new ids are found, how nodes are copied and read from JSON, and which broken graphs are refused.
 * Most tests build a small graph from Bare nodes through Graph and query it directly, with no
 * wallet or module. The test of broken graphs is the exception: it needs real price resources and
 * a records provider, so it borrows them from TreeProgressionWorld without making that world's
 * module.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/serialization/Json.h"
#include "game/Data/TreeProgression/TreeAbilities.h"
#include "game/Progress/TreeProgression/TreeProgressionInstaller.h"
#include "game/Utils/Installation/FeatureTypes.h"
#include "tests/game/Progress/TreeProgression/TreeProgressionWorld.h"

namespace {

using game::EnemyAbilityData;
using game::RegularAbilityData;
using game::TreeAbilities;
using tree_test::Node;

// With no prices the node gets a MaxLevel of 0, and with no booster it has no effect, so only its
// id and parents matter. It is marked as a start node when the parents are exactly {0}.
std::shared_ptr<RegularAbilityData> Bare(std::int32_t id, std::vector<std::int32_t> parents) {
    return Node<RegularAbilityData>(id, std::move(parents), {}, nullptr, {});
}

// Keeps the order of the list, which the tests rely on for results such as ConnectedData. A null
// pointer becomes an entry without a node, as the "empty link" case needs.
TreeAbilities Graph(std::vector<std::shared_ptr<game::TreeAbilityData>> nodes) {
    TreeAbilities tree;
    for (auto& node : nodes) tree.AllNodes.push_back({std::move(node), false, {}});
    return tree;
}

TEST(TreeAbilitiesTests, ANodeIsConnectedWhenItsChainOfFirstParentsEndsAtTheRoot) {
    // Node 9 goes 9, 2, 1, 0 and is connected; the unknown 42 in node 2 does no harm because it is
    // not the first parent. Node 3 fails since its first parent is 42, and node 4 since it lists a
    // second parent beside 0. Nodes 6 and 7 point at each other and 8 at itself, so the walk must
    // also end on a cycle.
    const TreeAbilities tree = Graph({Bare(1, {0}), Bare(2, {1, 42}), Bare(3, {42, 1}), Bare(4, {0, 5}),
                                      Bare(5, {}), Bare(6, {7}), Bare(7, {6}), Bare(8, {8}), Bare(9, {2})});
    struct Case {
        std::int32_t id;
        bool connected;
    };
    for (const Case& c : {Case{1, true}, Case{2, true}, Case{3, false}, Case{4, false}, Case{5, false},
                          Case{6, false}, Case{7, false}, Case{8, false}, Case{9, true}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(tree.CheckParentExists(*tree.GetNodeById(c.id)), c.connected);
    }
    // The list has to agree with the single checks above and keep the order of AllNodes.
    std::vector<std::int32_t> connected;
    for (const game::TreeAbilityData* node : tree.ConnectedData()) connected.push_back(node->ID);
    EXPECT_EQ(connected, (std::vector<std::int32_t>{1, 2, 9}));
}

TEST(TreeAbilitiesTests, ANodeWithTwoParentsIsAChildOfBothAndOnlyConnectedNodesAreChildren) {
    // Node 5 names 3 only as its second parent, and its first parent 42 does not exist. It is
    // therefore left out of the children of 3, though a lookup by id still finds it.
    const TreeAbilities tree =
        Graph({Bare(1, {0}), Bare(2, {1}), Bare(3, {1}), Bare(4, {2, 3}), Bare(5, {42, 3})});
    auto ids = [](const std::vector<const game::TreeAbilityData*>& nodes) {
        std::vector<std::int32_t> list;
        for (const auto* node : nodes) list.push_back(node->ID);
        return list;
    };
    EXPECT_EQ(ids(tree.GetNodeChildren(1)), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(ids(tree.GetNodeChildren(2)), (std::vector<std::int32_t>{4}));
    EXPECT_EQ(ids(tree.GetNodeChildren(3)), (std::vector<std::int32_t>{4})) << "5 is not connected";
    EXPECT_EQ(tree.GetFirstNode()->ID, 1);
    EXPECT_EQ(tree.GetNodeById(5)->ID, 5) << "lookups by id see every node";
    EXPECT_EQ(tree.GetNodeById(77), nullptr);
}

TEST(TreeAbilitiesTests, StacksPerLevelAreTheListEntryOfThatLevel) {
    // Levels count from 1, so level 2 reads the second entry, 3. Level 0, a negative level, a
    // level past the end and an empty list all give 0 stacks.
    game::TreeEffect effect;
    EXPECT_EQ(effect.GetCountByLvl(1), 0);
    effect.AppliedCount = {1, 3, 6};
    for (auto [level, stacks] : {std::pair{0, 0}, {1, 1}, {2, 3}, {3, 6}, {4, 0}, {-1, 0}})
        EXPECT_EQ(effect.GetCountByLvl(level), stacks) << level;
}

TEST(TreeAbilitiesTests, NewIdsFollowTheLargestUsedId) {
    TreeAbilities tree;
    EXPECT_EQ(tree.NewId(), 1);
    EXPECT_EQ(tree.NewId(), 1) << "nothing recorded while no id is in use";
    // The gap at 3 is not filled: the next id is the largest plus one, 5. That id is recorded,
    // which is why the second call gives 6.
    tree._usedId = {1, 2, 4};
    EXPECT_EQ(tree.NewId(), 5);
    EXPECT_EQ(tree.NewId(), 6);
    // Refresh replaces the recorded ids with those of the given nodes, so 1, 2, 4, 5 and 6 are
    // gone afterwards.
    tree.Refresh({{Bare(3, {0}), false, {}}, {Bare(8, {3}), false, {}}});
    EXPECT_EQ(tree._usedId, (std::vector<std::int32_t>{3, 8}));
}

TEST(TreeAbilitiesTests, CopiesOwnTheirListsAndResizeFitsThePricesToTheLevels) {
    // Two empty prices give the node a MaxLevel of 2, so the resizes below first grow the list to
    // 4 and then cut it to 1.
    auto enemy = Node<EnemyAbilityData>(5, {1}, {{}, {}}, nullptr, {});
    enemy->EnemyTags = {game::EnemyTag::Boss};
    std::unique_ptr<game::TreeAbilityData> copy = enemy->Clone();
    auto* enemyCopy = dynamic_cast<EnemyAbilityData*>(copy.get());
    ASSERT_NE(enemyCopy, nullptr);
    EXPECT_EQ(enemyCopy->AbilityTitle, "Node5(Copy)");
    EXPECT_EQ(enemyCopy->ID, 5);
    // Changing the copy's lists must leave the original's at one entry each; shared lists would
    // show 2.
    enemyCopy->EnemyTags.push_back(game::EnemyTag::Elite);
    enemyCopy->Parents.push_back(9);
    EXPECT_EQ(enemy->EnemyTags.size(), 1u);
    EXPECT_EQ(enemy->Parents.size(), 1u);

    enemy->MaxLevel = 4;
    enemy->Resize();
    EXPECT_EQ(enemy->PriceForEachLvl.price.size(), 4u);
    enemy->MaxLevel = 1;
    enemy->Resize();
    EXPECT_EQ(enemy->PriceForEachLvl.price.size(), 1u);
    EXPECT_EQ(EnemyAbilityData().UnitType, game::Faction::Enemy);
    EXPECT_EQ(EnemyAbilityData().EnemyTags, std::vector<game::EnemyTag>{game::EnemyTag::All});
    EXPECT_EQ(RegularAbilityData().ID, game::NodeData::UnsetId);
}

// The asset checks at start-up, each naming the asset and the field.
TEST(TreeAbilitiesTests, ABrokenGraphFailsTheStartNamingAssetAndField) {
    tree_test::TreeProgressionWorld w;
    // One price means one level, so these nodes are consistent until a case breaks them.
    auto priced = [&](std::int32_t id, std::vector<std::int32_t> parents) {
        return Node<RegularAbilityData>(id, std::move(parents), {w.Coins(1)}, nullptr, {});
    };
    struct Case {
        std::string name;
        std::vector<std::shared_ptr<game::TreeAbilityData>> nodes;
        std::string field;
    };
    auto shortPrices = priced(2, {1});
    // Raised after the node was made, so three levels now have a single price.
    shortPrices->MaxLevel = 3;
    auto secondStart = priced(2, {0});
    auto badStart = priced(1, {0});
    // The start flag was set while the parents were {0} and stays on, which gives a start node
    // with an extra parent.
    badStart->Parents = {0, 3};
    const std::vector<Case> cases = {
        {"no start node", {priced(2, {1})}, "AllNodes has no start node"},
        {"two start nodes", {priced(1, {0}), secondStart}, "more than one start node"},
        {"an id twice", {priced(1, {0}), priced(1, {1})}, "AllNodes[1].Data.ID"},
        {"prices short", {priced(1, {0}), shortPrices}, "AllNodes[1].Data.PriceForEachLvl"},
        {"start parents", {badStart}, "AllNodes[0].Data.Parents"},
        {"empty link", {priced(1, {0}), nullptr}, "AllNodes[1].Data holds no node"},
    };
    w.wallet = &w.economy.Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TreeAbilities tree = Graph(c.nodes);
        tree.SetAssetName("Tree_Broken");
        // A filled reset price leaves the nodes as the broken part of each case.
        tree.ResetPrice = w.Gems(1);
        try {
            tree.LinkReferences(w.economy.Scope().Records().Provider());
            ADD_FAILURE() << "accepted";
        } catch (const engine::InvalidOperationException& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Tree_Broken"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

}  // namespace

namespace {

// Node data reads only as a registered kind of node: another record's "$type" is refused, not read into
// whatever type carries that name.
TEST(TreeAbilitiesTests, NodeDataReadsOnlyAsARegisteredKindOfNode) {
    game::FeatureTypes types;
    game::TreeProgressionInstaller::RegisterTreeProgressionTypes(types);
    const std::string enemy =
        R"({"Id":1,"AllNodes":[{"Data":{"$type":"TreeProgression.Data.EnemyAbilityData","ID":4,"EnemyTags":[7]}}]})";
    // The tag list in the JSON replaces the default {All} and does not add to it. UnitType is
    // absent there and keeps the Enemy value of the node's constructor.
    const auto tree = engine::FromJson<TreeAbilities>(enemy);
    ASSERT_EQ(tree.AllNodes.size(), 1u);
    const auto* node = dynamic_cast<const EnemyAbilityData*>(tree.AllNodes[0].Data.get());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->EnemyTags, std::vector<game::EnemyTag>{game::EnemyTag::Boss});
    EXPECT_EQ(node->UnitType, game::Faction::Enemy);
    const std::string foreign =
        R"({"Id":1,"AllNodes":[{"Data":{"$type":"Data.Locks.ByCompletedWavesLock","ID":4}}]})";
    EXPECT_ANY_THROW(engine::FromJson<TreeAbilities>(foreign));
}

}  // namespace
