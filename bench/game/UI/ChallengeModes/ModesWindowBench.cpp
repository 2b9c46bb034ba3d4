#include <benchmark/benchmark.h>

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/UI/ChallengeModes/ModesWindow.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace game {
namespace {

// The shipped hub's modes tab opened and closed headless: the window's refill timer and analytics and
// every tile's lock, tickets and attention mark refreshed, then the page hidden again.
void BM_ModesWindowOpen(benchmark::State& state) {
    root_test_support::MetaRootContext context;
    context.OpenHub();
    engine::SceneSystem& scenes = context.World().Engine().Scenes();
    ModesWindow* window = scenes.FindFirstObjectOfType<ModesWindow>(true);
    if (!window) throw std::runtime_error("no modes window in the hub");
    engine::SceneObject& page = *window->GetObject().Parent();
    page.SetActive(true);
    context.World().Frames(2);
    page.SetActive(false);
    for (auto _ : state) {
        page.SetActive(true);
        page.SetActive(false);
    }
}
BENCHMARK(BM_ModesWindowOpen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
