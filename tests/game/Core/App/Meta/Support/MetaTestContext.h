#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Analytics/LazyAnalytics.h"
#include "game/Core/App/Meta/Migrations/StatesMigrator.h"
#include "game/Core/App/Meta/Serialization/JsonStatesSerializer.h"
#include "game/Core/App/Meta/States/StateTypeName.h"
#include "game/Core/App/SaveLoad/LastSaveTimeProvider.h"
#include "game/Core/App/SaveLoad/LocalSaveProvider.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/support/TempFolder.h"

namespace meta_test_support {

// The state machinery over a temporary save folder: the JSON serializer (reporting to a fake
// analytics provider), a migrator with the migrations given, and the save-file store keyed by
// DeviceKey that accepts the names given.
class MetaTestContext {
public:
    static constexpr std::string_view DeviceKey = "0f8a2c4e-device";

    explicit MetaTestContext(std::vector<std::string> names = DefaultNames(),
                             std::vector<game::IMigration*> migrations = {});

    static std::vector<std::string> DefaultNames();

    const std::filesystem::path& SaveDir() const { return _saveDir; }
    FakeAnalyticsProvider& Analytics() { return _analytics; }
    FakeTimeProvider& Clock() { return _clock; }
    game::JsonStatesSerializer& Serializer() { return *_serializer; }
    game::StatesMigrator& Migrator() { return *_migrator; }
    game::LocalSaveProvider& Saves() { return *_saves; }
    game::LastSaveTimeProvider& LastSaveTime() { return *_lastSaveTime; }
    FakePreferencesProvider& Preferences() { return _preferences; }

    // The file bytes of `typeName`'s encoded save, decoded; empty when it has none.
    std::string ReadSaveText(std::string_view typeName);
    // Writes `text` as `typeName`'s encoded save.
    void WriteSaveText(std::string_view typeName, std::string_view text);

private:
    testing_support::TempFolder _folder;
    std::filesystem::path _saveDir;
    FakeAnalyticsProvider _analytics;
    FakeTimeProvider _clock;
    FakePreferencesProvider _preferences;
    std::unique_ptr<engine::Container> _analyticsScope;
    std::unique_ptr<game::LazyAnalytics> _lazyAnalytics;
    std::unique_ptr<game::JsonStatesSerializer> _serializer;
    std::unique_ptr<game::StatesMigrator> _migrator;
    std::unique_ptr<game::LastSaveTimeProvider> _lastSaveTime;
    std::vector<game::StateTypeName> _names;
    std::unique_ptr<game::LocalSaveProvider> _saves;
};

}  // namespace meta_test_support
