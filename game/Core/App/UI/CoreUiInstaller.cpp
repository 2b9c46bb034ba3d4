/*
 * Registers the window manager and its lazy handle per scope, and lists the scene components that
 * templates may carry.
 */
#include "game/Core/App/UI/CoreUiInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/UI/LazyUI.h"
#include "game/Core/App/UI/UiBackKey.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void CoreUiInstaller::InstallCoreUi(engine::ContainerBuilder& builder, std::string uiManagerTemplate) {
    // The factory owns the template name and runs once a scope asks for the manager, taking the
    // resource provider from that same scope.
    builder.RegisterFactory(
        engine::Lifespan::Scoped,
        [name = std::move(uiManagerTemplate)](engine::Container& scope) -> UiWindowsManager& {
            return UiWindowsManager::InstantiateFromTemplate(scope.Resolve<IResourceProvider>(), name, scope);
        });
    builder.Register<LazyUI>(engine::Lifespan::Scoped).AsSelf();
}

// Both components sit on one object: UiBackKey looks for the manager beside it.
void CoreUiInstaller::RegisterCoreUiTypes(FeatureTypes& types) {
    types.Component<UiWindowsManager>();
    types.Component<UiBackKey>();
}

}  // namespace game
