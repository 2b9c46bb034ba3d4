/*
 * Turns asset names into templates, texts and scene builders, using the added sources for files.
 * Templates and texts are looked up in a cache first and stored there once loaded, while a scene
 * document is read again each time its name is resolved. Building a document passes this registry
 * along, so asset references inside it can come back here and load further templates. The live
 * registries form a chain through _previous, with the current one at its head.
 */
#include "engine/scene/AssetRegistry.h"

#include "engine/core/Assert.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/AssetSource.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/JsonValue.h"

namespace engine {
namespace {

AssetRegistry* g_currentAssets = nullptr;

// "Configs/Shop.en.json" gives "Shop.en", since only the last dot counts; a leading dot is not an
// extension, so ".shop" stays whole.
std::string StemOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = file.rfind('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
}

// Marks a template as being loaded, so that a template that reaches itself through its asset
// references fails instead of recursing.
class LoadingGuard {
public:
    LoadingGuard(std::set<std::string, std::less<>>& loading, std::string_view name)
        : _loading(loading), _name(name) {
        // When this throws, the destructor does not run, so the name stays in the set for the
        // outer load that put it there, whose own guard removes it.
        if (!_loading.insert(_name).second) {
            throw InvalidOperationException("Template '" + _name +
                                            "' refers to itself through its asset references");
        }
    }
    ~LoadingGuard() { _loading.erase(_name); }
    LoadingGuard(const LoadingGuard&) = delete;
    LoadingGuard& operator=(const LoadingGuard&) = delete;

private:
    std::set<std::string, std::less<>>& _loading;
    std::string _name;
};

}  // namespace

AssetRegistry::AssetRegistry(SceneSystem& scenes) : _scenes(scenes) {
    _scenes.SetSceneResolver([this](std::string_view name) -> SceneSystem::SceneBuilder {
        const std::string path = "Scenes/" + std::string(name) + ".json";
        auto text = ReadText(path);
        // An empty builder tells the scene system that there is no such scene.
        if (!text) return {};
        auto document = std::make_shared<JsonDocument>(JsonDocument::Parse(*text, path));
        // The builder shares ownership of the parsed document because it runs after this resolver
        // has returned; it also uses this registry, which must still exist then.
        return [this, document](Scene& scene) { SceneDocument::BuildScene(document->Root(), scene, this); };
    });
    _previous = g_currentAssets;
    g_currentAssets = this;
}

AssetRegistry::~AssetRegistry() {
    // The resolver captured this registry, so it must not stay behind in the scene system, which
    // outlives it.
    _scenes.SetSceneResolver({});
    if (g_currentAssets == this) g_currentAssets = _previous;
}

AssetRegistry& AssetRegistry::Current() {
    ENGINE_ASSERT(g_currentAssets != nullptr, "no asset registry exists");
    return *g_currentAssets;
}

AssetRegistry* AssetRegistry::TryCurrent() {
    return g_currentAssets;
}

void AssetRegistry::AddSource(std::unique_ptr<IAssetSource> source) {
    _sources.push_back(std::move(source));
}

std::optional<std::string> AssetRegistry::ReadText(std::string_view path) const {
    // Going backwards lets a source added later replace single files of an earlier one.
    for (auto it = _sources.rbegin(); it != _sources.rend(); ++it) {
        if (auto text = (*it)->ReadText(path)) return text;
    }
    return std::nullopt;
}

bool AssetRegistry::Exists(std::string_view path) const {
    for (const auto& source : _sources) {
        if (source->Exists(path)) return true;
    }
    return false;
}

void AssetRegistry::RegisterTemplateBuilder(std::string name, TemplateBuilder builder) {
    _builders.insert_or_assign(std::move(name), std::move(builder));
}

SceneObject* AssetRegistry::TryLoadTemplate(std::string_view name) {
    if (auto it = _templates.find(name); it != _templates.end()) {
        // The cached reference can be empty once its object has been destroyed; the entry is then
        // dropped and the template built anew.
        if (SceneObject* cached = it->second.Get()) return cached;
        _templates.erase(it);
    }
    // Placed after the cache lookup, so finished templates can be referred to freely; only a name
    // still being built counts as a cycle, as when A needs B and B needs A.
    LoadingGuard guard(_loading, name);
    SceneObject* root = nullptr;
    if (auto builder = _builders.find(name); builder != _builders.end()) {
        SceneObject& created = _scenes.AssetStorage().CreateObject(std::string(name));
        try {
            builder->second(created);
        } catch (...) {
            // A builder that fails halfway must not leave its partly filled root in the asset
            // storage. Nothing has been cached yet, so the next call tries again.
            DestroyImmediate(created);
            throw;
        }
        root = &created;
    } else {
        const std::string path = "Templates/" + std::string(name) + ".json";
        auto text = ReadText(path);
        if (!text) return nullptr;
        const JsonDocument document = JsonDocument::Parse(*text, path);
        root = &SceneDocument::BuildTemplate(document.Root(), _scenes.AssetStorage(), name, this);
    }
    _templates.insert_or_assign(std::string(name), Ref<SceneObject>(root));
    return root;
}

SceneObject& AssetRegistry::LoadTemplate(std::string_view name) {
    if (SceneObject* root = TryLoadTemplate(name)) return *root;
    throw KeyNotFoundException("Template '" + std::string(name) + "' not found");
}

std::shared_ptr<const TextAsset> AssetRegistry::TryLoadText(std::string_view name) {
    if (auto it = _texts.find(name); it != _texts.end()) return it->second;
    // The extension outranks the source order: "Shop.json" in the first source is taken before
    // "Shop.txt" in the last one.
    for (const char* extension : {"", ".json", ".txt"}) {
        const std::string path = std::string(name) + extension;
        if (auto text = ReadText(path)) {
            auto asset =
                std::make_shared<const TextAsset>(TextAsset{std::string(name), path, std::move(*text)});
            _texts.insert_or_assign(std::string(name), asset);
            return asset;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<const TextAsset>> AssetRegistry::LoadAllTexts(std::string_view folder) {
    // The set merges a path that several sources list into one entry and gives the result a fixed
    // order by path; ReadText then picks the source.
    std::set<std::string> paths;
    for (const auto& source : _sources) {
        for (std::string& path : source->List(folder)) paths.insert(std::move(path));
    }
    std::vector<std::shared_ptr<const TextAsset>> assets;
    std::string prefix(folder);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    for (const std::string& path : paths) {
        const std::string name = prefix + StemOf(path);
        // Names lack the extension, so "Shop.json" and "Shop.txt" share one cache key; comparing
        // the path keeps one from being returned for the other.
        if (auto cached = _texts.find(name); cached != _texts.end() && cached->second->path == path) {
            assets.push_back(cached->second);
            continue;
        }
        if (auto text = ReadText(path)) {
            auto asset = std::make_shared<const TextAsset>(TextAsset{name, path, std::move(*text)});
            _texts.insert_or_assign(name, asset);
            assets.push_back(std::move(asset));
        }
    }
    return assets;
}

Task<void> AssetRegistry::UnloadUnusedAssets() {
    // A use count of 1 means that only this map still holds the text. Anyone holding an asset
    // keeps it cached.
    std::erase_if(_texts, [](const auto& entry) { return entry.second.use_count() == 1; });
    return CompletedTask();
}

}  // namespace engine
