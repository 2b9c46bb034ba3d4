#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"

namespace game {

// Several providers asked in list order (downloaded bundles first, then the shipped resources), so a
// name a bundle holds is taken from the bundle when it can be.
class CompositeResourceProvider final : public IResourceProvider {
public:
    using Interfaces = engine::TypeList<IResourceProvider>;

    static constexpr std::string_view CanNotLoadSynchronouslyExceptionPattern =
        "Resource with name {0} exist in resource system, but can not load synchronously!";
    static constexpr std::string_view ResourceDoesNotExistExceptionPattern =
        "Resource with name {0} not exist in resource system";

    // The providers are not owned; they outlive the composite.
    explicit CompositeResourceProvider(std::vector<IResourceProvider*> providers);

    bool Exist(std::string_view name) override;
    bool CanLoadSynchronously(std::string_view name) override;
    // The first provider that has the name preloads it; throws when none has it.
    engine::Task<void> Preload(std::string name, engine::CancellationToken ct) override;
    // The first provider that has the name and can load it synchronously. Throws engine::Exception
    // with one of the two patterns above when none can.
    AssetHandle LoadAsset(std::string_view name, const TypeDescriptor* requested) override;
    // The first provider that has the name (whether or not it could load it synchronously).
    engine::Task<AssetHandle> LoadAssetAsync(std::string name, const TypeDescriptor* requested,
                                             engine::CancellationToken ct) override;

private:
    IResourceProvider* FirstWith(std::string_view name) const;
    [[noreturn]] static void Fail(std::string_view pattern, std::string_view name);

    const std::vector<IResourceProvider*> _resourcesProviders;
};

}  // namespace game
