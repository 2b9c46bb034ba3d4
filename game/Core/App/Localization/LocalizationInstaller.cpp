/*
 * Registers the localisation service with the root container, and the label components and
 * language table with the game's types.
 */
#include "game/Core/App/Localization/LocalizationInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Localization/AvailableLanguagesConfig.h"
#include "game/Core/App/Localization/Components/LocalizedLabel.h"
#include "game/Core/App/Localization/Components/LocalizedLabelWithParameter.h"
#include "game/Core/App/Localization/LocalizationManager.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void LocalizationInstaller::InstallLocalization(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        // A single instance matters because the current table and language are its members: a
        // second instance would keep an empty table after ChangeLanguage on the first. Users ask
        // for it by the ILocalizationManager interface.
        builder.Register<LocalizationManager>(engine::Lifespan::Singleton).As<ILocalizationManager>();
    });
}

void LocalizationInstaller::RegisterLocalizationTypes(FeatureTypes& types) {
    types.Component<LocalizedLabel>();
    types.Component<LocalizedLabelWithParameter>();
    types.Record<AvailableLanguagesConfig>();
}

}  // namespace game
