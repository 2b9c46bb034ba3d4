#pragma once

#include "engine/core/IDisposable.h"
#include "engine/di/TypeList.h"
#include "engine/platform/Preferences.h"
#include "game/Core/App/Preferences/IPreferencesProvider.h"

namespace game {

// The typed front of the engine's stored preferences; flushes them when the root scope ends.
class PreferencesProvider : public IPreferencesProvider, public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<IPreferencesProvider>;
    using Dependencies = engine::TypeList<engine::Preferences&>;

    explicit PreferencesProvider(engine::Preferences& store) : _store(store) {}

    void Save() override;
    bool Exists(std::string_view key) const override;
    // Flushes the store, as Save; an error is logged.
    void Dispose() override;

protected:
    std::optional<std::string> ReadText(std::string_view key) const override;
    void WriteText(std::string_view key, std::string_view json) override;

private:
    engine::Preferences& _store;
};

}  // namespace game
