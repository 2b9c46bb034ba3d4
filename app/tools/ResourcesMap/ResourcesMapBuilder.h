#pragma once

#include <filesystem>

#include "game/Core/App/ResourceSystem/ResourcesMap.h"

namespace app {

// Builds the resources map of a content folder: one entry per asset file, named by its file name
// without extension, with the content path without extension:
// - JSON with a "$type" naming a configuration record type: a data asset of that type (its record is
//   read, so a broken asset fails the build; a record with an id gets "DefinitionId");
// - JSON under "Templates/": an object template; other JSON, ".txt" and ".bytes": text assets;
// - ".wav": audio clips.
// The tables ("Configs/Definitions"), scene documents ("Scenes") and the map itself are not listed;
// files of other kinds and hidden files are skipped. Grouping records (IShouldBeInExtraData) give each
// record they list the entry "<group type> → <group id>"; the extra-information providers of
// ResourceExtraInfoManager run over every data asset. Entries are in path order.
class ResourcesMapBuilder {
public:
    static constexpr const char* MapFileName = "ResourcesMap.json";

    // Throws engine::Exception naming the file for two assets of one name, a data asset of an unknown
    // type, a JSON file that is not JSON, or a data asset that is not a valid record of its type.
    static game::ResourcesMap Build(const std::filesystem::path& contentRoot);
};

}  // namespace app
