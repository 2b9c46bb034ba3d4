/*
 * Times two pieces of menu work: filtering a typed name, and refreshing two shop cells in the
 * game's loaded scenes. The second starts from the first scene, accepts the license if its window
 * is found, waits for the meta scene and switches the shop window on before measuring.
 */
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "game/UI/Framework/License/LicenseAgreementWindow.h"
#include "game/UI/Framework/PlayerInfoEdit/PlayerInfoEditPanel.h"
#include "game/UI/Framework/Shop/ByAdShopElement.h"
#include "game/UI/Framework/Shop/ByInGameShopElement.h"
#include "game/UI/Framework/Shop/GachaShopWindow.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/support/AllocationCounter.h"

namespace game {
namespace {

// The name filter over 64 typed characters: letters, digits, blanks, a tilde and Cyrillic bytes.
void BM_CleanInput64(benchmark::State& state) {
    // The literal is split after \xB2 because the following "a" is a hex digit and would be read
    // as part of the escape.
    const std::string typed =
        "Ace 77~\xD0\x98\xD0\xB2"
        "an_the-Great!! #1 player (of 2024) <b>x</b> {ok} [yes]";
    std::string text = typed;
    while (text.size() < 64) text += 'a';
    // The text above is 65 bytes, with two bytes for each Cyrillic letter, so the loop adds
    // nothing and this cuts the closing bracket.
    text.resize(64);
    for (auto _ : state) benchmark::DoNotOptimize(PlayerInfoEditPanel::CleanInput(text));
}
BENCHMARK(BM_CleanInput64);

// One frame's refresh of the shipped shop tab's ad and in-game coin cells, with the allocations per frame.
void BM_ShopCellRefresh(benchmark::State& state) {
    root_test_support::MetaRootContext context;
    engine::SceneSystem& scenes = context.World().Engine().Scenes();
    scenes.LoadScene("StartScene");
    context.World().Frames(3);
    if (auto* consent = scenes.FindFirstObjectOfType<LicenseAgreementWindow>()) consent->Play();
    context.World().FramesUntil([&] { return scenes.ActiveScene().Name() == "IdleMeta"; }, 15);
    // The argument lets the search find an inactive window too; it is activated below.
    GachaShopWindow* window = scenes.FindFirstObjectOfType<GachaShopWindow>(true);
    if (!window) throw std::runtime_error("no shop window");
    window->GetObject().SetActive(true);
    context.World().Frames(2);
    engine::Transform& root = window->GetObject().GetTransform();
    ByAdShopElement* ad = root.FindDeep("CoinsForAd")->GetObject().GetComponent<ByAdShopElement>();
    ByInGameShopElement* inGame =
        root.FindDeep("CoinsForGems")->GetObject().GetComponent<ByInGameShopElement>();
    // One refresh of each cell beforehand keeps first-time work out of the count.
    ad->Refresh(0.016f);
    inGame->Refresh();
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        ad->Refresh(0.016f);
        inGame->Refresh();
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShopCellRefresh);

}  // namespace
}  // namespace game
