/*
 * Turns a bundle file into a registered, searchable set of assets and decodes them on demand.
 * Parse validates the bytes and table of contents without touching shared state, so it can run on
 * the thread pool; Register then adds the bundle to the process-wide list, which has no lock.
 * Lookups go through an index of name forms to an entry, and decoded assets are cached in a slot
 * parallel to that entry. Non-null file bytes mean "loaded": Unload drops them first, and the
 * loading methods check for that before they touch an entry.
 */
#include "engine/bundles/AssetBundle.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/async/ThreadSwitch.h"
#include "engine/bundles/AssetBundleRequest.h"
#include "engine/bundles/Crc32.h"
#include "engine/bundles/detail/BundleFormat.h"
#include "engine/core/Exceptions.h"
#include "engine/platform/File.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/JsonValue.h"

namespace engine {

namespace format = detail::bundle_format;

// Carries the result of Parse to the constructor. Entry offsets count from the start of `data`,
// which holds the whole file, header and trailer included.
struct AssetBundle::Contents {
    std::string name;
    std::uint32_t crc = 0;
    bool sceneBundle = false;
    std::vector<Entry> entries;
    std::shared_ptr<const std::vector<std::uint8_t>> data;
};

namespace {

// Marks an index key shared by several assets; it can't collide with a real entry position.
constexpr std::size_t kAmbiguous = std::numeric_limits<std::size_t>::max();

// These references keep a bundle alive even when no caller holds it. Callers that unload while
// iterating need a copy, because Unload erases from this vector.
std::vector<std::shared_ptr<AssetBundle>>& LoadedBundles() {
    static std::vector<std::shared_ptr<AssetBundle>> bundles;
    return bundles;
}

// Reads little-endian numbers and texts from a file's bytes, failing on anything past its end.
class BundleReader {
public:
    // Keeps only a view of the bytes and a reference to the file name, so both must outlive the
    // reader.
    BundleReader(std::span<const std::uint8_t> bytes, const std::string& file) : _bytes(bytes), _file(file) {}

    std::uint8_t U8() { return *Take(1); }
    std::uint32_t U32() {
        const std::uint8_t* p = Take(4);
        return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
               static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    }
    std::uint64_t U64() {
        // The low half is read in its own statement because the order of two U32 calls inside one
        // expression is not fixed.
        const std::uint64_t low = U32();
        return low | static_cast<std::uint64_t>(U32()) << 32;
    }
    std::string Text(std::uint32_t maxLength, const char* what) {
        const std::uint32_t length = U32();
        // The limit is tested before any bytes are taken, so a corrupt length is reported by what
        // it describes rather than as a short file.
        if (length > maxLength)
            Fail(std::string("its ") + what + " is " + std::to_string(length) + " bytes long");
        const std::uint8_t* p = Take(length);
        return std::string(reinterpret_cast<const char*>(p), length);
    }
    std::size_t Position() const { return _position; }

    [[noreturn]] void Fail(const std::string& problem) const {
        throw FormatException("The bundle file " + _file + " is damaged: " + problem);
    }

private:
    const std::uint8_t* Take(std::size_t count) {
        // The position never passes the end, so this subtraction can't wrap, whereas adding
        // `count` to the position could.
        if (count > _bytes.size() - _position) Fail("it ends too early");
        const std::uint8_t* p = _bytes.data() + _position;
        _position += count;
        return p;
    }

    std::span<const std::uint8_t> _bytes;
    const std::string& _file;
    std::size_t _position = 0;
};

// Gives the file name without its last extension: "Templates/Env_Tier2.json" becomes "Env_Tier2",
// and "a.tar.gz" becomes "a.tar". A name whose only dot comes first, such as ".cfg", is kept
// whole.
std::string StemOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = file.rfind('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
}

std::string WithoutExtension(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A dot counts as an extension only inside the file name and not as its first character:
    // "a.b/c" and "a/.x" come back unchanged, while "a/b.c" becomes "a/b".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash + 2) || dot == 0) {
        return std::string(path);
    }
    return std::string(path.substr(0, dot));
}

std::string HexOf(std::uint32_t value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text = "0x00000000";
    // Fills from the right, lowest four bits first: 0x1F puts F at index 9 and 1 at index 8,
    // leaving zeros before them.
    for (int i = 0; i < 8; ++i) text[9 - i] = digits[(value >> (4 * i)) & 0xF];
    return text;
}

}  // namespace

