/*
 * Measures the lists on the result screens: the reward grid, both as one animated frame and as an
 * immediate refill, and the damage rows. The two grid benchmarks share GridScene, which wires a
 * cell template by hand and prepares thirty rewards; the damage benchmark builds its own context,
 * run data and row template. The refill and damage benchmarks fill their list once before the
 * loop, so the timed calls find cells or rows already made. The console is off during the loops
 * and on again at the end.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Data/GameResources/GameResource.h"
#include "game/Data/Idle/Parts/GlobalPartsConfig.h"
#include "game/UI/Results/DamageDealtStatistics/DamageDealtStatisticsView.h"
#include "game/UI/Results/WinLose/RewardsGrid.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/support/AllocationCounter.h"

namespace result_screens_bench {

// Gives each object a size of 100 by 100, so images and texts placed on it have a real area.
engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& child = engine::SceneObject::Create(name, &parent.GetTransform());
    child.AddRectTransform().SetSizeDelta({100, 100});
    return child;
}

// A grid with a stackable cell template (background, icon and count), in the units' headless scene.
struct GridScene {
    GridScene() {
        // The context is a member and is constructed before this body runs, so the console goes
        // quiet only from here on.
        engine::Log::SetConsoleEnabled(false);
        coins = &context.Definitions().Add<game::GameResource>("Coins_Res");
        engine::SceneObject& root = engine::SceneObject::Create("Grid");
        root.AddRectTransform();
        grid = &root.AddComponent<game::RewardsGrid>();
        engine::SceneObject& cell = Child(root, "Cell");
        auto& view = cell.AddComponent<game::ResourceView>();
        engine::SceneObject& content = Child(cell, "Content");
        view._content = &content;
        view._icon = &Child(content, "Icon").AddComponent<engine::Image>();
        view._count = &Child(content, "Count").AddComponent<engine::Text>();
        // Switched off once it is wired, as this cell is the model for the others and not a reward
        // itself.
        cell.SetActive(false);
        grid->_template = &view;
        // The cells get a parent of their own beside the template, so the template is not among
        // them.
        grid->_container = &Child(root, "Cells").GetTransform();
        grid->_delayBetweenCells = 0.05f;
        // Follows the template and container, and has to come before the first SetRewardsList.
        grid->Inject(context.Root(), nullptr);
        for (int i = 0; i < 30; ++i) {
            game::ResourceData reward;
            reward.resource = coins;
            // Counts run from 10 to 39, so each cell has a different two-digit number to show.
            reward.count = 10 + i;
            rewards.push_back(reward);
        }
    }
    ~GridScene() { engine::Log::SetConsoleEnabled(true); }

    units_test::UnitsTestContext context;
    // Points to a definition held by the context, so it is valid only while the context lives.
    const game::GameResource* coins = nullptr;
    game::RewardsGrid* grid = nullptr;
    std::vector<game::ResourceData> rewards;
};

}  // namespace result_screens_bench

// One frame of a result screen while its 30 reward cells pop in (a sequence per cell and the grid's),
// the whole engine frame included; a new appearance starts, untimed, whenever one ends.
static void BM_ResultGridStagedAnimationFrame(benchmark::State& state) {
    result_screens_bench::GridScene scene;
    game::RewardsGrid& grid = *scene.grid;
    // The second argument, true here and false in the refill benchmark, is what makes the cells
    // appear in stages.
    auto restart = [&] { grid.SetRewardsList(scene.rewards, true, nullptr, false); };
    restart();
    // Two frames pass before counting starts, which leaves out the first work after the start of
    // the animation.
    scene.context.World().Frames(2);
    testing_support::AllocationCounter allocations;
    // PauseTiming stops the clock but not the allocation counter, so restarts are added up here
    // and subtracted at the end. With 500 allocations in total and 480 from restarts, 20 would be
    // spread over the frames.
    std::uint64_t restartAllocations = 0;
    for (auto _ : state) {
        scene.context.World().Frames(1);
        // Tested after the frame, so the frame in which the animation ends is still timed, and the
        // next iteration begins with a running one.
        if (!grid.Animation().IsActive()) {
            state.PauseTiming();
            const std::uint64_t before = allocations.Count();
            restart();
            restartAllocations += allocations.Count() - before;
            state.ResumeTiming();
        }
    }
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(allocations.Count() - restartAllocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ResultGridStagedAnimationFrame)->Unit(benchmark::kMicrosecond);

// Showing 30 rewards at once on cells made by an earlier list (a skipped screen's final state).
static void BM_SetRewardsListOf30OnReusedCells(benchmark::State& state) {
    result_screens_bench::GridScene scene;
    game::RewardsGrid& grid = *scene.grid;
    // Makes the cells before timing starts; without it the first iteration would also pay for
    // creating them.
    grid.SetRewardsList(scene.rewards, false, nullptr, false);
    for (auto _ : state) {
        grid.SetRewardsList(scene.rewards, false, nullptr, false);
        benchmark::DoNotOptimize(grid.CellsInUse());
    }
    // A plain value, not an average: the number of cells in use after the last call.
    state.counters["cells"] = static_cast<double>(grid.CellsInUse());
}
BENCHMARK(BM_SetRewardsListOf30OnReusedCells)->Unit(benchmark::kMicrosecond);

// The damage panel rebuilt on its rows for ten equipped weapons and gadgets and two temporary pets.
static void BM_DamageRowsOf12OnReuse(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    game::GlobalPartsConfig looks;
    looks.PartTypeConfigs.push_back({game::PartType::Weapon, nullptr});
    looks.RarityVisualConfig._rarityVisuals.push_back({});
    looks.TiersVisualConfig._tierVisuals.push_back({});
    // The lambda captures looks by reference, so looks is filled beforehand and declared first, to
    // outlive the context.
    units_test::UnitsTestContext context(
        [&looks](engine::ContainerBuilder& b) { b.RegisterInstance(looks); });
    game::BattleRunData run(context.Subscriber<game::EnemyKilledEvent>(),
                            context.Subscriber<game::AdWatchEvent>(), context.Subscriber<game::AdFailEvent>(),
                            context.Definitions(), context.World().Loop());
    // The first five slots are for weapons and the last five for gadgets; the test i < 5 below
    // depends on this order.
    const game::EquipType slots[] = {game::EquipType::MainWeapon,    game::EquipType::SecondWeapon,
                                     game::EquipType::SecondWeapon2, game::EquipType::SecondWeapon3,
                                     game::EquipType::SecondWeapon4, game::EquipType::Gadget1,
                                     game::EquipType::Gadget2,       game::EquipType::Gadget3,
                                     game::EquipType::Gadget4,       game::EquipType::Gadget5};
    for (int i = 0; i < 10; ++i) {
        const std::string id = "Part" + std::to_string(i);
        // The resource is added under the same id as the part equipped next, so the two can be
        // matched by that id.
        context.Definitions().Add<game::GameResource>(id);
        context.Equip(slots[i], i < 5 ? game::PartType::Weapon : game::PartType::Gadget, {}, id);
        // Damage rises from 100 to 1000, which adds up to 5500. The two pets below add 350 and
        // 150, for a total of 6000 over 12 entries.
        run.DamageDealtByEquippedItem.emplace_back(slots[i], 100.0f * static_cast<float>(i + 1));
    }
    run.DamageDealtByTemporaryPet = {{game::PetUIData{"Buddy", 2, 5, ""}, 350.0f},
                                     {game::PetUIData{"Pal", 1, 5, ""}, 150.0f}};
    engine::SceneObject& root = engine::SceneObject::Create("Panel");
    root.AddRectTransform();
    auto& view = root.AddComponent<game::DamageDealtStatisticsView>();
    engine::SceneObject& rows = result_screens_bench::Child(root, "Rows");
    engine::SceneObject& row = result_screens_bench::Child(rows, "Row");
    auto& element = row.AddComponent<game::DamageDealtStatisticsElement>();
    element._title = &result_screens_bench::Child(row, "Title").AddComponent<engine::Text>();
    element._totalDamage = &result_screens_bench::Child(row, "Damage").AddComponent<engine::Text>();
    element._progressValue = &result_screens_bench::Child(row, "Share").AddComponent<engine::Text>();
    element._partView = &result_screens_bench::Child(row, "Part").AddComponent<game::ResourceView>();
    element._gadgetView = &result_screens_bench::Child(row, "Gadget");
    // The bar sits one level deeper than the other parts of the row, under its own background
    // object.
    engine::SceneObject& back = result_screens_bench::Child(row, "Back");
    element._progress = &result_screens_bench::Child(back, "Bar").AddComponent<engine::Image>();
    view._viewTemplate = &element;
    // The holder is the template's own parent, so here the template row lies under the same object
    // as the rows, unlike in the grid.
    view._holder = &rows.GetTransform();
    // The template is injected on its own, apart from the view, before the first rows are made
    // from it.
    context.Root().Inject(element);
    view.Inject(&run, &context.Equipment(), context.Root());
    // Creates the rows untimed, so the loop measures only the rebuild on existing ones.
    view.InstantiateStatsViews();
    for (auto _ : state) {
        view.InstantiateStatsViews();
        benchmark::DoNotOptimize(view.RowsShown());
    }
    state.counters["rows"] = static_cast<double>(view.RowsShown());
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_DamageRowsOf12OnReuse)->Unit(benchmark::kMicrosecond);
