/*
 * Turns a name and an ordered list of assets held in memory into the bytes of one bundle file. Add
 * checks path and kind before it copies an asset in, and Build relies on those checks. Build sums
 * the sizes first, then fills a buffer of exactly that size in file order: header, entries, data,
 * CRC. It changes nothing in the builder, so it can be called again after further Adds.
 */
#include "engine/bundles/AssetBundleBuilder.h"

#include <algorithm>
#include <cstring>

#include "engine/bundles/Crc32.h"
#include "engine/bundles/detail/BundleFormat.h"
#include "engine/core/Exceptions.h"
#include "engine/platform/File.h"

namespace engine {
namespace {

namespace format = detail::bundle_format;

// Writes into a buffer sized beforehand (no reallocation while the file is assembled).
class BundleWriter {
public:
    explicit BundleWriter(std::size_t size) : _out(size) {}
    void U8(std::uint8_t value) { _out[_position++] = value; }
    // Lowest byte first whatever the machine's own order: 0x01020304 is stored as 04 03 02 01.
    void U32(std::uint32_t value) {
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void U64(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) U8(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void Bytes(const void* data, std::size_t size) {
        // An empty asset may have a null data pointer, which memcpy must not be given even for
        // zero bytes.
        if (size == 0) return;
        std::memcpy(_out.data() + _position, data, size);
        _position += size;
    }
    void Text(std::string_view text) {
        U32(static_cast<std::uint32_t>(text.size()));
        Bytes(text.data(), text.size());
    }
    // Covers only what has been written so far, not the whole buffer; Build's checksum depends on
    // that.
    std::span<const std::uint8_t> Written() const {
        return std::span<const std::uint8_t>(_out.data(), _position);
    }
    std::vector<std::uint8_t> Take() { return std::move(_out); }

private:
    std::vector<std::uint8_t> _out;
    std::size_t _position = 0;
};

bool IsPlainRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The `<=` gives a trailing slash one more round: for "a/", start becomes 2, equal to the
    // size, and the empty part found there is refused. "a/b" ends with start at 4, past its size
    // of 3.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

AssetBundleBuilder::AssetBundleBuilder(std::string name) : _name(std::move(name)) {
    if (_name.empty()) throw ArgumentException("A bundle needs a name");
    if (_name.size() > format::MaxNameLength)
        throw ArgumentException("The bundle name is too long: " + _name);
}

void AssetBundleBuilder::Add(std::string path, BundleAssetKind kind, std::span<const std::uint8_t> bytes) {
    if (!IsPlainRelativePath(path) || path.size() > format::MaxPathLength) {
        throw ArgumentException("The bundle " + _name + " cannot hold an asset at \"" + path +
                                "\": paths are relative, with '/' between plain folder names");
    }
    for (const Asset& asset : _assets) {
        if (asset.path == path) throw ArgumentException("The bundle " + _name + " already holds " + path);
        // Compares scene with not-scene, so Text and Template may share a bundle.
        if ((asset.kind == BundleAssetKind::Scene) != (kind == BundleAssetKind::Scene)) {
            throw ArgumentException("The bundle " + _name + " mixes scenes with other assets (" + path +
                                    "): a bundle of scenes holds only scenes");
        }
    }
    // The bytes are copied, so the caller's buffer need not outlive the call. A refused asset
    // leaves the list as it was.
    _assets.push_back(Asset{std::move(path), kind, std::vector<std::uint8_t>(bytes.begin(), bytes.end())});
}

void AssetBundleBuilder::Add(std::string path, BundleAssetKind kind, std::string_view bytes) {
    Add(std::move(path), kind,
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::vector<std::uint8_t> AssetBundleBuilder::Build() const {
    // Add keeps bundles all scenes or none, so the first asset answers for the rest.
    const bool scenes = !_assets.empty() && _assets.front().kind == BundleAssetKind::Scene;
    // Name "ui" and one asset "a.txt" of 10 bytes give a table of 20 + 2 + 21 + 5 = 48. The data
    // then starts at offset 48 and the file has 48 + 10 + 4 = 62 bytes.
    std::size_t tableSize = format::HeaderSize + _name.size();
    std::size_t dataSize = 0;
    for (const Asset& asset : _assets) {
        tableSize += format::EntryFixedSize + asset.path.size();
        dataSize += asset.bytes.size();
    }
    BundleWriter out(tableSize + dataSize + format::TrailerSize);
    out.Bytes(format::Magic.data(), format::Magic.size());
    out.U32(format::Version);
    out.U32(scenes ? format::SceneBundleFlag : 0);
    out.U32(static_cast<std::uint32_t>(_assets.size()));
    out.Text(_name);
    std::uint64_t offset = tableSize;
    for (const Asset& asset : _assets) {
        out.Text(asset.path);
        out.U8(static_cast<std::uint8_t>(asset.kind));
        out.U64(offset);
        out.U64(asset.bytes.size());
        offset += asset.bytes.size();
    }
    // Must go in the same order as the entries above, whose offsets were summed in that order.
    for (const Asset& asset : _assets) out.Bytes(asset.bytes.data(), asset.bytes.size());
    // The checksum is computed before U32 writes it, so it does not cover itself.
    out.U32(Crc32::Compute(out.Written()));
    return out.Take();
}

std::uint32_t AssetBundleBuilder::WriteToFile(const std::filesystem::path& path) const {
    const std::vector<std::uint8_t> file = Build();
    File::WriteAllBytes(path, file);
    return ChecksumOf(file);
}

std::uint32_t AssetBundleBuilder::ChecksumOf(std::span<const std::uint8_t> file) {
    if (file.size() < format::TrailerSize) return 0;
    const std::uint8_t* p = file.data() + file.size() - format::TrailerSize;
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace engine
