#include "game/Core/App/Preferences/PreferencesProvider.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void IPreferencesProvider::WarnUnreadable(std::string_view key, std::string_view error) {
    engine::Log::Warning("Failed to read data from Prefs by key " + std::string(key) +
                         ". Error: " + std::string(error));
}

void PreferencesProvider::Save() {
    _store.Save();
}

bool PreferencesProvider::Exists(std::string_view key) const {
    return _store.HasKey(key);
}

void PreferencesProvider::Dispose() {
    try {
        _store.Save();
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

std::optional<std::string> PreferencesProvider::ReadText(std::string_view key) const {
    if (!_store.HasKey(key)) return std::nullopt;
    // A plain integer flag (written directly, not as JSON) has no string: it reads as its number.
    // GetInt gives its default back only for a key that holds a string.
    if (_store.GetInt(key, 0) == _store.GetInt(key, 1)) return std::to_string(_store.GetInt(key));
    return _store.GetString(key);
}

void PreferencesProvider::WriteText(std::string_view key, std::string_view json) {
    _store.SetString(key, json);
}

}  // namespace game