AssetBundle::Contents AssetBundle::Parse(std::vector<std::uint8_t> bytes, const std::string& file,
                                         std::uint32_t expectedCrc) {
    BundleReader reader(bytes, file);
    // Has to come first: the magic comparison and the subtraction of the trailer size below both
    // rely on this minimum length.
    if (bytes.size() < format::HeaderSize + format::TrailerSize)
        reader.Fail("it is too short to be a bundle");
    if (!std::equal(format::Magic.begin(), format::Magic.end(), bytes.begin()))
        reader.Fail("it is not a bundle file");
    const std::size_t body = bytes.size() - format::TrailerSize;
    // The checksum covers everything before the trailer, since the trailer is where it is stored.
    const std::uint32_t actual = Crc32::Compute(std::span<const std::uint8_t>(bytes.data(), body));
    BundleReader trailer(std::span<const std::uint8_t>(bytes).subspan(body), file);
    const std::uint32_t stored = trailer.U32();
    if (actual != stored) {
        reader.Fail("its checksum is " + HexOf(actual) + " where the file says " + HexOf(stored) +
                    " (cut short or changed)");
    }
    // Tested after the stored checksum, so an intact file that is merely a different build gets
    // its own message instead of being called damaged.
    if (actual != expectedCrc) {
        throw FormatException("The bundle file " + file + " has the checksum " + HexOf(actual) +
                              ", not the expected " + HexOf(expectedCrc));
    }

    Contents contents;
    contents.crc = actual;
    reader.U32();  // magic, checked above
    const std::uint32_t version = reader.U32();
    if (version != format::Version)
        reader.Fail("its format version " + std::to_string(version) + " is not known");
    contents.sceneBundle = (reader.U32() & format::SceneBundleFlag) != 0;
    const std::uint32_t count = reader.U32();
    contents.name = reader.Text(format::MaxNameLength, "name");
    if (contents.name.empty()) reader.Fail("it has no name");
    // Bounds the count by the space its entries would need before reserving memory for it.
    // Dividing the size avoids the overflow that multiplying the count could cause.
    if (count > body / format::EntryFixedSize) reader.Fail("it lists more assets than it could hold");
    contents.entries.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        Entry entry;
        entry.path = reader.Text(format::MaxPathLength, "asset path");
        const std::uint8_t kind = reader.U8();
        if (kind > static_cast<std::uint8_t>(BundleAssetKind::Scene))
            reader.Fail("an asset has the unknown kind " + std::to_string(kind));
        entry.kind = static_cast<BundleAssetKind>(kind);
        entry.offset = reader.U64();
        entry.size = reader.U64();
        // Written as a subtraction because offset plus size could wrap around 64 bits and appear
        // to fit. The first test keeps `body - entry.offset` from going below zero.
        if (entry.offset > body || entry.size > body - entry.offset) {
            reader.Fail("the asset " + entry.path + " lies outside the file");
        }
        contents.entries.push_back(std::move(entry));
    }
    // Runs after the loop because the end of the table is known only once the last entry is read.
    // Empty assets are exempt, as they cover no bytes.
    for (const auto& entry : contents.entries) {
        if (entry.offset < reader.Position() && entry.size > 0)
            reader.Fail("the asset " + entry.path + " overlaps the table of contents");
    }
    // The bytes are moved only now, when the reader that views them is no longer used.
    contents.data = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    return contents;
}

static std::vector<std::uint8_t> ReadBundleFile(const std::filesystem::path& path) {
    return File::ReadAllBytes(path);
}

