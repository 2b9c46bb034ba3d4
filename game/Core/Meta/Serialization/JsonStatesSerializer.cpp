/*
 * Converts state records to and from JSON through a codec, which supplies the type name and the
 * read and write functions. The constructor prepares one context holding two helper objects,
 * shared by the tagged read settings and the write settings. A failed read is logged, reported to
 * analytics and passed on to the caller.
 */
#include "game/Core/Meta/Serialization/JsonStatesSerializer.h"

#include "engine/core/Log.h"
#include "engine/serialization/JsonValue.h"
#include "engine/serialization/JsonWriter.h"

namespace game {

JsonStatesSerializer::JsonStatesSerializer(PartsModule* partsModule,
                                           ArtifactsCreateHelper* artifactsCreateHelper,
                                           LazyAnalytics& lazyAnalytics)
    : _lazyAnalytics(lazyAnalytics) {
    _context.Set(partsModule);
    _context.Set(artifactsCreateHelper);
    _settings.honourTypeTags = true;
    // The settings keep the address of this object's own member, so a copied or moved serializer
    // would still point at the old one's context.
    _settings.context = &_context;
    _settingFreeType.honourTypeTags = false;
    _writeSettings.writeTypeTags = true;
    _writeSettings.context = &_context;
}

void JsonStatesSerializer::Read(std::string_view data, const StateCodec& codec, void* value,
                                bool honourTypeTags) {
    // Parsing and conversion share one handler, so malformed text and a record that does not fit
    // its type are reported alike.
    try {
        engine::JsonDocument document = engine::JsonDocument::Parse(data, codec.typeName);
        codec.read(document.Root(), value, honourTypeTags ? _settings : _settingFreeType);
    } catch (const std::exception& error) {
        ReportLoadError(codec.typeName, data, error);
        // Rethrows the original exception with its own type, so callers can still catch a specific
        // kind.
        throw;
    }
}

std::string JsonStatesSerializer::Write(const StateCodec& codec, const void* value) {
    engine::JsonWriter writer(_writeSettings);
    codec.write(writer, value);
    return writer.Take();
}

void JsonStatesSerializer::ReportLoadError(const std::string& typeName, std::string_view data,
                                           const std::exception& error) {
    // Logged before analytics is touched, so the entry exists even when the report fails.
    engine::Log::Error("Failed to deserialize " + typeName + " \n " + std::string(data));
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
