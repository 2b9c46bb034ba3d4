#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Ref.h"

namespace engine {

class IAssetSource;
class SceneObject;
class SceneSystem;

// A text file of the content (configuration tables, localisation, manifests). `bytes` is `text`.
struct TextAsset {
    std::string name;  // the asset name it was loaded by ("Configs/Definitions/Shop")
    std::string path;  // the file it came from ("Configs/Definitions/Shop.json")
    std::string text;
    std::string_view Bytes() const { return text; }
};

// Assets by name: object templates (a C++ builder registered under the name, else the document
// "Templates/<name>.json"), text assets, and scene documents ("Scenes/<name>.json", for
// SceneSystem::LoadScene). Files come from the sources, the last added asked first. Templates live
// in the scene system's asset storage: they never run, and Instantiate copies them. Main thread only.
class AssetRegistry {
public:
    using TemplateBuilder = std::function<void(SceneObject& root)>;

    explicit AssetRegistry(SceneSystem& scenes);
    ~AssetRegistry();
    AssetRegistry(const AssetRegistry&) = delete;
    AssetRegistry& operator=(const AssetRegistry&) = delete;

    // The registry created last and still alive; asserts that one exists.
    static AssetRegistry& Current();
    static AssetRegistry* TryCurrent();

    void AddSource(std::unique_ptr<IAssetSource> source);
    // Reads `path` from the sources; nothing when none has it.
    std::optional<std::string> ReadText(std::string_view path) const;
    // Whether a source has the file `path`, without reading it.
    bool Exists(std::string_view path) const;

    // Builds the template `name` on first use: the builder fills the root object it is given.
    void RegisterTemplateBuilder(std::string name, TemplateBuilder builder);
    // The root of template `name`, loaded on first use; nullptr when there is none. A broken
    // document throws (JsonException naming the document and the path inside it).
    SceneObject* TryLoadTemplate(std::string_view name);
    // As TryLoadTemplate; throws KeyNotFoundException when there is no such template.
    SceneObject& LoadTemplate(std::string_view name);

    // The text asset `name`: the file "<name>", "<name>.json" or "<name>.txt", cached; nullptr when
    // there is none.
    std::shared_ptr<const TextAsset> TryLoadText(std::string_view name);
    // Every file directly in `folder`, named by folder and file name without extension.
    std::vector<std::shared_ptr<const TextAsset>> LoadAllTexts(std::string_view folder);

    // Forgets cached text assets that no one else holds. Templates stay: references may point at them.
    Task<void> UnloadUnusedAssets();

private:
    SceneSystem& _scenes;
    AssetRegistry* _previous = nullptr;
    std::vector<std::unique_ptr<IAssetSource>> _sources;
    std::map<std::string, TemplateBuilder, std::less<>> _builders;
    std::map<std::string, Ref<SceneObject>, std::less<>> _templates;
    std::set<std::string, std::less<>> _loading;
    std::map<std::string, std::shared_ptr<const TextAsset>, std::less<>> _texts;
};

}  // namespace engine
