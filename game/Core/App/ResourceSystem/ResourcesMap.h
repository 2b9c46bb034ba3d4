#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/Core/App/ResourceSystem/BaseResourceInfo.h"

namespace game {

// The index of the resources shipped with the game: resource name (what callers pass to Load) → the
// asset's name, type, extra information and content path. Entries keep the order of the file.
//
// Its file is one JSON object; each member is a resource name whose value is an object with
// "AssetName", "AssetType", "ExtraInfo" (object of strings) and "Path", matched without regard to
// letter case.
class ResourcesMap {
public:
    // Throws FormatException naming `documentName` and the entry for text that is not such an object.
    static ResourcesMap Parse(std::string_view text, std::string_view documentName = "ResourcesMap");
    // The file's text: entries in order, indented by two spaces.
    std::string ToJson() const;

    // Appends an entry; throws ArgumentException when the name is taken.
    void Add(std::string name, ResInfo info);

    // The entry of `name`, or nullptr.
    const ResInfo* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    std::size_t Size() const { return _entries.size(); }
    const std::vector<std::pair<std::string, ResInfo>>& Entries() const { return _entries; }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::vector<std::pair<std::string, ResInfo>> _entries;
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> _index;
};

}  // namespace game
