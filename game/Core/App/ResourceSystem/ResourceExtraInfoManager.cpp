/*
 * Keeps one process-wide list of providers and runs those that accept an asset over its extra
 * data. The list is created on first use, so Register also works during static initialisation.
 */
#include "game/Core/App/ResourceSystem/ResourceExtraInfoManager.h"

#include <utility>

namespace game {

std::vector<std::shared_ptr<IResourceExtraInfoProvider>>& ResourceExtraInfoManager::InfoProviders() {
    static std::vector<std::shared_ptr<IResourceExtraInfoProvider>> providers;
    return providers;
}

void ResourceExtraInfoManager::Register(std::shared_ptr<IResourceExtraInfoProvider> provider) {
    // Null is dropped here because Process calls the entries without testing them.
    if (provider) InfoProviders().push_back(std::move(provider));
}

void ResourceExtraInfoManager::Process(const AssetHandle& object, ExtraDataMap& data) {
    for (const auto& provider : InfoProviders()) {
        if (provider->CanProvideFor(object)) provider->Provide(object, data);
    }
}

}  // namespace game
