#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/async/Task.h"
#include "engine/bundles/BundleAsset.h"
#include "engine/scene/Ref.h"

namespace engine {

class AssetBundleRequest;
class JsonDocument;

// A content bundle: one file holding named assets (text assets, object templates, or the scenes of a
// scene bundle) with a table of contents and a CRC-32 over the file (format in detail/BundleFormat.h;
// files are written by AssetBundleBuilder). Opening checks the whole file against the checksum the
// caller expects and keeps its bytes in memory, so the file may be deleted or replaced while the
// bundle is loaded.
//
// The engine holds every loaded bundle until it is unloaded; a name is loaded at most once at a time.
// Assets are found by their path in the bundle ("Templates/Env_Tier2.json"), by the path without its
// extension, or by the bare file name without extension ("Env_Tier2") when only one asset has it.
// Main thread only (the asynchronous operations do their reading and parsing on the thread pool).
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // Opens the bundle file at `path` when its CRC-32 is `expectedCrc`. Throws FileNotFoundException
    // or IOException when it cannot be read, FormatException when it is not an intact bundle (damaged
    // or truncated, or its checksum is not the expected one), InvalidOperationException when a bundle
    // of the same name is loaded.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path,
                                                     std::uint32_t expectedCrc);
    // The same with the reading and the check on the thread pool; the task ends on the main thread
    // with the bundle or one of the errors above.
    static Task<std::shared_ptr<AssetBundle>> LoadFromFileAsync(std::filesystem::path path,
                                                                std::uint32_t expectedCrc);

    // Every loaded bundle, in the order they were loaded.
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    // Unloads every loaded bundle (the engine does so with `unloadAllObjects` when it shuts down).
    static void UnloadAllAssetBundles(bool unloadAllObjects);

    const std::string& Name() const { return _name; }
    std::uint32_t Crc() const { return _crc; }
    // False once unloaded.
    bool IsLoaded() const { return _data != nullptr; }
    // A bundle of scenes: its scenes are read with ReadScene; LoadAsset does not serve them.
    bool IsStreamedSceneAssetBundle() const { return _sceneBundle; }
    // The paths of the assets, in file order.
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    // Loads the asset `name` (no type filter): a text asset, or an object template built on first load
    // and kept by the bundle. An empty asset when the bundle has no such asset or is unloaded. Throws
    // InvalidOperationException for a scene, and the document's error for a template that does not build.
    BundleAsset LoadAsset(std::string_view name);
    // The same over frames: the bytes are copied and a template's document parsed on the thread pool,
    // the template built on the main thread.
    AssetBundleRequest LoadAssetAsync(std::string_view name);

    // The document of the scene `name` (found as LoadAsset finds assets); nothing when the bundle has
    // no such scene or is unloaded.
    std::optional<std::string> ReadScene(std::string_view name) const;

    // Unloads the bundle: it releases its bytes and leaves the list of loaded bundles. With
    // `unloadAllLoadedObjects` the templates loaded from it are destroyed at once (handles to them read
    // as none); without, each stays usable for as long as someone holds it. Unloading again does nothing.
    void Unload(bool unloadAllLoadedObjects);

    // Internal: the contents of a bundle file as read and checked (off the main thread).
    struct Contents;

private:
    struct Entry {
        std::string path;
        BundleAssetKind kind;
        std::uint64_t offset;
        std::uint64_t size;
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    explicit AssetBundle(Contents contents);
    // Checks the bytes of a whole bundle file against `expectedCrc` and reads its table of contents.
    // Any thread.
    static Contents Parse(std::vector<std::uint8_t> bytes, const std::string& file,
                          std::uint32_t expectedCrc);
    static std::shared_ptr<AssetBundle> Register(Contents contents);
    const Entry* Find(std::string_view name) const;
    std::size_t IndexOf(const Entry& entry) const {
        return static_cast<std::size_t>(&entry - _entries.data());
    }
    BundleAsset& Cached(const Entry& entry) { return _loaded[IndexOf(entry)]; }
    std::string_view BytesOf(const Entry& entry) const;
    // The asset of `entry` loaded as `name`; a template from `parsed` when given.
    BundleAsset Decode(const Entry& entry, std::string name, const JsonDocument* parsed);

    friend class AssetBundleRequest;

    std::string _name;
    std::uint32_t _crc = 0;
    bool _sceneBundle = false;
    std::vector<Entry> _entries;
    // name forms → entry index; an ambiguous bare name maps to a marker that finds nothing.
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> _index;
    std::shared_ptr<const std::vector<std::uint8_t>> _data;
    std::vector<BundleAsset> _loaded;
    std::vector<Ref<SceneObject>> _templates;
};

}  // namespace engine