AssetBundle::AssetBundle(Contents contents)
    : _name(std::move(contents.name)),
      _crc(contents.crc),
      _sceneBundle(contents.sceneBundle),
      _entries(std::move(contents.entries)),
      _data(std::move(contents.data)),
      _loaded(_entries.size()) {
    // Each asset adds at most three keys: its path, the path without extension, and the bare file
    // name.
    _index.reserve(_entries.size() * 3);
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const std::string& path = _entries[i].path;
        // A full path overwrites whatever is there, so it beats a shortened form added earlier.
        // The shortened form below never overwrites: of "A/X.json" and "A/X.txt", "A/X" finds the
        // first.
        _index.insert_or_assign(path, i);
        std::string bare = WithoutExtension(path);
        if (bare != path) _index.try_emplace(std::move(bare), i);
    }
    // Bare names last, so that a path never loses to a file name; two assets of one file name share none.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        std::string stem = StemOf(_entries[i].path);
        auto [it, added] = _index.try_emplace(stem, i);
        if (!added && it->second != i && it->second != kAmbiguous) {
            const std::string& other = _entries[it->second].path;
            // The key becomes ambiguous only if its current owner got it as a bare file name. With
            // "X.json" and "A/X.json", "X" stays with the first, being its path without extension;
            // with "A/X.json" and "B/X.json", "X" finds nothing.
            if (other != it->first && WithoutExtension(other) != it->first) it->second = kAmbiguous;
        }
    }
}

AssetBundle::~AssetBundle() = default;

std::shared_ptr<AssetBundle> AssetBundle::Register(Contents contents) {
    // The name is known only after parsing, so when two asynchronous loads of one bundle overlap,
    // the second to get here throws.
    for (const auto& loaded : LoadedBundles()) {
        if (loaded->_name == contents.name) {
            throw InvalidOperationException("The bundle " + contents.name + " is loaded already");
        }
    }
    // Uses `new` because the constructor is private and out of reach for make_shared.
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(contents)));
    LoadedBundles().push_back(bundle);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path,
                                                       std::uint32_t expectedCrc) {
    return Register(Parse(ReadBundleFile(path), path.string(), expectedCrc));
}

Task<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromFileAsync(std::filesystem::path path,
                                                                  std::uint32_t expectedCrc) {
    // The work's task goes into a local first: GCC 12 destroys a closure temporary of a co_await twice.
    Task<Contents> reading = RunOnThreadPool(
        [path, expectedCrc] { return Parse(ReadBundleFile(path), path.string(), expectedCrc); });
    // Registration waits until after the await, keeping the unlocked list off the pool thread. An
    // error from Parse surfaces here and nothing is registered.
    co_return Register(co_await reading);
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    return LoadedBundles();
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    // Unload works on a copy: each bundle leaves the list as it goes.
    for (const auto& bundle : GetAllLoadedAssetBundles()) bundle->Unload(unloadAllObjects);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const Entry& entry : _entries) names.push_back(entry.path);
    return names;
}

const AssetBundle::Entry* AssetBundle::Find(std::string_view name) const {
    auto it = _index.find(name);
    if (it == _index.end() || it->second == kAmbiguous) return nullptr;
    return &_entries[it->second];
}

BundleAsset AssetBundle::LoadAsset(std::string_view name) {
    if (!IsLoaded()) return {};
    const Entry* entry = Find(name);
    if (!entry) return {};
    if (entry->kind == BundleAssetKind::Scene) {
        throw InvalidOperationException("The asset " + entry->path + " of the bundle " + _name +
                                        " is a scene: scenes load through scene loading");
    }
    BundleAsset& cached = Cached(*entry);
    // The slot is assigned only after Decode succeeds, so a failed load is tried again next time.
    // A text asset keeps the name form of the first request, even when later calls use another.
    if (!cached) cached = Decode(*entry, std::string(name), nullptr);
    return cached;
}

