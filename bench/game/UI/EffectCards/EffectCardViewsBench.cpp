#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/EffectCards/DualEffectCardSource.h"
#include "game/Battle/EffectCards/EffectCardSequentialSourceSet.h"
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeConfig.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/UI/EffectCards/UIDualEffectCardSelectionWindow.h"
#include "tests/game/Battle/EffectCards/EffectCardsTestSupport.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/support/AllocationCounter.h"

namespace game {

// One roll of the shipped window's three views, as a reroll fills them: the main cards shown before
// move to the previous roll's exclusion, the views are filled into the current one.
struct UIDualEffectCardSelectionWindowProbe {
    static std::int32_t FillViews(UIDualEffectCardSelectionWindow& window) {
        std::swap(window._previousTemporaryExcludedCards, window._currentTemporaryExcludedCards);
        window._currentTemporaryExcludedCards.clear();
        std::int32_t best = -1;
        for (const auto& view : window._cardViews) {
            if (view)
                best = std::max(best, window.SetupCardView(*view, window._currentTemporaryExcludedCards));
        }
        return best;
    }
};

}  // namespace game

namespace {

using namespace game;

// Three dual pools of 30 main cards and 30 side cards each.
struct EffectCardViewsBenchPools {
    EffectCardViewsBenchPools() {
        for (int p = 0; p < 3; ++p) {
            std::vector<const EffectCardData*> goods;
            std::vector<const EffectCardData*> bads;
            for (int i = 0; i < 30; ++i) {
                goods.push_back(&shelf.Card("Good" + std::to_string(p) + "_" + std::to_string(i)));
                bads.push_back(&shelf.Card("Bad" + std::to_string(p) + "_" + std::to_string(i),
                                           EffectCardType::SpawnEnemy));
            }
            const auto rarity = static_cast<DualEffectSourceType>(p + 1);
            const auto& sides = shelf.Pool("Sides" + std::to_string(p), bads);
            pools.push_back(&shelf.Dual("Pool" + std::to_string(p), rarity, goods, &sides));
            // The run's applied unique cards: five of each pool.
            for (int i = 0; i < 5; ++i) excluded.insert(goods[static_cast<std::size_t>(i * 6)]);
        }
    }
    std::unique_ptr<IEffectCardSourceSet> Set() const {
        std::vector<std::unique_ptr<IEffectCardSource>> sources;
        for (const auto* pool : pools) sources.push_back(std::make_unique<DualEffectCardSource>(*pool));
        return std::make_unique<EffectCardSequentialSourceSet>(std::move(sources),
                                                               EffectCardSelectionType::HardModeWave);
    }
    effect_cards_test::CardShelf shelf;
    std::vector<const DualEffectCardSourceScriptableObject*> pools;
    std::unordered_set<const EffectCardData*> excluded;
};

}  // namespace

// The fill of the shipped window's three card views from pools of 30 with the four exclusions (the
// run's unique cards, the roll before, the roll being made, the window's picked uniques): draws, texts,
// rarity marks and flavour lines.
static void BM_EffectCardViewsFillThree(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    {
        root_test_support::MetaRootContext context;
        context.World().Frames(1);
        engine::Container& root = context.Root();
        BattleRunData run(root.Resolve<engine::ISubscriber<EnemyKilledEvent>>(),
                          root.Resolve<engine::ISubscriber<AdWatchEvent>>(),
                          root.Resolve<engine::ISubscriber<AdFailEvent>>(),
                          root.Resolve<IDefinitionsProvider>(), context.World().Loop());
        std::unique_ptr<engine::Container> scene =
            root.CreateChild([&run](engine::ContainerBuilder& builder) { builder.RegisterInstance(run); });
        const auto& config = root.Resolve<HardModeConfig>();
        EffectCardViewsBenchPools pools;
        std::unique_ptr<IEffectCardSourceSet> set = pools.Set();
        UIDualEffectCardSelectionWindowParameters parameters(*set, config.WaveEffectCardSelectionPrefabName(),
                                                             pools.excluded, false, false, {});
        auto& window = scene->Resolve<UiWindowsManager>().Show<UIDualEffectCardSelectionWindow>(
            std::move(parameters), true);
        // Every card's lock listed once, as the window's first roll does.
        UIDualEffectCardSelectionWindowProbe::FillViews(window);
        testing_support::AllocationCounter allocations;
        for (auto _ : state)
            benchmark::DoNotOptimize(UIDualEffectCardSelectionWindowProbe::FillViews(window));
        state.counters["allocs/op"] =
            benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
        engine::DestroyImmediate(scene->Resolve<UiWindowsManager>().GetObject());
        scene->Dispose();
    }
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_EffectCardViewsFillThree);
