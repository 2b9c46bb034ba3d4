// Template and scene documents (Templates/<Name>.json, Scenes/<Name>.json), shipped or downloaded in a
// bundle, built with the game's component types.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Exceptions.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/JsonValue.h"
#include "fuzz/FuzzInput.h"
#include "game/Contexts/Installers/GameTypes.h"

namespace {

engine::Engine& HeadlessEngine() {
    static std::unique_ptr<engine::Engine> engine = [] {
        fuzz::QuietLog();
        engine::EngineOptions options;
        options.headless = true;
        options.dataFolder = fuzz::ScratchFolder() / "data";
        auto made = std::make_unique<engine::Engine>(options);
        game::GameTypes::Register();
        return made;
    }();
    return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::SceneSystem& scenes = HeadlessEngine().Scenes();
    try {
        const engine::JsonDocument document = engine::JsonDocument::Parse(fuzz::Text(data, size), "fuzz");
        const engine::JsonValue root = document.Root();
        // A scene document's objects are built as templates are: the same reader, no scene to run.
        if (const auto objects = root.Find("objects"); objects && objects->IsArray()) {
            for (const engine::JsonValue object : objects->Elements()) {
                engine::DestroyImmediate(
                    engine::SceneDocument::BuildTemplate(object, scenes.AssetStorage(), "Fuzz", nullptr));
            }
        } else {
            engine::DestroyImmediate(
                engine::SceneDocument::BuildTemplate(root, scenes.AssetStorage(), "Fuzz", nullptr));
        }
    } catch (const engine::FormatException&) {
    }
    return 0;
}
