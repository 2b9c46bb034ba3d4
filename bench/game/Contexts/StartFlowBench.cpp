#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Battle/Player/PlayerMeta.h"
#include "game/Contexts/AppRoot.h"
#include "game/Contexts/IdleMetaContext.h"
#include "game/Core/App/Meta/States/IStateWrapper.h"
#include "game/UI/Framework/SceneLoading/LoadingPhrasesConfig.h"
#include "game/UI/Framework/SceneLoading/LoadingPhrasesProvider.h"
#include "game/UI/Framework/SceneLoading/SceneLoaderScreen.h"
#include "game/UI/MetaDecor/MetaEnvironmentDecorController.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/BuiltContentPack.h"
#include "tests/support/HeadlessWorld.h"

// The root scope of the content pack built and its entry points started (the after-sign-in start of a
// game without its server included), in a fresh engine each time; the engine itself is not timed.
static void BM_BuildRootScope(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        engine::EngineOptions options;
        options.contentFolder = testing_support::BuiltContentPack();
        auto world = std::make_unique<testing_support::HeadlessWorld>(options);
        world->Engine().Scenes().RegisterSceneBuilder("Empty", [](engine::Scene&) {});
        world->Engine().Scenes().LoadScene("Empty");
        world->Frames(1);
        game::IStateWrapper::CreatedWrappers = 0;
        const auto start = std::chrono::steady_clock::now();
        engine::SceneObject& object = engine::SceneObject::Create("AppRoot");
        benchmark::DoNotOptimize(&object.AddComponent<game::AppRoot>());
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        world.reset();
    }
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_BuildRootScope)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// One frame of the loading screen while its phrase stays: the fill and the phrase check, which must
// neither allocate nor touch the text (no re-layout).
static void BM_LoadingScreenFrameWithAnUnchangedPhrase(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    testing_support::HeadlessWorld world;
    std::map<std::string, std::string, std::less<>> table;
    for (int n = 0; n < 5; ++n)
        table["LoadingPhrase_" + std::to_string(n)] =
            "A hint phrase long enough to live on the heap " + std::to_string(n);
    game::test::FakeLocalizationManager localization(table);
    game::LoadingPhrasesConfig config;
    config.TimeBetweenPhrases = 1e9f;
    game::LoadingPhrasesProvider phrases(localization, config, world.Loop());
    engine::SceneObject& object = engine::SceneObject::Create("Loader");
    object.AddRectTransform();
    auto& screen = object.AddComponent<game::SceneLoaderScreen>();
    engine::SceneObject& fill = engine::SceneObject::Create("Fill");
    fill.AddRectTransform();
    screen.progressImage = &fill.AddComponent<engine::Image>();
    engine::SceneObject& phrase = engine::SceneObject::Create("Phrase");
    phrase.AddRectTransform();
    screen.loadingPhraseText = &phrase.AddComponent<engine::Text>();
    screen.Inject(phrases);
    screen.UpdateLoadingPhrase();
    const std::string shown = screen.loadingPhraseText.Get()->GetText();
    testing_support::AllocationCounter allocations;
    float progress = 0;
    for (auto _ : state) {
        progress = progress < 1 ? progress + 0.001f : 0;
        screen.SetProgress(progress);
        screen.UpdateLoadingPhrase();
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
    if (screen.loadingPhraseText.Get()->GetText() != shown) state.SkipWithError("the phrase changed");
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_LoadingScreenFrameWithAnUnchangedPhrase);

// The meta scene's decor over the shipped environments, as the meta scene authors it.
static void AddShippedDecor(engine::AssetRegistry& assets) {
    auto& decor = engine::SceneObject::Create("Decor").AddComponent<game::MetaEnvironmentDecorController>();
    decor._mirrekPrefab = assets.LoadTemplate("MetaCharacterEnvironment");
    decor._collectablesPrefab = assets.LoadTemplate("MetaCollectablesEnvironment");
    decor._artifactsPrefab = assets.LoadTemplate("MetaArtifactsEnvironment");
    decor._petsOverviewPrefab = assets.LoadTemplate("MetaPetsOverviewEnvironment");
    decor._petInfoDecor = assets.LoadTemplate("MetaPetInfoEnvironment");
    decor._petSkinDecor = assets.LoadTemplate("MetaPetSkinEnvironment");
    decor._gymPrefab = assets.LoadTemplate("MetaGymEnvironment");
    decor._skinPreviewPrefab = assets.LoadTemplate("MetaSkinPreview");
    decor._combatMasteryEnvPrefab = assets.LoadTemplate("MetaCombatMasteryEnvironment");
}

// The meta scene's scope built under a root whose records are loaded (the main meta window shown, its
// entry points started), in a fresh engine each time; the root and the engine are not timed.
static void BM_BuildMetaScope(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        engine::EngineOptions options;
        options.contentFolder = testing_support::BuiltContentPack();
        auto world = std::make_unique<testing_support::HeadlessWorld>(options);
        world->Engine().Scenes().RegisterSceneBuilder("Empty", [](engine::Scene&) {});
        world->Engine().Scenes().LoadScene("Empty");
        world->Frames(1);
        game::IStateWrapper::CreatedWrappers = 0;
        engine::SceneObject::Create("AppRoot").AddComponent<game::AppRoot>();
        world->Frames(1);
        // The meta scene's player character and decor, which its scope takes from the hierarchy.
        engine::SceneObject::Create("PlayerMeta").AddComponent<game::PlayerMeta>();
        AddShippedDecor(world->Engine().Assets());
        const auto start = std::chrono::steady_clock::now();
        engine::SceneObject& object = engine::SceneObject::Create("IdleMetaContext");
        auto& scope = object.AddComponent<game::IdleMetaContext>();
        const auto end = std::chrono::steady_clock::now();
        if (!scope.TryGetContainer()) state.SkipWithError("the meta scope was not built");
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        world.reset();
    }
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_BuildMetaScope)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
