#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/runtime/Engine.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/Audio/AudioConfig.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempFolder.h"

namespace audio_player_bench {

// No clip by name: the benchmark plays a loaded clip.
class NoClips final : public game::IResourceProvider {
public:
    bool Exist(std::string_view) override { return false; }
    bool CanLoadSynchronously(std::string_view) override { return false; }
    engine::Task<void> Preload(std::string, engine::CancellationToken) override {
        return engine::CompletedTask();
    }
    game::AssetHandle LoadAsset(std::string_view, const game::TypeDescriptor*) override { return {}; }
    engine::Task<game::AssetHandle> LoadAssetAsync(std::string, const game::TypeDescriptor*,
                                                   engine::CancellationToken) override {
        co_return game::AssetHandle{};
    }
};

}  // namespace audio_player_bench

// Sixteen different sounds a frame on the player's own object, their sources back in the pool by the
// next frame: the time of Play alone (items/s counts the plays), and its allocations once the pool is
// warm.
static void BM_AudioPlayerPlayCachedClip(benchmark::State& state) {
    constexpr int SoundsPerFrame = 16;
    testing_support::TempFolder data;
    engine::EngineOptions options;
    options.headless = true;
    options.dataFolder = data.Path();
    engine::Engine engine(options);
    engine::AudioMixer mixer("Main");
    game::AudioConfig config(mixer, &mixer.AddGroup("Sound"), &mixer.AddGroup("Music"));
    audio_player_bench::NoClips clips;
    game::AudioPlayer player(config, clips);
    // Shorter than a frame, so that their holds have ended by the next one.
    std::vector<std::shared_ptr<const engine::AudioClip>> sounds;
    for (int i = 0; i < SoundsPerFrame; ++i) {
        sounds.push_back(std::make_shared<const engine::AudioClip>("Sound" + std::to_string(i) + "-a", 1000,
                                                                   1, std::vector<float>(5)));
    }
    const auto playAll = [&] {
        for (const auto& clip : sounds) player.Play(clip, nullptr, game::AudioPlayer::AudioType::Sound);
    };
    for (int i = 0; i < 4; ++i) {
        playAll();
        engine.RunFrame();
        player.Tick();
    }
    testing_support::AllocationCounter allocations;
    std::uint64_t playAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine.RunFrame();
        player.Tick();
        const std::uint64_t before = allocations.Count();
        state.ResumeTiming();
        playAll();
        state.PauseTiming();
        playAllocations += allocations.Count() - before;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * SoundsPerFrame);
    state.counters["allocs/play"] = benchmark::Counter(static_cast<double>(playAllocations) / SoundsPerFrame,
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AudioPlayerPlayCachedClip);
