/*
 * Turns each event or user parameter into one JSON object and appends it as a line to a local
 * file. TrackEvent and SetParam build the object with a fresh writer, and both hand the text to
 * WriteLine, which owns the stream and the failure state. The file is opened by the first line
 * written, not by the constructor.
 */
#include "game/Core/Analytics/AnalyticsProviders/LocalAnalyticsProvider.h"

#include <cmath>
#include <type_traits>

#include "engine/core/Clock.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/serialization/JsonWriter.h"

namespace game {
namespace {

void WriteValue(engine::JsonWriter& writer, const AnalyticsValue& value) {
    std::visit(
        [&writer](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // The tests compare exact types, so a bool is written as true or false and never as a
            // number.
            if constexpr (std::is_same_v<V, bool>) {
                writer.WriteBool(v);
            } else if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, std::int64_t>) {
                writer.WriteInt(v);
            } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
                // NaN and infinities have no JSON number: they are kept as text.
                if (std::isfinite(v)) {
                    if constexpr (std::is_same_v<V, float>) {
                        writer.WriteFloat(v);
                    } else {
                        writer.WriteDouble(v);
                    }
                } else {
                    // Negative infinity, for example, is neither finite nor NaN nor above zero, so
                    // it becomes the text "-Infinity".
                    writer.WriteString(std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity"));
                }
            } else {
                writer.WriteString(v);
            }
        },
        value);
}

void WriteTime(engine::JsonWriter& writer) {
    writer.Key("time");
    // The quoted parts are literals, and the Z holds because the clock is read in UTC. Whole
    // seconds only: records within one second share a time and are told apart by their order in
    // the file.
    writer.WriteString(engine::Clock::UtcNow().ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss'Z'"));
}

}  // namespace

LocalAnalyticsProvider::LocalAnalyticsProvider(const engine::Application& application)
    : LocalAnalyticsProvider(application.PersistentDataPath()) {}

LocalAnalyticsProvider::LocalAnalyticsProvider(const std::filesystem::path& dataFolder)
    : _path(dataFolder / std::string(FileName)) {}

void LocalAnalyticsProvider::TrackEvent(std::string_view name, AnalyticsParameters& parameters,
                                        AnalyticsNetworkType networks) {
    engine::JsonWriter writer;
    writer.BeginObject();
    WriteTime(writer);
    writer.Key("event");
    writer.WriteString(name);
    writer.Key("networks");
    // The mask is recorded as its number, not used as a filter: an event is written whatever
    // networks it names.
    writer.WriteInt(static_cast<std::int32_t>(networks));
    writer.Key("parameters");
    writer.BeginObject();
    for (const auto& [key, value] : parameters) {
        writer.Key(key);
        WriteValue(writer, value);
    }
    writer.EndObject();
    writer.EndObject();
    WriteLine(writer.Take());
}

void LocalAnalyticsProvider::SetParam(std::string_view name, std::string_view value,
                                      AnalyticsNetworkType networks) {
    engine::JsonWriter writer;
    writer.BeginObject();
    WriteTime(writer);
    writer.Key("param");
    writer.WriteString(name);
    writer.Key("value");
    writer.WriteString(value);
    writer.Key("networks");
    writer.WriteInt(static_cast<std::int32_t>(networks));
    writer.EndObject();
    WriteLine(writer.Take());
}

void LocalAnalyticsProvider::WriteLine(const std::string& line) {
    // One I/O failure is final for this object: later lines are dropped without another attempt to
    // open the file, which also keeps the warning to one.
    if (_failed) return;
    try {
        if (!_stream) _stream.emplace(_path);
        // The line break goes out in the same write as the record, keeping one object per line.
        _stream->Write(line + "\n");
    } catch (const engine::IOException& e) {
        _failed = true;
        _stream.reset();
        engine::Log::Warning(std::string("Analytics events are not recorded: ") + e.what());
    }
}

}  // namespace game
