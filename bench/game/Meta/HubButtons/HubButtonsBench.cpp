#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/Meta/HubButtons/MainButton.h"
#include "game/Meta/HubButtons/ShopButton.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempFolder.h"

namespace hub_buttons_bench {

class OpenHubButtonLocks final : public game::ILocksResolver {
public:
    bool IsUnlocked(const game::Lock*) override { return true; }
};

// A shop cell without a badge: the shop button walks every cell each frame.
class QuietCell : public engine::Component, public game::IShopElementWithPoi {
public:
    bool IsPoiOn() const override { return false; }
};

}  // namespace hub_buttons_bench

// One frame of the home and shop buttons' badges: the home button's tests behind an open lock, the shop
// button over twelve cells without a badge (its longest walk). No allocation.
static void BM_MainAndShopButtonsPerFrame(benchmark::State& state) {
    using namespace hub_buttons_bench;
    engine::Log::SetConsoleEnabled(false);
    testing_support::TempFolder data;
    engine::EngineOptions options;
    options.dataFolder = data.Path();
    engine::Engine engine(options);
    OpenHubButtonLocks locks;
    engine::SceneObject& content = engine::SceneObject::Create("ShopContent");
    for (int i = 0; i < 12; ++i)
        engine::SceneObject::Create("Cell", &content.GetTransform()).AddComponent<QuietCell>();
    engine::SceneObject& object = engine::SceneObject::Create("Navigation");
    object.SetActive(false);
    auto& main = object.AddComponent<game::MainButton>();
    main._lock = std::make_shared<game::Lock>();
    main._poiDefault = engine::SceneObject::Create("MainPoi", &object.GetTransform());
    main.Inject(&locks);
    auto& shop = object.AddComponent<game::ShopButton>();
    shop._lock = std::make_shared<game::Lock>();
    shop._shopContent = content;
    shop._poiDefault = engine::SceneObject::Create("ShopPoi", &object.GetTransform());
    shop.Inject(&locks);
    object.SetActive(true);
    shop.Start();
    if (shop.ShopElementCount() != 12) state.SkipWithError("the shop's cells were not found");
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        main.Update();
        shop.Update();
        benchmark::DoNotOptimize(main.IsPoiOn());
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_MainAndShopButtonsPerFrame);
