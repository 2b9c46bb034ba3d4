#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/di/TypeList.h"
#include "engine/serialization/JsonOptions.h"
#include "engine/serialization/JsonWriter.h"
#include "engine/serialization/SerializationContext.h"
#include "game/Core/App/Analytics/LazyAnalytics.h"
#include "game/Core/App/Meta/Serialization/StatesSerializer.h"

namespace game {

class IPartsCatalog;
class ArtifactsCreateHelper;

// The JSON form of the state records, for save files and the server copy: members in visit order, no
// indentation, 64-bit integers in full, enumerations as integers (enumeration keys of maps by member
// name), dates in the round-trip form, a "$type" tag (and "$values" for a collection) wherever a run-time
// type differs from the declared one, none on the record itself.
//
// Reading hands a context to the records' post-read hooks: the parts catalog and the artifact factory,
// with which owned parts and artifacts rebuild their derived data. A text that cannot be read is
// logged ("Failed to deserialize {0} {1} {2}"), reported to analytics as "StateLoadError" and the error
// is raised again to the caller; the log holds at most the first LoggedTextLength characters of the
// text: a damaged file can be large, and decodes to noise.
class JsonStatesSerializer final : public StatesSerializer {
public:
    static constexpr std::size_t LoggedTextLength = 200;

    using Dependencies = engine::TypeList<IPartsCatalog*, ArtifactsCreateHelper*, LazyAnalytics&>;
    JsonStatesSerializer(IPartsCatalog* partsModule, ArtifactsCreateHelper* artifactsCreateHelper,
                         LazyAnalytics& lazyAnalytics);
    JsonStatesSerializer(const JsonStatesSerializer&) = delete;
    JsonStatesSerializer& operator=(const JsonStatesSerializer&) = delete;

protected:
    void Read(std::string_view data, const StateCodec& codec, void* value, bool honourTypeTags,
              engine::JsonReadReport* report) override;
    std::string Write(const StateCodec& codec, const void* value) override;
    void WriteInto(const StateCodec& codec, const void* value, std::string& text) override;

private:
    void ReportLoadError(const std::string& typeName, std::string_view data, const std::exception& error);

    LazyAnalytics& _lazyAnalytics;
    engine::SerializationContext _context;
    engine::JsonReadOptions _settings;
    engine::JsonReadOptions _settingFreeType;
    engine::JsonWriteOptions _writeSettings;
    // Made once the settings are set; WriteInto's, kept between writes. Main thread only.
    std::optional<engine::JsonWriter> _writer;
    bool _writing = false;
};

}  // namespace game
