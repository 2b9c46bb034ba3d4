/*
 * Takes a snapshot of the engine's screen size, possible background colours and visible UI areas,
 * and converts it to and from JSON. Of gathers the values from the live platform, camera and UI,
 * ToJson writes them, and Parse rebuilds the same structure without needing an engine. ToJson and
 * Parse share one format, so a key or array length changed in one must change in the other.
 */
#include "engine/runtime/FrameNotes.h"

#include "engine/core/Exceptions.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/serialization/JsonValue.h"
#include "engine/serialization/JsonWriter.h"
#include "engine/ui/UiOverlapFinder.h"
#include "engine/ui/UiSystem.h"

namespace engine {

FrameNotes FrameNotes::Of(Engine& engine) {
    FrameNotes notes;
    const Screen& screen = engine.GetPlatform().GetScreen();
    notes.width = screen.Width();
    notes.height = screen.Height();
    notes.clears.emplace_back(0, 0, 0, 1);
    // Black is already in the list, so a scene without a main camera gives one colour and a scene
    // with one gives two, black first.
    if (const Camera* camera = Camera::Main()) notes.clears.push_back(camera->BackgroundColor());
    UiOverlapFinder finder;
    // The finder gets the same size that was just noted, so the areas and the noted size belong to
    // one screen.
    finder.Collect(engine.Ui().Canvases(),
                   {static_cast<float>(notes.width), static_cast<float>(notes.height)});
    notes.ui = finder.ShownAreas();
    return notes;
}

std::string FrameNotes::ToJson() const {
    JsonWriter writer;
    writer.BeginObject();
    writer.Key("width");
    writer.WriteInt(width);
    writer.Key("height");
    writer.WriteInt(height);
    writer.Key("clear");
    writer.BeginArray();
    for (const Color& clear : clears) {
        writer.BeginArray();
        // Alpha is left out; Parse puts 1 in its place, so a background of (0.2, 0.4, 0.6, 0.5)
        // comes back with alpha 1.
        for (float channel : {clear.r, clear.g, clear.b}) writer.WriteFloat(channel);
        writer.EndArray();
    }
    writer.EndArray();
    writer.Key("ui");
    writer.BeginArray();
    for (const Rect& area : ui) {
        writer.BeginArray();
        for (float value : {area.x, area.y, area.width, area.height}) writer.WriteFloat(value);
        writer.EndArray();
    }
    writer.EndArray();
    writer.EndObject();
    return writer.Take();
}

FrameNotes FrameNotes::Parse(std::string_view text, std::string_view name) {
    const JsonDocument document = JsonDocument::Parse(text, name);
    const JsonValue root = document.Root();
    // Checks that the root is an object before searching it, so a text such as [] fails with the
    // missing key's name.
    auto member = [&](std::string_view key) {
        const std::optional<JsonValue> value = root.IsObject() ? root.Find(key) : std::nullopt;
        if (!value) throw FormatException(std::string(name) + ": no \"" + std::string(key) + "\"");
        return *value;
    };
    // The exact length is checked before any element is read, which makes the fixed indexes used
    // on the result below valid.
    auto numbers = [&](const JsonValue& array, std::size_t count, std::string_view what) {
        if (!array.IsArray() || array.Size() != count)
            throw FormatException(std::string(name) + ": " + std::string(what) + " is not " +
                                  std::to_string(count) + " numbers");
        std::vector<float> values;
        for (std::size_t i = 0; i < count; ++i) values.push_back(array[i].AsFloat());
        return values;
    };
    FrameNotes notes;
    notes.width = static_cast<int>(member("width").AsInt64());
    notes.height = static_cast<int>(member("height").AsInt64());
    auto list = [&](std::string_view key) {
        const JsonValue value = member(key);
        if (!value.IsArray())
            throw FormatException(std::string(name) + ": \"" + std::string(key) + "\" is not a list");
        return value;
    };
    const JsonValue clears = list("clear");
    for (std::size_t i = 0; i < clears.Size(); ++i) {
        const std::vector<float> clear = numbers(clears[i], 3, "a colour of \"clear\"");
        notes.clears.emplace_back(clear[0], clear[1], clear[2], 1);
    }
    const JsonValue ui = list("ui");
    for (std::size_t i = 0; i < ui.Size(); ++i) {
        const std::vector<float> area = numbers(ui[i], 4, "an area of \"ui\"");
        notes.ui.emplace_back(area[0], area[1], area[2], area[3]);
    }
    return notes;
}

}  // namespace engine
