/*
 * Resolves an asset's type name to its descriptor once, at construction, so the type must already
 * be in TypeRegistry by then. An unknown name is logged and not thrown, and code that reads
 * AssetType must allow for null.
 */
#include "game/Core/App/ResourceSystem/BaseResourceInfo.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"

namespace game {

BaseResourceInfo::BaseResourceInfo(std::string assetName, std::string assetTypeName, ExtraDataMap extraInfo)
    : AssetName(std::move(assetName)),
      AssetTypeName(std::move(assetTypeName)),
      ExtraInfo(std::move(extraInfo)) {
    // Reads the member, because the parameter of nearly the same name has already been moved from.
    AssetType = GetTypeSmart(AssetTypeName, AssetTypeName);
}

const TypeDescriptor* BaseResourceInfo::GetTypeSmart(std::string_view fullTypeName,
                                                     std::string_view typeName) {
    if (const TypeDescriptor* type = TypeRegistry::FindEither(fullTypeName, typeName)) return type;
    engine::Log::Warning("Cant find type " + std::string(typeName));
    return nullptr;
}

}  // namespace game
