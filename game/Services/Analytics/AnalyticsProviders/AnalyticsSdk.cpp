/*
 * Writes analytics calls as JSON lines to a local file. The public recording methods share one
 * course: BeginLine opens the object with the time and network, the method adds its own fields and
 * closes the object, and WriteLine appends the result. The buffer travels from _line into the
 * writer and back, so these methods must not be entered from within one another. The file is
 * opened by the first line written, and after an I/O failure nothing more is written.
 */
#include "game/Services/Analytics/AnalyticsProviders/AnalyticsSdk.h"

#include <cmath>
#include <type_traits>

#include "engine/core/Clock.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/serialization/JsonWriter.h"

namespace game {
namespace {

void WriteNumber(engine::JsonWriter& writer, double value) {
    // NaN and infinities have no JSON number: they are kept as text.
    if (std::isfinite(value)) {
        writer.WriteDouble(value);
    } else {
        writer.WriteString(std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity"));
    }
}

}  // namespace

// Leaves the outer object open: the caller adds its fields, closes the object and then calls
// WriteLine, which also gives the buffer back to _line.
void AnalyticsSdk::BeginLine(engine::JsonWriter& writer, std::string_view network) {
    writer.UseBuffer(std::move(_line));
    writer.BeginObject();
    writer.Key("time");
    _time.clear();
    // The quoted parts of the format are literal characters; the closing Z marks the time as UTC.
    engine::Clock::UtcNow().AppendTo(_time, "yyyy'-'MM'-'dd'T'HH':'mm':'ss'Z'");
    writer.WriteString(_time);
    writer.Key("network");
    writer.WriteString(network);
}

AnalyticsSdk::AnalyticsSdk(const std::filesystem::path& dataFolder, std::string maskedValue,
                           std::string maskedAs)
    : _path(dataFolder / std::string(FileName)),
      _maskedValue(std::move(maskedValue)),
      _maskedAs(std::move(maskedAs)) {}

// The check for an empty masked value keeps empty texts as they are when no mask was set. The
// result views either the argument or _maskedAs, so it is meant for immediate use.
std::string_view AnalyticsSdk::Masked(std::string_view text) const {
    return !_maskedValue.empty() && text == _maskedValue ? std::string_view(_maskedAs) : text;
}

void AnalyticsSdk::LogEvent(std::string_view network, std::string_view name,
                            const std::vector<AnalyticsSdkParameter>& parameters) {
    engine::JsonWriter writer;
    BeginLine(writer, network);
    writer.Key("event");
    writer.WriteString(name);
    writer.Key("parameters");
    writer.BeginObject();
    for (const auto& [key, value] : parameters) {
        writer.Key(key);
        if (const double* number = std::get_if<double>(&value)) {
            WriteNumber(writer, *number);
        } else if (const std::int64_t* integer = std::get_if<std::int64_t>(&value)) {
            writer.WriteInt(*integer);
        } else {
            // With double and integer ruled out, the variant can only hold a string here.
            writer.WriteString(Masked(std::get<std::string>(value)));
        }
    }
    writer.EndObject();
    writer.EndObject();
    WriteLine(writer);
}

void AnalyticsSdk::RecordDiscarded(std::string_view network, std::string_view name,
                                   const AnalyticsParameters& parameters) {
    engine::JsonWriter writer;
    BeginLine(writer, network);
    writer.Key("event");
    writer.WriteString(name);
    writer.Key("discarded");
    writer.WriteBool(true);
    writer.Key("parameters");
    writer.BeginObject();
    for (const auto& [key, value] : parameters) {
        writer.Key(key);
        // Unlike LogEvent, this sees the game's own value kinds, so nulls and bools keep their
        // JSON form. The bool branch must come before the integral one: bool is an integral type,
        // and true would otherwise be written as a number.
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::monostate>) {
                    writer.WriteNull();
                } else if constexpr (std::is_same_v<V, bool>) {
                    writer.WriteBool(v);
                } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
                    WriteNumber(writer, static_cast<double>(v));
                } else if constexpr (std::is_integral_v<V>) {
                    writer.WriteInt(static_cast<std::int64_t>(v));
                } else if constexpr (std::is_same_v<V, std::string>) {
                    writer.WriteString(Masked(v));
                } else if constexpr (std::is_same_v<V, AnalyticsEnum>) {
                    writer.WriteString(v.Name);
                } else {
                    // Kinds without a branch of their own need a ToString(); a new one that lacks
                    // it won't compile.
                    writer.WriteString(v.ToString());
                }
            },
            value);
    }
    writer.EndObject();
    // Closes the object that BeginLine opened.
    writer.EndObject();
    WriteLine(writer);
}

void AnalyticsSdk::SetUserProperty(std::string_view network, std::string_view name, std::string_view value) {
    engine::JsonWriter writer;
    BeginLine(writer, network);
    writer.Key("property");
    writer.WriteString(name);
    writer.Key("value");
    writer.WriteString(Masked(value));
    writer.EndObject();
    WriteLine(writer);
}

void AnalyticsSdk::WriteLine(engine::JsonWriter& writer) {
    std::string line = writer.Take();
    line += '\n';
    if (!_failed) {
        try {
            // Opening waits for the first line, so a run that records nothing does not open the
            // file.
            if (!_stream) _stream.emplace(_path);
            _stream->Write(line);
        } catch (const engine::IOException& e) {
            // Set for the rest of this object's life: later lines are still built but no longer
            // written, and the warning is not repeated.
            _failed = true;
            _stream.reset();
            engine::Log::Warning(std::string("Analytics events are not recorded: ") + e.what());
        }
    }
    // Its room serves the next line.
    _line = std::move(line);
}

}  // namespace game
