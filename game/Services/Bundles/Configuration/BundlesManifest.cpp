/*
 * Turns manifest JSON into a checked, indexed list of bundles and writes it back. Parse walks the
 * document through the Read helpers, which fail on the value at fault, and hands the finished
 * entries to the constructor, which builds the name index that Find uses. That index stores
 * positions in _bundles, so the two must stay in step; no method changes either after
 * construction. ToJson writes the member names that Parse reads, so a key renamed in one must be
 * renamed in the other.
 */
#include "game/Services/Bundles/Configuration/BundlesManifest.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"
#include "engine/serialization/JsonValue.h"

namespace game {
namespace {

std::string ReadString(const engine::JsonValue& value) {
    if (!value.IsString()) value.FailExpected("a string");
    return std::string(value.AsString());
}

// Null counts as an empty list, but a null item inside an array fails in ReadString.
std::vector<std::string> ReadStrings(const engine::JsonValue& value) {
    if (value.IsNull()) return {};
    if (!value.IsArray()) value.FailExpected("an array of strings");
    std::vector<std::string> items;
    items.reserve(value.Size());
    for (engine::JsonValue item : value.Elements()) items.push_back(ReadString(item));
    return items;
}

// AssetType and ExtraInfo may be absent or null, which leaves the type or the map empty.
BaseResourceInfo ReadAsset(const engine::JsonValue& value) {
    if (!value.IsObject()) value.FailExpected("an asset record");
    std::string name = ReadString(value.Get("AssetName"));
    std::string type;
    if (auto member = value.Find("AssetType"); member && !member->IsNull()) type = ReadString(*member);
    ExtraDataMap extra;
    if (auto member = value.Find("ExtraInfo"); member && !member->IsNull()) {
        if (!member->IsObject()) member->FailExpected("an object of strings");
        // If a key comes twice the later value wins, unlike a repeated bundle name, which Parse
        // refuses.
        for (const engine::JsonMember& entry : member->Members())
            extra.insert_or_assign(std::string(entry.key), ReadString(entry.value));
    }
    return BaseResourceInfo(std::move(name), std::move(type), std::move(extra));
}

BundleInfo ReadBundle(const engine::JsonValue& value) {
    if (!value.IsObject()) value.FailExpected("a bundle record");
    BundleInfo info;
    info.BundleName = ReadString(value.Get("BundleName"));
    // Read at 64 bits first, so that a number out of range is reported and not wrapped: 2147483648
    // fails here, where the bare cast would give -2147483648.
    const std::int64_t version = value.Get("Version").AsInt64();
    if (version < std::numeric_limits<std::int32_t>::min() ||
        version > std::numeric_limits<std::int32_t>::max()) {
        value.Get("Version").Fail("the version does not fit 32 bits");
    }
    info.Version = static_cast<std::int32_t>(version);
    // The same check for an unsigned value: 4294967295 is the largest accepted, and 4294967296
    // would otherwise be cast to 0.
    const std::uint64_t crc = value.Get("Crc").AsUInt64();
    if (crc > std::numeric_limits<std::uint32_t>::max())
        value.Get("Crc").Fail("the checksum does not fit 32 bits");
    info.Crc = static_cast<std::uint32_t>(crc);
    info.Size = value.Get("Size").AsInt64();
    // Sizes are summed into download totals, which a negative one would shrink; zero is accepted.
    if (info.Size < 0) value.Get("Size").Fail("a size cannot be negative");
    if (auto assets = value.Find("AssetsInfo"); assets && !assets->IsNull()) {
        if (!assets->IsArray()) assets->FailExpected("an array of asset records");
        for (engine::JsonValue asset : assets->Elements()) info.AssetsInfo.push_back(ReadAsset(asset));
    }
    // No null test is needed here, because ReadStrings turns null into an empty list.
    if (auto dependencies = value.Find("Dependencies")) info.Dependencies = ReadStrings(*dependencies);
    return info;
}

}  // namespace

// Entries can also be passed in directly, so the rules for names are enforced here as well as in
// Parse. Only the key of an entry is checked, not the BundleName inside it, and the load-on-start
// names are taken as they are, whether or not a bundle has that name.
BundlesManifest::BundlesManifest(std::vector<Entry> bundlesInfoDictionary,
                                 std::vector<std::string> loadOnStartBundlesList)
    : _bundles(std::move(bundlesInfoDictionary)), _loadOnStart(std::move(loadOnStartBundlesList)) {
    for (std::size_t i = 0; i < _bundles.size(); ++i) {
        const std::string& name = _bundles[i].first;
        if (!IsPlainName(name)) {
            throw engine::ArgumentException("The bundle name \"" + name + "\" is not a plain file name");
        }
        // emplace leaves an existing key alone and returns false, which is how a repeat is
        // noticed.
        if (!_index.emplace(name, i).second)
            throw engine::ArgumentException("The bundle " + name + " is listed twice");
    }
}

// A missing or null dictionary or start list is read as empty, so "{}" gives a manifest without
// bundles.
BundlesManifest BundlesManifest::Parse(std::string_view text, std::string_view documentName) {
    try {
        const engine::JsonDocument document = engine::JsonDocument::Parse(text, documentName);
        const engine::JsonValue root = document.Root();
        if (!root.IsObject()) root.FailExpected("a bundle manifest object");
        std::vector<Entry> bundles;
        if (auto dictionary = root.Find("BundlesInfoDictionary"); dictionary && !dictionary->IsNull()) {
            if (!dictionary->IsObject()) dictionary->FailExpected("an object of bundles");
            for (const engine::JsonMember& member : dictionary->Members()) {
                const std::string name(member.key);
                // Compares with the entries read so far. The constructor would refuse a repeat
                // too, but failing on the member ties the error to its place in the document. The
                // scan makes reading quadratic in the number of bundles.
                const bool repeated = std::any_of(bundles.begin(), bundles.end(),
                                                  [&](const Entry& e) { return e.first == name; });
                if (repeated) member.value.Fail("the bundle " + name + " is listed twice");
                if (!IsPlainName(name))
                    member.value.Fail("the bundle name \"" + name + "\" is not a plain file name");
                BundleInfo info = ReadBundle(member.value);
                // The constructor sees only the key, so the name inside the record has to be
                // checked here.
                if (!IsPlainName(info.BundleName)) {
                    member.value.Fail("the bundle name \"" + info.BundleName + "\" is not a plain file name");
                }
                bundles.emplace_back(name, std::move(info));
            }
        }
        std::vector<std::string> loadOnStart;
        if (auto list = root.Find("LoadOnStartBundlesList")) loadOnStart = ReadStrings(*list);
        return BundlesManifest(std::move(bundles), std::move(loadOnStart));
    } catch (const engine::FormatException&) {
        // Already the promised exception type, so it passes unchanged; this handler must stay
        // ahead of the general one, which would wrap the message a second time.
        throw;
    } catch (const std::exception& e) {
        // Other failures, such as an ArgumentException from the constructor, become a
        // FormatException too, so a caller has one type to catch.
        throw engine::FormatException(std::string(documentName) + ": not a bundle manifest: " + e.what());
    }
}

// ordered_json keeps members in insertion order, so the bundles come out in the manifest's order;
// the plain json type would sort them by name.
std::string BundlesManifest::ToJson() const {
    nlohmann::ordered_json dictionary = nlohmann::ordered_json::object();
    for (const auto& [name, info] : _bundles) {
        nlohmann::ordered_json assets = nlohmann::ordered_json::array();
        for (const BaseResourceInfo& asset : info.AssetsInfo) {
            // Starts as an explicit object so that an asset without extra data is written as {}
            // and not as null.
            nlohmann::ordered_json extra = nlohmann::ordered_json::object();
            for (const auto& [key, value] : asset.ExtraInfo) extra[key] = value;
            assets.push_back(
                {{"AssetName", asset.AssetName}, {"AssetType", asset.AssetTypeName}, {"ExtraInfo", extra}});
        }
        dictionary[name] = {{"BundleName", info.BundleName},
                            {"Version", info.Version},
                            {"Crc", info.Crc},
                            {"Size", info.Size},
                            {"AssetsInfo", assets},
                            {"Dependencies", info.Dependencies}};
    }
    nlohmann::ordered_json root = {{"BundlesInfoDictionary", dictionary},
                                   {"LoadOnStartBundlesList", _loadOnStart}};
    return root.dump(2) + "\n";
}

// TextHash and equal_to<> let the map be searched by string_view without building a string. The
// pointer refers into _bundles and is valid only while this manifest lives and is not assigned to.
const BundleInfo* BundlesManifest::Find(std::string_view bundleName) const {
    auto it = _index.find(bundleName);
    return it == _index.end() ? nullptr : &_bundles[it->second].second;
}

bool BundlesManifest::IsLoadOnStart(std::string_view assetBundleName) const {
    return std::find(_loadOnStart.begin(), _loadOnStart.end(), assetBundleName) != _loadOnStart.end();
}

bool BundlesManifest::IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 3 is given because the literal contains a NUL: without it the view would end
    // after the two separators and a NUL in a name would pass.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace game
