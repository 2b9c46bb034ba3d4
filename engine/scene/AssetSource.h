#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where the asset registry reads asset files: the content folder, or a provider of the game's own.
// Paths are relative, with '/' separators ("Templates/Enemy.json").
class IAssetSource {
public:
    virtual ~IAssetSource() = default;
    // The file's text, or nothing when this source has no such file.
    virtual std::optional<std::string> ReadText(std::string_view path) = 0;
    // The relative paths of the files directly in `folder`, sorted.
    virtual std::vector<std::string> List(std::string_view folder) = 0;
    // Whether this source has the file, without reading it (sources that cannot tell cheaply read it).
    virtual bool Exists(std::string_view path) { return ReadText(path).has_value(); }
};

// Files under a folder on disk. Paths that are absolute or climb out of the folder ("..") are never read.
class ContentFolderSource final : public IAssetSource {
public:
    explicit ContentFolderSource(std::filesystem::path root) : _root(std::move(root)) {}

    std::optional<std::string> ReadText(std::string_view path) override;
    std::vector<std::string> List(std::string_view folder) override;
    bool Exists(std::string_view path) override;
    const std::filesystem::path& Root() const { return _root; }

private:
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;
    std::filesystem::path _root;
};

}  // namespace engine
