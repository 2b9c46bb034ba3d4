#pragma once

#include <string>

namespace engine {
class ContainerBuilder;
}

namespace game {

class FeatureTypes;

// How the window manager joins the game: the root's scoped manager, each made from the object template
// `uiManagerTemplate` in the scene of the scope that first resolves it, and the lazy handle to it; and
// the component types of the manager and of its back key.
class CoreUiInstaller {
public:
    static void InstallCoreUi(engine::ContainerBuilder& builder, std::string uiManagerTemplate);
    static void RegisterCoreUiTypes(FeatureTypes& types);
};

}  // namespace game
