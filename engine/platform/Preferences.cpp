/*
 * Keeps string and integer values in a map and mirrors them to one JSON file. The constructor
 * fills the map through Load; setters and deletes change only the map and raise _dirty. Save and
 * SaveNow turn the map into text with Serialize and lower the flag. Save passes that text to a
 * coroutine, which reports back through the shared PreferencesWrites, so a failed background write
 * makes the next save run even when nothing has changed since.
 */
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "engine/async/MainThreadDispatcher.h"
#include "engine/async/Task.h"
#include "engine/core/Clock.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/platform/File.h"

namespace engine {

namespace detail {
// Main thread only.
struct PreferencesWrites {
    // Raised by a background write that failed after _dirty was already cleared, so that the store
    // still counts as unsaved.
    bool failed = false;
    // Background writes begun and not yet finished; SaveNow waits for the file worker only when
    // this is above 0.
    int pending = 0;
};
}  // namespace detail

namespace {

// A free name next to `file` for a copy that is set aside.
std::filesystem::path SetAsideName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".invalid-" + Clock::UtcNow().ToString("yyyyMMdd'T'HHmmss'Z'");
    std::filesystem::path candidate = base;
    // The time stops at seconds, so two files set aside within the same second would share a name;
    // "-1", "-2" and so on are tried until one is free.
    for (int n = 1; File::Exists(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// The parser stores non-negative whole numbers as unsigned and negative ones as signed, so each is
// checked in its own type before it is narrowed. 2147483647 fits, 2147483648 does not, and 1.0 is
// refused as a floating-point number.
bool FitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

}  // namespace

Preferences::Preferences(std::filesystem::path file)
    : _file(std::move(file)), _writes(std::make_shared<detail::PreferencesWrites>()) {
    Load();
}

Preferences::~Preferences() {
    try {
        // An exception leaving a destructor would end the process, hence the catch.
        SaveNow();
    } catch (const std::exception& e) {
        Log::Error("Could not save the preferences: " + std::string(e.what()));
    }
}

void Preferences::Load() {
    // A store saved in the background just before (by another store over this file) is read as saved.
    File::WaitForAsyncOperations();
    if (!File::Exists(_file)) return;
    // Read outside the try: a file that cannot be read throws to the constructor's caller, and
    // only bad content gets the file moved aside.
    const std::string text = File::ReadAllText(_file);
    std::string problem;
    try {
        const nlohmann::json document = nlohmann::json::parse(text);
        if (!document.is_object()) {
            problem = "it is not a JSON object";
        } else {
            for (const auto& [key, value] : document.items()) {
                if (value.is_string()) {
                    _values.emplace(key, value.get<std::string>());
                } else if (FitsInt(value)) {
                    _values.emplace(key, value.get<int>());
                } else {
                    problem = "the value of '" + key + "' is neither a string nor a 32-bit integer";
                    break;
                }
            }
        }
    } catch (const nlohmann::json::exception& e) {
        problem = e.what();
    }
    if (problem.empty()) return;
    // Entries read before the bad one are already in the map; a file is taken whole or not at all.
    _values.clear();
    const std::filesystem::path aside = SetAsideName(_file);
    File::Move(_file, aside);
    Log::Warning("The preferences file '" + _file.string() + "' is not valid (" + problem +
                 "); it was moved to '" + aside.string() + "' and the preferences start empty");
}

bool Preferences::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end() || !std::holds_alternative<std::string>(it->second))
        return std::string(defaultValue);
    return std::get<std::string>(it->second);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end() || !std::holds_alternative<int>(it->second)) return defaultValue;
    return std::get<int>(it->second);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), Value(std::string(value)));
    _dirty = true;
}

void Preferences::SetInt(std::string_view key, int value) {
    _values.insert_or_assign(std::string(key), Value(value));
    _dirty = true;
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    // A missing key changes nothing, so it does not cause a write.
    if (it == _values.end()) return;
    _values.erase(it);
    _dirty = true;
}

void Preferences::DeleteAll() {
    if (_values.empty()) return;
    _values.clear();
    _dirty = true;
}

namespace {

// The arguments are taken by value because the coroutine may go on after Save has returned and the
// store is destroyed; references into the store would then dangle.
Task<void> WriteInBackground(std::filesystem::path file, std::string text,
                             std::shared_ptr<detail::PreferencesWrites> state) {
    ++state->pending;
    try {
        co_await File::WriteAllTextAsync(file, std::move(text));
    } catch (const std::exception& e) {
        state->failed = true;
        Log::Error("Could not save the preferences (the next save tries again): " + std::string(e.what()));
    }
    --state->pending;
}

}  // namespace

void Preferences::Save() {
    if (!_dirty && !_writes->failed) return;
    MainThreadDispatcher* dispatcher = MainThreadDispatcher::TryCurrent();
    if (dispatcher == nullptr || !dispatcher->IsMainThread()) {
        SaveNow();
        return;
    }
    // Cleared before the write starts, as the text is a snapshot: a change made while it is
    // written raises _dirty again, and a failure raises failed again. Clearing them afterwards
    // would lose both.
    _dirty = false;
    _writes->failed = false;
    WriteInBackground(_file, Serialize(), _writes).Forget();
}

void Preferences::SaveNow() {
    if (!_dirty && !_writes->failed) return;
    // A background write still queued would otherwise land after this one.
    if (_writes->pending > 0) File::WaitForAsyncOperations();
    // The flags below are lowered only once this has returned; if it throws, the changes still
    // count as unsaved.
    File::WriteAllText(_file, Serialize());
    _dirty = false;
    _writes->failed = false;
}

std::string Preferences::Serialize() const {
    // Made an object explicitly: a default JSON value is null, and an empty store written as null
    // would be refused by Load.
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        if (const auto* text = std::get_if<std::string>(&value))
            document[key] = *text;
        else
            document[key] = std::get<int>(value);
    }
    // Invalid UTF-8 in a value is replaced rather than failing the whole save.
    return document.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
