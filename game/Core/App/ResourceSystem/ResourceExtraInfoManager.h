#pragma once

#include <memory>
#include <vector>

#include "game/Core/App/ResourceSystem/IResourceExtraInfoProvider.h"

namespace game {

// The extra-information providers that the resources-map builder runs over every asset it lists.
// Nothing registers one at run time.
class ResourceExtraInfoManager {
public:
    // Appends a provider.
    static void Register(std::shared_ptr<IResourceExtraInfoProvider> provider);
    // Lets every registered provider that can provide for `object` add its entries, in registration order.
    static void Process(const AssetHandle& object, ExtraDataMap& data);
    static std::vector<std::shared_ptr<IResourceExtraInfoProvider>>& InfoProviders();
};

}  // namespace game
