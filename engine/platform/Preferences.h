#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

namespace detail {
struct PreferencesWrites;
}

// The stored preferences: strings and 32-bit integers under string keys, kept in one JSON file that is
// rewritten atomically by Save (and on destruction). Changes stay in memory until then. With an engine
// running, Save hands the text to the file worker and returns: the main thread never waits for the disk.
//
// A file that cannot be parsed, or holds anything but string and integer values, is set aside under a
// new name (the original name plus ".invalid-<UTC time>") with a warning in the log, and the store
// starts empty; nothing is deleted. A missing file is an empty store. Main thread only.
class Preferences {
public:
    // Loads `file`, after the file writes in progress. Throws IOException when the file exists but cannot
    // be read.
    explicit Preferences(std::filesystem::path file);
    // Saves pending changes after the writes still in progress; an error is logged.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(std::string_view key) const;
    // The string under `key`, or `defaultValue` when the key is missing or holds an integer.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // The integer under `key`, or `defaultValue` when the key is missing or holds a string.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    // Replace any value under the key, whatever its type.
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes the store to its file when something changed since the last save (or the last write failed).
    // With an engine on this thread the write runs in the background, in order with the other file
    // operations: a failure is logged on the main thread and the next Save writes again. Without one it
    // writes at once and throws IOException.
    void Save();
    // The same at once, on this thread, after the writes in progress: for what must be on the disk before
    // the caller goes on (the device identifier's copy). Throws IOException.
    void SaveNow();

    const std::filesystem::path& FilePath() const { return _file; }

private:
    using Value = std::variant<std::string, int>;

    void Load();
    std::string Serialize() const;

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _dirty = false;
    // Shared with the background writes, which may outlive the store.
    std::shared_ptr<detail::PreferencesWrites> _writes;
};

}  // namespace engine
