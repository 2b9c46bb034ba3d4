/*
 * Registers the settings module in the root together with the language table its constructor
 * needs. Both are singletons, and the module is also reachable through its interfaces, which is
 * how its entry points are found.
 */
#include "game/Core/Settings/SettingsInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Localization/AvailableLanguagesConfig.h"
#include "game/Core/Settings/GameSettingsModule.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void SettingsInstaller::InstallSettings(const FeatureRows& rows) {
    // The player's settings, applied to the game's mixer, the frame rate, vibration and the language.
    rows.Root([](engine::ContainerBuilder& builder) {
        builder
            .RegisterFactory(
                engine::Lifespan::Singleton,
                [](engine::Container& container) -> AvailableLanguagesConfig& {
                    // Returns a reference, so the module works on the definitions provider's own
                    // table and not on a copy.
                    return container.Resolve<IDefinitionsProvider>().Get<AvailableLanguagesConfig>();
                })
            .AsSelf();
        builder.Register<GameSettingsModule>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
}

}  // namespace game
