/*
 * Measures two pieces of UI work: showing a window that already exists and computing the layout of
 * a grid with 200 children. The first goes through the window manager, which needs a resource
 * provider, an analytics provider and a canvas before it can show anything; the second calls the
 * grid's layout methods directly. Each benchmark does its operation once before counting
 * allocations, so the figures describe repeated use.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/UI/Framework/Idle/Elements/CustomGridLayoutGroup.h"
#include "tests/game/Utils/Support/TemplateProvider.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempFolder.h"

namespace ui_windows_bench {

// A window with no content or behaviour of its own, so that the time of a show is the manager's.
class PlainWindow : public engine::Component, public game::IUiWindow<PlainWindow> {
public:
    static constexpr std::string_view TypeName = "PlainWindow";
    engine::Component& WindowComponent() override { return *this; }
};

// Takes every event and keeps none, so that only the manager's own work is measured.
class QuietAnalytics final : public game::IAnalyticsProvider {
public:
    void TrackEvent(std::string_view, const game::AnalyticsParameters&, game::AnalyticsNetworkType) override {
    }
    void SetParam(std::string_view, std::string_view, game::AnalyticsNetworkType) override {}
};

}  // namespace ui_windows_bench

// The show of a window already made: reordering, activation, the show hook and the "WindowOpened"
// report, with no allocation once the window's parameters are cached.
static void BM_CachedWindowShow(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    testing_support::TempFolder data;
    engine::EngineOptions options;
    options.dataFolder = data.Path();
    engine::Engine engine(options);
    game::test::TemplateProvider templates;
    // The template is added under the same text as TypeName, so keep the two in step.
    templates.Add("PlainWindow").AddComponent<ui_windows_bench::PlainWindow>();
    ui_windows_bench::QuietAnalytics analytics;
    engine::ContainerBuilder builder;
    // Both objects are registered under their interfaces and by reference, so they must outlive
    // the container.
    builder.RegisterInstance(templates).As<game::IResourceProvider>();
    builder.RegisterInstance(analytics).As<game::IAnalyticsProvider>();
    std::unique_ptr<engine::Container> scope = builder.Build();
    engine::SceneObject& root = engine::SceneObject::Create("UiWindowsManager");
    root.AddRectTransform();
    auto& canvas = root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::GraphicRaycaster>();
    auto& manager = root.AddComponent<game::UiWindowsManager>();
    // The canvas is set by hand before injection, so the manager has it from the start.
    manager.canvas = &canvas;
    scope->Inject(manager);
    // The first show makes the window; the loop then meets the one that exists. Without this line
    // its creation would fall into the measurement.
    manager.Show<ui_windows_bench::PlainWindow>();
    testing_support::AllocationCounter allocations;
    for (auto _ : state) benchmark::DoNotOptimize(&manager.Show<ui_windows_bench::PlainWindow>());
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
    // Done while the engine and the registered objects are still alive, since they are destroyed
    // when the function returns.
    scope->Dispose();
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_CachedWindowShow);

// A five-column grid placing 200 cells and its height, as a long reward list does on every rebuild.
static void BM_GridLayoutOf200Children(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    testing_support::TempFolder data;
    engine::EngineOptions options;
    options.dataFolder = data.Path();
    engine::Engine engine(options);
    engine::SceneObject& root = engine::SceneObject::Create("Grid");
    root.AddRectTransform().SetSizeDelta({1000, 100});
    auto& grid = root.AddComponent<game::CustomGridLayoutGroup>();
    // Five columns put the 200 children into 40 full rows.
    grid.Columns = 5;
    for (int i = 0; i < 200; ++i) {
        engine::SceneObject& child = engine::SceneObject::Create("Cell");
        child.AddRectTransform();
        child.GetTransform().SetParent(&root.GetTransform(), false);
    }
    // A first pass before counting, in the same order as in the loop, so that storage which grows
    // once is not counted.
    grid.CalculateLayoutInputHorizontal();
    grid.CalculateLayoutInputVertical();
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        // Nothing changes between passes, so each one computes the layout of the same 200
        // children.
        grid.CalculateLayoutInputHorizontal();
        grid.CalculateLayoutInputVertical();
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_GridLayoutOf200Children);
