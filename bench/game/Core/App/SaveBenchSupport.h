/*
 * Provides sample records, stub services and a ready-made world for benchmarks of saving and
 * loading. A record lists its fields through Visit, a provider ties one record to a stored name,
 * and the world wires serializer, migrator and save provider together over a temporary folder. The
 * stubs give constant answers and keep nothing, so runs do not depend on stored preferences or the
 * real time.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/di/Container.h"
#include "game/Core/App/Analytics/LazyAnalytics.h"
#include "game/Core/App/Meta/Migrations/StatesMigrator.h"
#include "game/Core/App/Meta/Serialization/JsonStatesSerializer.h"
#include "game/Core/App/Meta/States/DefaultStateProvider.h"
#include "game/Core/App/Meta/States/StateBase.h"
#include "game/Core/App/Preferences/IPreferencesProvider.h"
#include "game/Core/App/SaveLoad/LastSaveTimeProvider.h"
#include "game/Core/App/SaveLoad/LocalSaveProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"

// Records of realistic shape for the save benchmarks: items like an inventory's, counters by id.
namespace save_bench {

struct BenchItem {
    std::string Id;
    std::int64_t Count = 0;
    std::int32_t Level = 0;
    bool IsNew = false;
    engine::DateTime Received;
    // Passes each field by non-const reference with its key, so one list can serve visitors that
    // read the fields and visitors that fill them. A new field must be added here too, or visitors
    // will not see it.
    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Count", Count);
        v("Level", Level);
        v("IsNew", IsNew);
        v("Received", Received);
    }
};

class BenchState : public game::StateBase {
public:
    static constexpr std::string_view TypeName = "Bench.BenchState";
    std::vector<BenchItem> Items;
    std::map<std::string, std::int64_t> Counters;
    engine::DateTime LastUpdate;
    template <class V>
    void Visit(V& v) {
        v("Items", Items);
        v("Counters", Counters);
        v("LastUpdate", LastUpdate);
    }

    // Builds the same record for the same count, so runs stay comparable. Item 62, for example,
    // gets Count 62000186, Level 2, IsNew false and minute 2; the remainder by 60 keeps the minute
    // valid.
    static BenchState Make(int items) {
        BenchState state;
        for (int i = 0; i < items; ++i) {
            // The LL suffix makes the product 64-bit; in a 32-bit int it would overflow from item
            // 2148 on.
            state.Items.push_back({"Item_" + std::to_string(i) + "_Res", 1000003LL * i, i % 60, i % 3 == 0,
                                   engine::DateTime(2024, 5, 6, 10, i % 60, 30, engine::DateTimeKind::Utc)});
        }
        for (int i = 0; i < 10; ++i) state.Counters["Counter" + std::to_string(i)] = i * 7;
        state.LastUpdate = engine::DateTime(2024, 5, 6, 10, 20, 30, engine::DateTimeKind::Utc);
        return state;
    }
};

// One provider per stored name: 75 records of one shape.
class BenchProvider final : public game::DefaultStateProvider<BenchState> {
public:
    BenchProvider(game::StatesMigrator& m, game::StatesSerializer& s, game::LocalSaveProvider& l,
                  std::string name)
        : DefaultStateProvider(m, s, l), _name(std::move(name)) {}
    // Returns the name given to this instance instead of the constant in BenchState, so many
    // providers of one state type can each have their own record.
    const std::string& TypeName() const override { return _name; }

private:
    std::string _name;
};

class NullAnalytics final : public game::IAnalyticsProvider {
public:
    void TrackEvent(std::string_view, const game::AnalyticsParameters&, game::AnalyticsNetworkType) override {
    }
    void SetParam(std::string_view, std::string_view, game::AnalyticsNetworkType) override {}
};

// Reports every key as missing and drops writes, so a value written here cannot be read back.
class NullPreferences final : public game::IPreferencesProvider {
public:
    void Save() override {}
    bool Exists(std::string_view) const override { return false; }

protected:
    std::optional<std::string> ReadText(std::string_view) const override { return std::nullopt; }
    void WriteText(std::string_view, std::string_view) override {}
};

// Returns one constant time and stays unsynced even after SyncTime.
class FixedClock final : public game::ITimeProvider {
public:
    engine::DateTime GetTime() const override {
        return engine::DateTime(2024, 5, 6, engine::DateTimeKind::Utc);
    }
    engine::DateTime GetFirstStartGameTime() const override { return GetTime(); }
    bool Synced() const override { return false; }
    void SyncTime(std::int64_t, engine::DateTime) override {}
};

// The state machinery over a save folder inside `root` (removed afterwards), for `names` records.
class SaveBenchWorld {
public:
    SaveBenchWorld(const std::filesystem::path& root, int records);
    ~SaveBenchWorld();

    // Makes a new set on each call, in the order of Names(), and hands ownership to the caller. A
    // second set therefore starts with provider objects that hold nothing from the first.
    std::vector<std::unique_ptr<BenchProvider>> MakeProviders();
    game::JsonStatesSerializer& Serializer() { return *_serializer; }
    game::LocalSaveProvider& Saves() { return *_saves; }
    const std::vector<std::string>& Names() const { return _nameTexts; }

private:
    // Members are destroyed in reverse order of declaration, so the save provider goes first and
    // the stubs go after everything built on them. Keep each member below those it is constructed
    // from.
    std::filesystem::path _folder;
    NullAnalytics _analytics;
    NullPreferences _preferences;
    FixedClock _clock;
    std::unique_ptr<engine::Container> _scope;
    std::unique_ptr<game::LazyAnalytics> _lazyAnalytics;
    std::unique_ptr<game::JsonStatesSerializer> _serializer;
    std::unique_ptr<game::StatesMigrator> _migrator;
    std::unique_ptr<game::LastSaveTimeProvider> _lastSave;
    std::vector<std::string> _nameTexts;
    std::vector<game::StateTypeName> _names;
    std::unique_ptr<game::LocalSaveProvider> _saves;
};

}  // namespace save_bench
