/*
 * Sets up and tears down the save machinery that the benchmarks run on: stub services first, then
 * the serializer, the migrator and the save provider over a folder of its own. Each object is
 * built from earlier ones, so the order of the constructor's steps matters.
 */
#include "bench/game/Core/App/SaveBenchSupport.h"

#include <unistd.h>

#include "engine/di/ContainerBuilder.h"
#include "engine/platform/Directory.h"

namespace save_bench {

// The process id in the folder name keeps benchmark processes running at the same time apart.
SaveBenchWorld::SaveBenchWorld(const std::filesystem::path& root, int records)
    : _folder(root / ("save-bench-" + std::to_string(::getpid())) / "SaveData") {
    engine::ContainerBuilder builder;
    builder.RegisterInstance(_analytics).As<game::IAnalyticsProvider>();
    _scope = builder.Build();
    _lazyAnalytics = std::make_unique<game::LazyAnalytics>(*_scope);
    _serializer = std::make_unique<game::JsonStatesSerializer>(nullptr, nullptr, *_lazyAnalytics);
    _migrator = std::make_unique<game::StatesMigrator>(std::vector<game::IMigration*>{}, *_serializer);
    _lastSave = std::make_unique<game::LastSaveTimeProvider>(_preferences, _clock);
    // The save provider receives pointers into _names, so the vector must not reallocate while it
    // is being filled.
    _names.reserve(static_cast<std::size_t>(records));
    std::vector<game::StateTypeName*> names;
    for (int i = 0; i < records; ++i) {
        _nameTexts.push_back("Bench.Record" + std::to_string(i) + ".State");
        _names.push_back({_nameTexts.back()});
        names.push_back(&_names.back());
    }
    _saves = std::make_unique<game::LocalSaveProvider>(*_lastSave, "0fdd0977-e806-4674-9c13-e26f8b06855f",
                                                       _folder, names);
    engine::Directory::CreateDirectory(_folder);
}

SaveBenchWorld::~SaveBenchWorld() {
    // Removes the parent, the folder named after the process, and with it the SaveData folder
    // inside.
    std::filesystem::remove_all(_folder.parent_path());
}

std::vector<std::unique_ptr<BenchProvider>> SaveBenchWorld::MakeProviders() {
    std::vector<std::unique_ptr<BenchProvider>> providers;
    for (const std::string& name : _nameTexts) {
        providers.push_back(std::make_unique<BenchProvider>(*_migrator, *_serializer, *_saves, name));
    }
    return providers;
}

}  // namespace save_bench
