/*
 * Registers PreferencesProvider in the root container as a singleton that is asked for as
 * IPreferencesProvider, so its consumers share one front to the stored preferences.
 */
#include "game/Core/App/Preferences/PreferencesInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Preferences/PreferencesProvider.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void PreferencesInstaller::InstallPreferences(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        builder.Register<PreferencesProvider>(engine::Lifespan::Singleton).As<IPreferencesProvider>();
    });
}

}  // namespace game
