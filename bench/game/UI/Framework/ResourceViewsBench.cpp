/*
 * Times the inventory's part cell being laid out again and a reward grid being rebuilt from a list
 * of 100 rewards. Scene supplies the engine and a container holding the visual settings, Part
 * makes varied item data, and PartCell builds the object tree a ResourceView fills. The cell
 * benchmark sets up one view over and over, while the grid benchmark uses such a view as the
 * template for its cells. In both, the view or grid is injected before its first set-up, and the
 * item data points at a definition that must outlive it.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Parts/GlobalPartsConfig.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/UI/Framework/Idle/SimpleGrid.h"
#include "game/UI/Framework/Inventory/ResourceView.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempFolder.h"

namespace resource_views_bench {

// The looks of every rarity, tier and part type a cell may ask for.
game::GlobalPartsConfig PartsConfig() {
    game::GlobalPartsConfig config;
    // The rarities, tiers and types listed in this function are the ones Part picks from. A value
    // added there needs its entry here too.
    for (game::RarityType rarity : {game::RarityType::Common, game::RarityType::Rare, game::RarityType::Epic})
        config.RarityVisualConfig._rarityVisuals.push_back({.Rarity = rarity});
    for (game::PartTier tier : {game::PartTier::Tier1, game::PartTier::Tier2, game::PartTier::Tier3})
        config.TiersVisualConfig._tierVisuals.push_back({.Tier = tier});
    config.PartTypeConfigs = {{.Type = game::PartType::Body}, {.Type = game::PartType::Weapon}};
    return config;
}

engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& child = engine::SceneObject::Create(name, &parent.GetTransform());
    // Gives every object a size of 100 by 100, so that layout works with real dimensions instead
    // of depending on defaults.
    child.AddRectTransform().SetSizeDelta({100, 100});
    return child;
}

// A part cell as the inventory lays it out: background, icon, level, energy, five stars and the bonus
// mark, under its content and part-details objects; `root` has its rect transform.
game::ResourceView& PartCell(engine::SceneObject& root) {
    auto& cell = root.AddComponent<game::ResourceView>();
    engine::SceneObject& content = Child(root, "Content");
    // The view's fields hold references into the tree built here; the objects themselves belong to
    // the scene under the root.
    cell._content = &content;
    cell._empty = &Child(root, "Empty");
    cell._background = &Child(content, "Background").AddComponent<engine::Image>();
    cell._icon = &Child(content, "Icon").AddComponent<engine::Image>();
    engine::SceneObject& details = Child(content, "PartDetails");
    cell._partDetails = &details;
    cell._level = &Child(details, "Level").AddComponent<engine::Text>();
    cell._energyCount = &Child(details, "Energy").AddComponent<engine::Text>();
    engine::SceneObject& stars = Child(details, "Stars");
    // The stars have no fields of their own: the view gets just their container, so nothing else
    // may be put under it.
    for (int i = 0; i < 5; ++i) Child(stars, "Star").AddComponent<engine::Image>();
    cell._starsContainer = &stars.GetTransform();
    cell._bonus = &Child(details, "Bonus");
    return cell;
}

// The owned copy of a part, as the wallet hands it to views.
struct OwnedPart {
    // Shares ownership of the record with the item inside the data, so it stays valid for as long
    // as either is kept.
    std::shared_ptr<game::PartInventoryData> record;
    game::ResourceData data;
};

// Derives the part's traits from the index, so the same index gives the same traits. Index 4 gives
// a Body of Tier2 and Rare, since 4 % 2 = 0, 4 % 3 = 1 and 4 / 3 = 1, and its number is 1 + 4 % 5
// = 5. Tier follows the remainder and rarity the quotient, so nine indices in a row cover all nine
// pairs.
OwnedPart Part(const game::PartDataConfig& definition, int index) {
    const game::PartTier tiers[] = {game::PartTier::Tier1, game::PartTier::Tier2, game::PartTier::Tier3};
    const game::RarityType rarities[] = {game::RarityType::Common, game::RarityType::Rare,
                                         game::RarityType::Epic};
    auto record = std::make_shared<game::PartInventoryData>(
        "Part" + std::to_string(index), index % 2 ? game::PartType::Weapon : game::PartType::Body,
        tiers[index % 3], 1 + index % 5, "", rarities[(index / 3) % 3],
        std::map<game::RarityType, std::string>{}, engine::DateTime());
    record->SetLevelStats(
        {{game::ParamType::PositiveEnergy, 12.0f}, {game::ParamType::NegativeEnergy, 7.0f}});
    // Takes the definition's address, so the definition must not go away before the part. The
    // item's id is new on each call, even for the same index.
    game::ResourceData data(
        &definition, 1, false,
        std::make_shared<game::UnStackableGameResourceItem>(engine::Guid::NewGuid(), record));
    // The item already has its own share of the record, so moving this one out leaves the item
    // intact.
    return {std::move(record), std::move(data)};
}

// A quiet headless engine with a scope holding the parts' looks, and a part definition.
struct Scene {
    // The members are initialised before this body runs, so the config is complete when it is
    // registered.
    Scene() {
        engine::Log::SetConsoleEnabled(false);
        options.dataFolder = data.Path();
        engine = std::make_unique<engine::Engine>(options);
        engine::ContainerBuilder builder;
        builder.RegisterInstance(config);
        scope = builder.Build();
        definition.SetAssetName("Chair");
    }
    ~Scene() {
        // Disposes the container while the engine and the config still exist, then turns console
        // logging back on, since that switch is global and would stay off for later benchmarks.
        scope->Dispose();
        engine::Log::SetConsoleEnabled(true);
    }

    // The order of these members sets the order of destruction: the container goes before the
    // config it refers to, the engine after both, and the folder last.
    testing_support::TempFolder data;
    engine::EngineOptions options;
    std::unique_ptr<engine::Engine> engine;
    game::GlobalPartsConfig config = PartsConfig();
    std::unique_ptr<engine::Container> scope;
    game::BodyPartDataConfig definition;
};

}  // namespace resource_views_bench

// Laying out one part cell again, as the inventory does for every cell on each refresh.
static void BM_PartCellSetup(benchmark::State& state) {
    resource_views_bench::Scene scene;
    engine::Container& scope = *scene.scope;
    const game::BodyPartDataConfig& definition = scene.definition;
    const resource_views_bench::OwnedPart part = resource_views_bench::Part(definition, 4);
    const std::optional<game::ResourceData> item = part.data;
    engine::SceneObject& root = engine::SceneObject::Create("Cell");
    root.AddRectTransform();
    game::ResourceView& cell = resource_views_bench::PartCell(root);
    scope.Inject(cell);
    // The first set-up is done before counting, so what it allocates just once is not charged to
    // the loop, which repeats it with the same item.
    cell.Setup(item, false, game::EquipType::None);
    testing_support::AllocationCounter allocations;
    for (auto _ : state) cell.Setup(item, false, game::EquipType::None);
    // kAvgIterations makes the library divide the total by the number of iterations.
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PartCellSetup);

// A reward grid of five columns rebuilt for 100 rewards (coins and parts): the cells are made anew for
// every list, so each pass makes and lays out 100 cells and 20 rows.
static void BM_SimpleGridSetupResourcesOf100Rewards(benchmark::State& state) {
    resource_views_bench::Scene scene;
    engine::Container& scope = *scene.scope;
    const game::BodyPartDataConfig& definition = scene.definition;
    game::CoinsResource coins;
    std::vector<resource_views_bench::OwnedPart> parts;
    std::vector<game::ResourceData> rewards;
    const game::ResourceData coinReward(&coins, 0);
    for (int i = 0; i < 100; ++i) {
        // Every fourth reward is coins, which gives 25 coin rewards and 75 parts. The coin counts
        // run from 50 at i = 0 to 146 at i = 96, set on the copy in the list and not on
        // coinReward.
        if (i % 4 == 0) {
            rewards.push_back(coinReward);
            rewards.back().count = 50 + i;
        } else {
            parts.push_back(resource_views_bench::Part(definition, i));
            rewards.push_back(parts.back().data);
        }
    }
    engine::SceneObject& root = engine::SceneObject::Create("Grid");
    // Kept inactive until the grid has its fields and is injected, so that activation does not
    // meet a half-wired grid.
    root.SetActive(false);
    root.AddRectTransform();
    engine::SceneObject& container = resource_views_bench::Child(root, "Container");
    engine::SceneObject& row = resource_views_bench::Child(root, "Row");
    // The row and cell templates stay inactive and sit beside the container, not in it, so they do
    // not count among the grid's own rows.
    row.SetActive(false);
    engine::SceneObject& cellObject = resource_views_bench::Child(root, "Cell");
    cellObject.SetActive(false);
    game::ResourceView& cell = resource_views_bench::PartCell(cellObject);
    auto& grid = root.AddComponent<game::SimpleGrid>();
    grid._rewardsContainer = container.GetRectTransform();
    grid._rewardTemplate = &cell;
    grid._rowTemplate = &row;
    grid._columnsCount = 5;
    scope.Inject(grid);
    root.SetActive(true);
    for (auto _ : state) {
        // The same list is passed every time, so each pass also has to replace the cells of the
        // pass before.
        grid.SetupResources(rewards);
        benchmark::DoNotOptimize(grid.Rewards().data());
    }
    // Reports the number of cells after the last pass, as a check that the grid was really filled.
    state.counters["cells"] = static_cast<double>(grid.Rewards().size());
}
BENCHMARK(BM_SimpleGridSetupResourcesOf100Rewards)->Unit(benchmark::kMillisecond);
