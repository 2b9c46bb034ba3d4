#include "game/Core/App/Meta/Serialization/JsonStatesSerializer.h"

#include "engine/core/Log.h"
#include "engine/serialization/JsonValue.h"
#include "engine/serialization/JsonWriter.h"
#include "game/Utils/OutermostScope.h"

namespace game {

namespace {

// The start of `data` for the log: at most LoggedTextLength characters, cut on a UTF-8 boundary.
std::string LoggedText(std::string_view data) {
    if (data.size() <= JsonStatesSerializer::LoggedTextLength) return std::string(data);
    std::size_t end = JsonStatesSerializer::LoggedTextLength;
    while (end > 0 && (static_cast<unsigned char>(data[end]) & 0xC0) == 0x80) --end;
    return std::string(data.substr(0, end)) + "... (" + std::to_string(data.size()) + " characters in all)";
}

}  // namespace

JsonStatesSerializer::JsonStatesSerializer(IPartsCatalog* partsModule,
                                           ArtifactsCreateHelper* artifactsCreateHelper,
                                           LazyAnalytics& lazyAnalytics)
    : _lazyAnalytics(lazyAnalytics) {
    _context.Set(partsModule);
    _context.Set(artifactsCreateHelper);
    _settings.honourTypeTags = true;
    _settings.context = &_context;
    _settingFreeType.honourTypeTags = false;
    _writeSettings.writeTypeTags = true;
    _writeSettings.context = &_context;
    _writer.emplace(_writeSettings);
}

void JsonStatesSerializer::Read(std::string_view data, const StateCodec& codec, void* value,
                                bool honourTypeTags, engine::JsonReadReport* report) {
    try {
        engine::JsonDocument document = engine::JsonDocument::Parse(data, codec.typeName);
        engine::JsonReadOptions options = honourTypeTags ? _settings : _settingFreeType;
        options.report = report;
        codec.read(document.Root(), value, options);
    } catch (const std::exception& error) {
        ReportLoadError(codec.typeName, data, error);
        throw;
    }
}

std::string JsonStatesSerializer::Write(const StateCodec& codec, const void* value) {
    engine::JsonWriter writer(_writeSettings);
    codec.write(writer, value);
    return writer.Take();
}

void JsonStatesSerializer::WriteInto(const StateCodec& codec, const void* value, std::string& text) {
    // Through the kept writer, whose scratch text for the appended forms (ids, dates) keeps its room from
    // save to save; a write made from within another takes a writer of its own.
    const OutermostScope writing(_writing);
    std::optional<engine::JsonWriter> own;
    engine::JsonWriter& writer = writing.Outermost() ? *_writer : own.emplace(_writeSettings);
    writer.UseBuffer(std::move(text));
    try {
        codec.write(writer, value);
    } catch (...) {
        // The caller keeps its buffer, whatever the text it held.
        text = writer.Take();
        throw;
    }
    text = writer.Take();
}

void JsonStatesSerializer::ReportLoadError(const std::string& typeName, std::string_view data,
                                           const std::exception& error) {
    engine::Log::Error("Failed to deserialize " + typeName + " \n " + LoggedText(data));
    try {
        AnalyticsParameters parameters{{"state", typeName}, {"error", std::string(error.what())}};
        _lazyAnalytics.Value().TrackEvent("StateLoadError", parameters,
                                          AnalyticsNetworkType::DefaultNetworks);
    } catch (const std::exception& reportError) {
        // The load error is what the caller must see; a failing report is only logged.
        engine::Log::Exception(reportError);
    }
}

}  // namespace game
