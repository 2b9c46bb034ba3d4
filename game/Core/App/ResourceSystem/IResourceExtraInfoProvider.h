#pragma once

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Core/App/ResourceSystem/AssetHandle.h"

namespace game {

// Adds extra information about an asset to its entry in the resources map, when the map is built.
class IResourceExtraInfoProvider {
public:
    virtual ~IResourceExtraInfoProvider() = default;
    virtual bool CanProvideFor(const AssetHandle& object) const = 0;
    // Adds entries to `data`.
    virtual void Provide(const AssetHandle& object, ExtraDataMap& data) const = 0;
};

}  // namespace game
