/*
 * Measures what it costs to ask whether a pop-up may show while nothing changes, both in time and
 * in allocations per iteration. Each benchmark builds a GateWorld, which shows the meta screen,
 * then shows and hides thirty more windows through the same manager and puts the gate over it. One
 * benchmark asks the gate directly; the other asks the scene starter, which is given twenty
 * pop-ups that decline. Both check the expected answer once before creating the allocation
 * counter, so the setup and that first call are not counted.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/Contexts/Starters/MetaSceneStarter.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/UIWindowOrderConfig.h"
#include "game/Data/WindowType.h"
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"
#include "game/UI/Framework/Idle/Meta/INoWindowsWhileThisActive.h"
#include "game/UI/Framework/Idle/Meta/MetaScreen.h"
#include "game/UI/MainScreen/IStartUpPopUp.h"
#include "game/UI/MainScreen/UiWindowPopUpsHelper.h"
#include "tests/game/Utils/Support/TemplateProvider.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempFolder.h"

namespace pop_up_gate_bench {

// Windows of distinct kinds held by the manager: every third awaitable (closed), every fifth one that
// forbids pop-ups (hidden), the others plain.
template <int N>
class HeldWindow : public engine::Component, public game::IUiWindow<HeldWindow<N>> {
public:
    // N is not used in the body: it only makes each instantiation a type of its own, so that Show
    // can be called for a different window type each time.
    engine::Component& WindowComponent() override { return *this; }
};
template <int N>
class HeldAwaitableWindow : public engine::Component, public game::IAwaitableWindow {
public:
    engine::Component& WindowComponent() override { return *this; }
    engine::ReactiveProperty<bool>& IsShown() override { return shown; }
    // Public so that Hold can set it from outside after hiding the window.
    engine::ReactiveProperty<bool> shown{false};
};
// Has no state of its own; the interface it implements is what sets it apart from the plain
// windows.
template <int N>
class HeldBlockingWindow : public engine::Component, public game::INoWindowsWhileThisActive {
public:
    engine::Component& WindowComponent() override { return *this; }
};

// Drops events and parameters, so showing the windows during setup records nothing.
class QuietAnalytics final : public game::IAnalyticsProvider {
public:
    void TrackEvent(std::string_view, const game::AnalyticsParameters&, game::AnalyticsNetworkType) override {
    }
    void SetParam(std::string_view, std::string_view, game::AnalyticsNetworkType) override {}
};

// Takes one window type through add, show and hide. The template has to be added first, under the
// name the manager will look for, or Show has nothing to build the window from.
template <class TW>
void Hold(game::test::TemplateProvider& templates, game::UiWindowsManager& manager, const std::string& name) {
    templates.Add(name).AddComponent<TW>();
    TW& window = manager.Show<TW>();
    manager.Hide(&window);
    // Closed by itself, as an awaited window closes.
    if constexpr (std::is_base_of_v<game::IAwaitableWindow, TW>) window.shown.SetValue(false);
}

template <int... N>
void HoldAll(game::test::TemplateProvider& templates, game::UiWindowsManager& manager,
             std::integer_sequence<int, N...>) {
    auto one = [&]<int I>() {
        // The manager names a window's template after its class.
        const std::string n = "<" + std::to_string(I) + ">";
        // Five is tested before three, so 0 and 15 become blocking windows. Of the numbers 0 to 29
        // this gives 6 blocking, 8 awaitable (3, 6, 9, 12, 18, 21, 24, 27) and 16 plain windows.
        if constexpr (I % 5 == 0)
            Hold<HeldBlockingWindow<I>>(templates, manager, "HeldBlockingWindow" + n);
        else if constexpr (I % 3 == 0)
            Hold<HeldAwaitableWindow<I>>(templates, manager, "HeldAwaitableWindow" + n);
        else
            Hold<HeldWindow<I>>(templates, manager, "HeldWindow" + n);
    };
    (one.template operator()<N>(), ...);
}

// The meta screen on its home tab with 30 other windows held by the manager, and the gate over them.
class GateWorld {
public:
    // Options reads the folder's path here, which works because data is declared before engine and
    // is already constructed.
    GateWorld() : engine(Options(data)) {
        engine::SceneObject& screenTemplate = templates.Add("MetaScreen");
        // The tabs are set up on the template, so all of them must be in place before
        // Show<MetaScreen> is called below.
        game::MetaScreen& screen = screenTemplate.AddComponent<game::MetaScreen>();
        for (game::MetaScreenTabType type :
             {game::MetaScreenTabType::Shop, game::MetaScreenTabType::Inventory,
              game::MetaScreenTabType::Main, game::MetaScreenTabType::Modes, game::MetaScreenTabType::Gym}) {
            const std::string name(engine::EnumName(type));
            // The reference is used only within this pass, so later growth of the list cannot
            // leave it stale.
            game::MetaScreenTab& tab = screen._tabs.emplace_back();
            tab._type = type;
            tab._button = &engine::SceneObject::Create("Tab" + name, &screenTemplate.GetTransform())
                               .AddComponent<engine::Button>();
            engine::SceneObject& page =
                engine::SceneObject::Create("Page" + name, &screenTemplate.GetTransform());
            tab._controlledHolder = &page;
            if (type == game::MetaScreenTabType::Main) page.AddComponent<game::HomeWindow>();
        }
        // Counts from zero in the order of the loop above: Shop is 0, Inventory 1, Main 2.
        // Reordering that list means changing this index too.
        screen._defaultTabIndex = 2;
        engine::ContainerBuilder builder;
        builder.RegisterInstance(templates).As<game::IResourceProvider>();
        builder.RegisterInstance(analytics).As<game::IAnalyticsProvider>();
        scope = builder.Build();
        engine::SceneObject& root = engine::SceneObject::Create("UiWindowsManager");
        root.AddRectTransform();
        auto& canvas = root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::GraphicRaycaster>();
        manager = &root.AddComponent<game::UiWindowsManager>();
        manager->canvas = &canvas;
        // Must come before the first Show, as the manager gets its templates and analytics from
        // this container.
        scope->Inject(*manager);
        // Shown first and not hidden afterwards, unlike the thirty windows that follow.
        manager->Show<game::MetaScreen>();
        HoldAll(templates, *manager, std::make_integer_sequence<int, 30>());
        gate = std::make_unique<game::UiWindowPopUpsHelper>(*manager);
        gate->Start();
    }
    // Disposes of the container while the manager, templates and analytics still exist, then
    // undoes the console switch made in Options.
    ~GateWorld() {
        scope->Dispose();
        engine::Log::SetConsoleEnabled(true);
    }

    // Static because it runs while the object is still being constructed. It also turns the
    // console off, early enough to cover the engine's own start.
    static engine::EngineOptions Options(const testing_support::TempFolder& folder) {
        engine::Log::SetConsoleEnabled(false);
        engine::EngineOptions options;
        options.dataFolder = folder.Path();
        return options;
    }

    // The member order matters: the folder comes before the engine that uses it and is removed
    // after it, and the gate, which refers to the manager, goes first.
    testing_support::TempFolder data;
    engine::Engine engine;
    game::test::TemplateProvider templates;
    QuietAnalytics analytics;
    std::unique_ptr<engine::Container> scope;
    game::UiWindowsManager* manager = nullptr;
    std::unique_ptr<game::UiWindowPopUpsHelper> gate;
};

// A feature's start-up pop-up that does not want to show, as every kind answers most frames.
class IdlePopUp final : public game::IStartUpPopUp {
public:
    explicit IdlePopUp(game::WindowType kind) : _kind(kind) {}
    game::WindowType Kind() const override { return _kind; }
    bool ShouldShowStartUpPopUp() override { return false; }
    // The lone co_return makes this a coroutine, so it returns a valid task that finishes without
    // showing anything.
    engine::Task<void> ShowStartUpPopUp(game::UiWindowsManager&, engine::CancellationToken) override {
        co_return;
    }

private:
    game::WindowType _kind;
};

}  // namespace pop_up_gate_bench

// The gate's answer for both places with the meta screen on its home tab and 30 other windows held, as
// the start-up queue asks it about once a frame: no allocation.
static void BM_PopUpGateWith30WindowsHeld(benchmark::State& state) {
    pop_up_gate_bench::GateWorld world;
    game::UiWindowPopUpsHelper& gate = *world.gate;
    // A refusal here would mean the loop times a different case; the error keeps the loop from
    // running.
    if (!gate.CanShowPopUps(game::UiWindowShowType::MainPage))
        state.SkipWithError("the home tab is not open");
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        // Each iteration asks both questions, so the time and allocs/op cover the pair, not a
        // single call.
        benchmark::DoNotOptimize(gate.CanShowPopUps(game::UiWindowShowType::MainPage));
        benchmark::DoNotOptimize(gate.CanShowPopUps(game::UiWindowShowType::Anywhere));
    }
    // The total is divided by the iterations: 2000 allocations over 1000 iterations would be
    // reported as 2.
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PopUpGateWith30WindowsHeld);

// The start-up queue's question of every frame while nothing can show: 20 kinds in the order, each passing
// the gate of its place and answering no, with 30 windows held: no allocation.
static void BM_CanShowAnyWindowsOver20Kinds(benchmark::State& state) {
    pop_up_gate_bench::GateWorld world;
    game::UIWindowOrderConfig order;
    // Owns the pop-ups, while popUps holds bare pointers to them. Each one is allocated
    // separately, so growth of this vector does not move it.
    std::vector<std::unique_ptr<pop_up_gate_bench::IdlePopUp>> kinds;
    std::vector<game::IStartUpPopUp*> popUps;
    // The range 0 to 20 has 21 numbers; leaving out 14 makes the 20 kinds.
    for (std::int32_t number = 0; number <= 20; ++number) {
        if (number == 14) continue;
        const auto kind = static_cast<game::WindowType>(number);
        order.Windows.push_back(kind);
        popUps.push_back(kinds.emplace_back(std::make_unique<pop_up_gate_bench::IdlePopUp>(kind)).get());
    }
    std::unique_ptr<engine::Container> empty = engine::ContainerBuilder().Build();
    // Takes the order by address and the gate and manager from the world, all declared earlier and
    // so destroyed after the starter.
    game::MetaSceneStarter starter(*empty, *world.manager, *world.gate, &order, popUps, nullptr, nullptr);
    // Makes sure the loop measures the case where every kind declines.
    if (starter.CanShowAnyWindows()) state.SkipWithError("a kind wants to show");
    testing_support::AllocationCounter allocations;
    for (auto _ : state) benchmark::DoNotOptimize(starter.CanShowAnyWindows());
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CanShowAnyWindowsOver20Kinds);
