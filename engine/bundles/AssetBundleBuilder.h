#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/BundleAsset.h"

namespace engine {

// Writes content bundle files (the format AssetBundle reads). Assets keep the order they were added in.
class AssetBundleBuilder {
public:
    // `name` is the bundle's name, stored in the file. Throws ArgumentException for an empty name or one
    // longer than the format allows.
    explicit AssetBundleBuilder(std::string name);

    // Adds the asset stored at `path` ('/' separators, relative: "Templates/Env_Tier2.json"). Throws
    // ArgumentException for an empty, absolute or climbing path, a path taken already, or a scene beside
    // assets of other kinds (a bundle of scenes holds only scenes).
    void Add(std::string path, BundleAssetKind kind, std::span<const std::uint8_t> bytes);
    void Add(std::string path, BundleAssetKind kind, std::string_view bytes);

    std::size_t AssetCount() const { return _assets.size(); }

    // The whole file, its last four bytes being the CRC-32 of the others.
    std::vector<std::uint8_t> Build() const;
    // Writes the file atomically and returns its checksum (the CRC to expect when opening it).
    std::uint32_t WriteToFile(const std::filesystem::path& path) const;

    // The checksum of a built file: the CRC-32 stored in its last four bytes; 0 for fewer than four.
    static std::uint32_t ChecksumOf(std::span<const std::uint8_t> file);

private:
    struct Asset {
        std::string path;
        BundleAssetKind kind;
        std::vector<std::uint8_t> bytes;
    };

    std::string _name;
    std::vector<Asset> _assets;
};

}  // namespace engine
