#pragma once

#include <string>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

class TypeDescriptor;

// One indexed asset: its name, its type and extra information ("DefinitionId" of a record with an id,
// grouping keys). The bundle manifest lists each bundle's assets with the same record.
class BaseResourceInfo {
public:
    BaseResourceInfo() = default;
    // Resolves `assetTypeName` with GetTypeSmart; an unknown name leaves AssetType null (with the
    // warning "Cant find type <name>").
    BaseResourceInfo(std::string assetName, std::string assetTypeName, ExtraDataMap extraInfo);

    std::string AssetName;
    // Null when the type name could not be resolved.
    const TypeDescriptor* AssetType = nullptr;
    // The type name as written.
    std::string AssetTypeName;
    ExtraDataMap ExtraInfo;

    // The type named `fullTypeName`, else the one named `typeName` without a module qualifier
    // ("Name, Module"); null with the warning "Cant find type <typeName>" when there is none.
    static const TypeDescriptor* GetTypeSmart(std::string_view fullTypeName, std::string_view typeName);
};

// An asset among the resources shipped with the game: `Path` is its content path without extension.
class ResInfo : public BaseResourceInfo {
public:
    ResInfo() = default;
    ResInfo(std::string assetName, std::string assetTypeName, ExtraDataMap extraInfo, std::string path)
        : BaseResourceInfo(std::move(assetName), std::move(assetTypeName), std::move(extraInfo)),
          Path(std::move(path)) {}

    std::string Path;
};

}  // namespace game
