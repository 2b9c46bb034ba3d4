/*
 * Reads a content pack with a headless engine and reports each sprite name whose lookup failed,
 * together with the file that asked. Run takes templates, then scenes, then data assets, one file
 * at a time. The sprite library gathers failed names in a shared list, and collect empties it
 * after each file, so whatever is in it belongs to the file just read. A step that reads content
 * outside that pattern has to be followed by ForgetMissingSprites, or its misses land on the next
 * file.
 */
#include "app/tools/SpriteCheck/SpriteReferenceCheck.h"

#include <algorithm>

#include "app/tools/ResourcesMap/ContentFolderResourceProvider.h"
#include "app/tools/ResourcesMap/ResourcesMapBuilder.h"
#include "engine/core/Exceptions.h"
#include "engine/platform/File.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/JsonValue.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiSystem.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/ResourceSystem/ResourcesMap.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> JsonFiles(const fs::path& pack, const fs::path& folder) {
    std::vector<std::string> files;
    // A pack without this folder gives an empty list, not an error.
    if (!fs::is_directory(pack / folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(pack / folder)) {
        // Relative to the pack, not to the searched folder, so "Templates/" stays at the front,
        // which templateName relies on.
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(fs::relative(entry.path(), pack).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// A temporary data folder for the engine the check reads the content with, removed after it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "sprite-check-XXXXXX").string();
        // mkdtemp makes the folder and writes its name over the X's in place, so it needs a string
        // it may change.
        if (!mkdtemp(pattern.data())) throw engine::IOException("Cannot make a temporary folder");
        _path = pattern;
    }
    ~ScratchFolder() {
        // Errors are swallowed, since a destructor must not throw.
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

}  // namespace

std::vector<SpriteReferenceCheck::Missing> SpriteReferenceCheck::Run(const fs::path& pack) {
    if (!fs::is_directory(pack)) throw engine::IOException("No content pack " + pack.string());
    // Declared before the engine and so destroyed after it: the folder outlives the engine that
    // uses it.
    ScratchFolder data;
    engine::EngineOptions options;
    options.headless = true;
    options.contentFolder = pack;
    options.dataFolder = data.Path();
    engine::Engine engine(options);
    engine::SpriteLibrary& sprites = engine.Ui().Sprites();
    engine::AssetRegistry& assets = engine.Assets();
    engine::Scene& storage = engine.Scenes().AssetStorage();

    std::vector<Missing> found;
    auto collect = [&](const std::string& file) {
        for (const std::string& name : sprites.MissingSprites()) found.push_back({file, name});
        sprites.ForgetMissingSprites();
    };
    auto buildFresh = [&](const std::string& file, auto&& build) {
        const engine::JsonDocument document =
            engine::JsonDocument::Parse(engine::File::ReadAllText(pack / file), file);
        const int before = storage.RootCount();
        build(document.Root());
        // Destroys just the roots this build added, from the last down so that the indexes still
        // to come do not shift: with 3 roots before and 5 now, 4 goes, then 3.
        for (int i = storage.RootCount(); i-- > before;) engine::DestroyImmediate(storage.GetRoot(i));
    };

    // Templates name other templates: all are loaded once first, so that each one's own sprites are
    // read and reported when it is built again on its own.
    const std::vector<std::string> templates = JsonFiles(pack, "Templates");
    auto templateName = [](const std::string& file) {
        // "Templates/UI/Hud.json" has 21 characters; taking off 15 leaves 6 from position 10:
        // "UI/Hud".
        return file.substr(std::string("Templates/").size(),
                           file.size() - std::string("Templates/.json").size());
    };
    for (const std::string& file : templates) assets.LoadTemplate(templateName(file));
    sprites.ForgetMissingSprites();
    for (const std::string& file : templates) {
        buildFresh(file, [&](const engine::JsonValue& root) {
            engine::SceneDocument::BuildTemplate(root, storage, templateName(file), &assets);
        });
        collect(file);
    }
    for (const std::string& file : JsonFiles(pack, "Scenes")) {
        buildFresh(file, [&](const engine::JsonValue& root) {
            engine::SceneDocument::BuildScene(root, storage, &assets);
        });
        collect(file);
    }

    const fs::path mapFile = pack / ResourcesMapBuilder::MapFileName;
    const game::ResourcesMap map =
        fs::exists(mapFile) ? game::ResourcesMap::Parse(engine::File::ReadAllText(mapFile), mapFile.string())
                            : ResourcesMapBuilder::Build(pack);
    // Building a missing map reads every data asset once already.
    sprites.ForgetMissingSprites();
    // A fresh provider has no records kept, so each LoadAsset below reads its file again even if
    // Build has just done so.
    ContentFolderResourceProvider provider(pack, map);
    std::vector<std::pair<std::string, std::string>> dataAssets;
    for (const auto& [name, info] : map.Entries()) {
        if (dynamic_cast<const game::DefinitionType*>(info.AssetType))
            dataAssets.emplace_back(info.Path + ".json", name);
    }
    // Pairs compare by file first, which puts the findings in path order whatever order a stored
    // map has.
    std::sort(dataAssets.begin(), dataAssets.end());
    for (const auto& [file, name] : dataAssets) {
        provider.LoadAsset(name, nullptr);
        collect(file);
    }
    return found;
}

std::string SpriteReferenceCheck::Describe(const Missing& missing) {
    return missing.file + " asks for the sprite \"" + missing.sprite + "\", which no sheet of Sprites/ has";
}

}  // namespace app
