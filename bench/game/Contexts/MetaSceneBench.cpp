#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Button.h"
#include "game/Contexts/AppRoot.h"
#include "game/Core/App/Meta/States/IStateWrapper.h"
#include "game/UI/Framework/Idle/Meta/MetaScreen.h"
#include "game/UI/Gym/GymWindow.h"
#include "game/UI/MetaDecor/MetaEnvironmentDecorController.h"
#include "tests/support/BuiltContentPack.h"
#include "tests/support/HeadlessWorld.h"

namespace meta_scene_bench {

// A fresh engine over the content pack built, with the root scope built and started.
std::unique_ptr<testing_support::HeadlessWorld> RootWorld() {
    engine::EngineOptions options;
    options.contentFolder = testing_support::BuiltContentPack();
    auto world = std::make_unique<testing_support::HeadlessWorld>(options);
    world->Engine().Scenes().RegisterSceneBuilder("Empty", [](engine::Scene&) {});
    world->Engine().Scenes().LoadScene("Empty");
    world->Frames(1);
    game::IStateWrapper::CreatedWrappers = 0;
    engine::SceneObject::Create("AppRoot").AddComponent<game::AppRoot>();
    world->Frames(1);
    return world;
}

game::MetaScreen* ShownMetaScreen(engine::SceneSystem& scenes) {
    game::MetaScreen* screen = scenes.FindFirstObjectOfType<game::MetaScreen>();
    return screen && screen->GetObject().ActiveInHierarchy() ? screen : nullptr;
}

}  // namespace meta_scene_bench

// The shipped meta scene loaded headless until its meta screen is shown over the tier decor (the scope,
// the decor's environments, the screen's template); the root and the engine are not timed.
static void BM_MetaSceneLoadToMetaScreenShown(benchmark::State& state) {
    using namespace meta_scene_bench;
    engine::Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        std::unique_ptr<testing_support::HeadlessWorld> world = RootWorld();
        engine::SceneSystem& scenes = world->Engine().Scenes();
        const auto start = std::chrono::steady_clock::now();
        scenes.LoadScene("IdleMeta");
        const bool shown = world->FramesUntil([&] { return ShownMetaScreen(scenes) != nullptr; }, 10);
        const auto end = std::chrono::steady_clock::now();
        if (!shown) state.SkipWithError("the meta screen was not shown");
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        world.reset();
    }
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_MetaSceneLoadToMetaScreenShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A tab change of the shipped meta screen with its decor: from the shop tab (the tier decor) to the gym
// (its own environment) and back, one change per iteration.
static void BM_MetaScreenTabSwitchWithDecor(benchmark::State& state) {
    using namespace meta_scene_bench;
    engine::Log::SetConsoleEnabled(false);
    std::unique_ptr<testing_support::HeadlessWorld> world = RootWorld();
    engine::SceneSystem& scenes = world->Engine().Scenes();
    scenes.LoadScene("IdleMeta");
    world->FramesUntil([&] { return ShownMetaScreen(scenes) != nullptr; }, 10);
    game::MetaScreen* screen = ShownMetaScreen(scenes);
    auto* decor = scenes.FindFirstObjectOfType<game::MetaEnvironmentDecorController>();
    if (!screen || !decor) {
        state.SkipWithError("the meta scene did not open");
        return;
    }
    engine::Button* shop = screen->GetTab(game::MetaScreenTabType::Shop)->_button.Get();
    engine::Button* gym = screen->GetTab(game::MetaScreenTabType::Gym)->_button.Get();
    shop->Press();
    world->Frames(1);
    bool toGym = true;
    for (auto _ : state) {
        (toGym ? gym : shop)->Press();
        toGym = !toGym;
    }
    if (decor->ShownEnvironment() == nullptr) state.SkipWithError("no environment is shown");
    world.reset();
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_MetaScreenTabSwitchWithDecor)->Unit(benchmark::kMicrosecond);

// The shipped Gym tab shown headless: from the home tab, the tab's button is pressed and one frame runs
// (the page with its cards and the gym's environment laid out and drawn); the way back is not timed.
static void BM_GymTabShown(benchmark::State& state) {
    using namespace meta_scene_bench;
    engine::Log::SetConsoleEnabled(false);
    std::unique_ptr<testing_support::HeadlessWorld> world = RootWorld();
    engine::SceneSystem& scenes = world->Engine().Scenes();
    scenes.LoadScene("IdleMeta");
    world->FramesUntil([&] { return ShownMetaScreen(scenes) != nullptr; }, 10);
    game::MetaScreen* screen = ShownMetaScreen(scenes);
    if (!screen) {
        state.SkipWithError("the meta scene did not open");
        return;
    }
    engine::Button* home = screen->GetTab(game::MetaScreenTabType::Main)->_button.Get();
    engine::Button* gym = screen->GetTab(game::MetaScreenTabType::Gym)->_button.Get();
    for (auto _ : state) {
        home->Press();
        world->Frames(1);
        const auto start = std::chrono::steady_clock::now();
        gym->Press();
        world->Frames(1);
        const auto end = std::chrono::steady_clock::now();
        auto* page = scenes.FindFirstObjectOfType<game::GymWindow>();
        if (!page || !page->GetObject().ActiveInHierarchy()) {
            state.SkipWithError("the Gym tab was not shown");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    world.reset();
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_GymTabShown)->UseManualTime()->Unit(benchmark::kMillisecond);
