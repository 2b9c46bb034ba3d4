/*
 * Times three uses of an upgrade tree: gathering an enemy's effects, checking whether a node can
 * be upgraded, and building the view. FillChain writes nodes and their progress into a
 * TreeProgressionWorld, and each benchmark asks for the module only after that. The view benchmark
 * also needs a headless scene world and widget templates, and it makes and destroys a whole page
 * in each pass.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/AllocationsPerIteration.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLine.h"
#include "game/UI/TreeProgression/TreeView.h"
#include "tests/game/Progress/TreeProgression/TreeProgressionWorld.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using game::EnemyAbilityData;
using game::RegularAbilityData;
using tree_test::Node;
using TreeType = game::TreeAbilities::TreeType;

// An attack tree of `count` nodes in a chain from the start node, every node at level 1; every third
// one an enemy node for bosses, every fifth a regular enemy node.
void FillChain(tree_test::TreeProgressionWorld& w, int count) {
    for (int id = 1; id <= count; ++id) {
        // Node 1 hangs on the start node 0 and every other node on the one before it, so the chain
        // never forks.
        const std::vector<std::int32_t> parents =
            id == 1 ? std::vector<std::int32_t>{0} : std::vector<std::int32_t>{id - 1};
        std::shared_ptr<game::TreeAbilityData> node;
        // Divisibility by 3 is tested first, so 15 and 30 become boss nodes and not regular enemy
        // ones. With 40 nodes this gives 13 boss nodes and 6 regular enemy nodes, 19 in all.
        if (id % 3 == 0) {
            auto enemy = Node<EnemyAbilityData>(id, parents, {w.Coins(1), w.Coins(1)}, w.damage, {1, 2});
            enemy->EnemyTags = {game::EnemyTag::Boss};
            node = enemy;
        } else {
            node = Node<RegularAbilityData>(id, parents, {w.Coins(1), w.Gems(1)}, w.damage, {1, 2});
            if (id % 5 == 0) node->UnitType = game::Faction::Enemy;
        }
        // Three columns, each node one row below the last: node 1 lies at (0, -1), node 2 at (1,
        // -2), node 3 at (-1, -3) and node 4 at (0, -4) again.
        node->PositionInUI = {static_cast<float>(id % 3 - 1), static_cast<float>(-id)};
        w.Add(node);
        w.state.Progress[TreeType::Attack][id] = 1;
    }
}

}  // namespace

// A spawned enemy's tree effects: 40 listed nodes, about half of them enemy nodes.
static void BM_TreeAddEffectsForEnemyByTag(benchmark::State& state) {
    tree_test::TreeProgressionWorld w;
    FillChain(w, 40);
    game::TreeProgressionModule& module = w.Module();
    std::vector<game::BoosterEffectInfo> effects;
    // Room for more effects than the 40 nodes, kept by clear(), so that growth of the list does
    // not blur the allocation count.
    effects.reserve(64);
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        effects.clear();
        module.AddEffectsForEnemyByTag(effects, game::EnemyTag::Boss);
        benchmark::DoNotOptimize(effects.data());
    }
    bench_support::SetAllocations(state, allocations);
}
BENCHMARK(BM_TreeAddEffectsForEnemyByTag);

// The upgrade buttons' check of a node priced in two resources.
static void BM_TreeCanUpgradeTwoResources(benchmark::State& state) {
    tree_test::TreeProgressionWorld w;
    FillChain(w, 4);
    game::TreeProgressionModule& module = w.Module();
    w.wallet->Add(*w.coins, 100, game::Grade::Common, "bench", false, true);
    // Node 2 is divisible by neither 3 nor 5, so it is a regular node, with one coin and one gem
    // entry in its price list.
    const game::TreeAbilityData& node = w.AttackNode(2);
    // Kept outside the loop, so the same optional is passed to every check.
    std::optional<std::vector<game::TreePriceEntry>> prices;
    for (auto _ : state) {
        benchmark::DoNotOptimize(module.CanUpgrade(TreeType::Attack, node, prices, true));
    }
}
BENCHMARK(BM_TreeCanUpgradeTwoResources);

// A tree view of 20 nodes and their lines built headless, widgets and lines made anew each time.
static void BM_TreeViewBuild20Nodes(benchmark::State& state) {
    testing_support::HeadlessWorld headless;
    tree_test::TreeProgressionWorld w;
    FillChain(w, 20);
    game::TreeProgressionModule& module = w.Module();
    // The parent of the widget templates. It is switched off once they are complete, so the
    // templates themselves are not active in the scene.
    engine::SceneObject& templates = engine::SceneObject::Create("Templates");
    templates.AddRectTransform();
    engine::SceneObject& nodeObject = engine::SceneObject::Create("Node", &templates.GetTransform());
    nodeObject.AddRectTransform().SetSizeDelta({150, 150});
    auto& node = nodeObject.AddComponent<game::TreeAbilityUI>();
    node._button = &nodeObject.AddComponent<engine::Button>();
    engine::SceneObject& level = engine::SceneObject::Create("Level", &nodeObject.GetTransform());
    level.AddRectTransform();
    node._levelText = &level.AddComponent<engine::Text>();
    engine::SceneObject& lineObject = engine::SceneObject::Create("Line", &templates.GetTransform());
    lineObject.AddRectTransform();
    auto& line = lineObject.AddComponent<engine::UiLine>();
    templates.SetActive(false);
    for (auto _ : state) {
        engine::SceneObject& page = engine::SceneObject::Create("Page");
        page.AddRectTransform().SetSizeDelta({1000, 4000});
        // The page needs this child before the view is made from the page's transform.
        engine::SceneObject::Create("Lines", &page.GetTransform()).AddRectTransform();
        // The one line template fills both line roles.
        game::TreeView view(module, *w.attackAsset, page.GetTransform(), {&node, &line, &line}, nullptr,
                            engine::Vector2{200, 180}, -110.0f, 120.0f, nullptr);
        view.BuildTree();
        // Runs after BuildTree, since lines join widgets that must exist. The chain of 20 has 19
        // links between its nodes, besides the one from node 1 to the start node.
        view.CreateConnectionsBetweenNodes();
        benchmark::DoNotOptimize(view.VerticalSize());
        // The page is destroyed in each pass so that pages do not pile up in the world, and off
        // the clock so that only building counts. The view itself goes out of scope after
        // ResumeTiming, so its destructor is still timed.
        state.PauseTiming();
        engine::DestroyImmediate(page);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TreeViewBuild20Nodes)->Unit(benchmark::kMicrosecond);
