#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/platform/AppendStream.h"
#include "engine/serialization/JsonWriter.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"

namespace game {

// A parameter value as the analytics SDK takes it.
using AnalyticsSdkValue = std::variant<double, std::int64_t, std::string>;
using AnalyticsSdkParameter = std::pair<std::string, AnalyticsSdkValue>;

// The stand-in of the outside analytics SDK in this build: nothing leaves the device. Every hand-off
// of a network adapter is appended as one JSON line to "AnalyticsEvents.jsonl" in the data folder:
//
//   {"time":"2024-05-06T10:20:30Z","network":"Firebase","event":"ads","parameters":{"revenue":0.0}}
//   {"time":"2024-05-06T10:20:30Z","network":"Tenjin","event":"AdDone","discarded":true,"parameters":{..}}
//   {"time":"2024-05-06T10:20:31Z","network":"Firebase","property":"gold","value":"120"}
//
// A text equal to the masked value (the device identifier) is written as its replacement, so the file
// never holds the identifier in the clear. A file that cannot be written turns the stand-in off with one
// warning. Main thread only.
class AnalyticsSdk {
public:
    static constexpr std::string_view FileName = "AnalyticsEvents.jsonl";

    explicit AnalyticsSdk(const std::filesystem::path& dataFolder, std::string maskedValue = {},
                          std::string maskedAs = {});

    // An event the SDK sends, with its converted parameters (none for an event by name alone).
    void LogEvent(std::string_view network, std::string_view name,
                  const std::vector<AnalyticsSdkParameter>& parameters);
    // An event an adapter was given and sent nowhere.
    void RecordDiscarded(std::string_view network, std::string_view name,
                         const AnalyticsParameters& parameters);
    void SetUserProperty(std::string_view network, std::string_view name, std::string_view value);
    // Whether the SDK collects events (off until the adapter enables it).
    void SetAnalyticsCollectionEnabled(bool enabled) { _collectionEnabled = enabled; }
    bool AnalyticsCollectionEnabled() const { return _collectionEnabled; }

    const std::filesystem::path& FilePath() const { return _path; }

private:
    std::string_view Masked(std::string_view text) const;
    // Starts a line in `writer`, in the kept line's room: its time and network.
    void BeginLine(engine::JsonWriter& writer, std::string_view network);
    // Appends the writer's line and keeps its room for the next.
    void WriteLine(engine::JsonWriter& writer);

    std::filesystem::path _path;
    std::string _maskedValue;
    std::string _maskedAs;
    std::optional<engine::AppendStream> _stream;
    bool _failed = false;
    bool _collectionEnabled = false;
    std::string _line;
    std::string _time;
};

}  // namespace game