AssetBundleRequest AssetBundle::LoadAssetAsync(std::string_view name) {
    AssetBundleRequest request;
    const Entry* entry = IsLoaded() ? Find(name) : nullptr;
    if (!entry) {
        request.Finish({}, nullptr);
        return request;
    }
    if (entry->kind == BundleAssetKind::Scene) {
        // The error travels in the request here, where LoadAsset would throw it directly.
        request.Finish({}, std::make_exception_ptr(InvalidOperationException(
                               "The asset " + entry->path + " of the bundle " + _name +
                               " is a scene: scenes load through scene loading")));
        return request;
    }
    if (const BundleAsset& cached = Cached(*entry)) {
        request.Finish(cached, nullptr);
        return request;
    }
    // Passes a shared reference to the bundle and the entry's position, so the running load
    // doesn't depend on the caller keeping the bundle.
    AssetBundleRequest::Run(request, shared_from_this(), IndexOf(*entry), std::string(name)).Forget();
    return request;
}

std::optional<std::string> AssetBundle::ReadScene(std::string_view path) const {
    if (!IsLoaded()) return std::nullopt;
    const Entry* entry = Find(path);
    if (!entry || entry->kind != BundleAssetKind::Scene) return std::nullopt;
    // Returns a copy, so the text stays usable after the bundle is unloaded.
    return std::string(BytesOf(*entry));
}

// The view points into the bundle's own bytes: call it only while loaded, and copy whatever must
// outlive Unload.
std::string_view AssetBundle::BytesOf(const Entry& entry) const {
    return std::string_view(reinterpret_cast<const char*>(_data->data()) + entry.offset, entry.size);
}

BundleAsset AssetBundle::Decode(const Entry& entry, std::string name, const JsonDocument* parsed) {
    BundleAsset asset;
    asset.kind = entry.kind;
    if (entry.kind == BundleAssetKind::Text) {
        asset.text = std::make_shared<const TextAsset>(
            TextAsset{std::move(name), entry.path, std::string(BytesOf(entry))});
        return asset;
    }
    SceneSystem& scenes = SceneSystem::Current();
    const std::string documentName = _name + "/" + entry.path;
    // Owns the document when the caller supplied none; it sits at function scope because `parsed`
    // points into it until the template is built.
    std::optional<JsonDocument> own;
    if (!parsed) parsed = &own.emplace(JsonDocument::Parse(BytesOf(entry), documentName));
    SceneObject& root = SceneDocument::BuildTemplate(parsed->Root(), scenes.AssetStorage(),
                                                     StemOf(entry.path), AssetRegistry::TryCurrent());
    // The template stays in the asset storage while the bundle or anyone else holds it.
    Ref<SceneObject> handle(root);
    _templates.push_back(handle);
    // The shared pointer controls the template's lifetime in the scene rather than freeing memory:
    // when the last holder lets go, the deleter destroys the object. It goes through the handle
    // because Unload may have destroyed the object already, and does nothing once the scene system
    // is gone.
    asset.templateRoot = std::shared_ptr<SceneObject>(&root, [handle](SceneObject*) {
        if (SceneSystem::TryCurrent() == nullptr) return;
        if (SceneObject* alive = handle.Get()) DestroyImmediate(*alive);
    });
    return asset;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!IsLoaded()) return;
    auto& bundles = LoadedBundles();
    std::shared_ptr<AssetBundle> self = shared_from_this();  // the list may hold the last reference
    std::erase(bundles, self);
    // From here IsLoaded is false, so a call that arrives while templates are being destroyed
    // below finds an unloaded bundle. The entries stay, so GetAllAssetNames still answers.
    _data.reset();
    _index.clear();
    // The handles are moved out before the cache is cleared, so they can still reach templates
    // that others hold.
    std::vector<Ref<SceneObject>> templates = std::move(_templates);
    _templates.clear();
    // Dropping the bundle's hold destroys the templates nobody else holds.
    _loaded.clear();
    if (!unloadAllLoadedObjects || SceneSystem::TryCurrent() == nullptr) return;
    for (const Ref<SceneObject>& root : templates) {
        // Templates destroyed by clearing the cache read as null here; only those still held
        // elsewhere are left to destroy.
        if (SceneObject* alive = root.Get()) DestroyImmediate(*alive);
    }
}

}  // namespace engine
