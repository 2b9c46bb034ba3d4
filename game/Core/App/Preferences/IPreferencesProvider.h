#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serialization/Json.h"

namespace game {

// Small values of the installation (settings, consent and sign-in choices, flags), each stored as its
// JSON text under a string key of the engine's stored preferences. Main thread only.
class IPreferencesProvider {
public:
    virtual ~IPreferencesProvider() = default;

    // The value under `key`, or `defaultValue` when the key is absent. A stored text that is not JSON
    // or does not fit T reads as absent, with the warning "Failed to read data from Prefs by key {0}.
    // Error: {1}"; the text stays stored until the key is written again.
    template <class T>
    T Read(std::string_view key, T defaultValue) const {
        std::optional<std::string> text = ReadText(key);
        if (!text) return defaultValue;
        try {
            return engine::FromJson<T>(*text);
        } catch (const engine::Exception& error) {
            WarnUnreadable(key, error.what());
            return defaultValue;
        }
    }

    // Stores the JSON text of `value` (without type tags) under `key`, replacing any value. Not
    // flushed by itself: see Save.
    template <class T>
    void Write(std::string_view key, const T& value) {
        engine::JsonWriteOptions options;
        options.writeTypeTags = false;
        WriteText(key, engine::ToJson(value, options));
    }

    // Flushes the store to persistent storage.
    virtual void Save() = 0;
    // Whether the store holds any value under `key` (JSON or plain).
    virtual bool Exists(std::string_view key) const = 0;

protected:
    // The text stored under `key` (a plain integer as its number), or nothing when the key is absent.
    virtual std::optional<std::string> ReadText(std::string_view key) const = 0;
    virtual void WriteText(std::string_view key, std::string_view json) = 0;

private:
    static void WarnUnreadable(std::string_view key, std::string_view error);
};

}  // namespace game
