#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/platform/File.h"
#include "engine/platform/Preferences.h"

namespace {

// A folder under the system's temporary folder for one benchmark, removed afterwards.
class BenchFolder {
public:
    BenchFolder()
        : _path(std::filesystem::temp_directory_path() / ("platform-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_path);
    }
    ~BenchFolder() { std::filesystem::remove_all(_path); }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// A save file of a state record: the whole write, flush to the device and rename.
void BM_FileAtomicWrite(benchmark::State& state) {
    BenchFolder folder;
    const std::string text(static_cast<std::size_t>(state.range(0)), 'x');
    const auto path = folder.Path() / "Meta.Shop.ShopModuleState.binx";
    for (auto _ : state) engine::File::WriteAllText(path, text);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FileAtomicWrite)->Arg(4 << 10)->Arg(256 << 10);

void BM_PreferencesSave(benchmark::State& state) {
    BenchFolder folder;
    engine::Preferences prefs(folder.Path() / "Preferences.json");
    for (int i = 0; i < 20; ++i) prefs.SetString("Key" + std::to_string(i), std::string(100, 'v'));
    int n = 0;
    for (auto _ : state) {
        prefs.SetInt("Counter", ++n);
        prefs.Save();
    }
}
BENCHMARK(BM_PreferencesSave);

}  // namespace
