#include "game/Meta/Customization/CustomizationInstaller.h"

#include <memory>

#include "engine/di/ContainerBuilder.h"
#include "game/Meta/Customization/CustomizationEvents.h"
#include "game/Meta/Customization/CustomizationModule.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void CustomizationInstaller::InstallCustomization(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        builder
            .RegisterFactory(engine::Lifespan::Singleton,
                             [](engine::Container&) { return std::make_unique<CustomizationModule>(); })
            .AsSelf();
    });
}

void CustomizationInstaller::RegisterCustomizationTypes(FeatureTypes& types) {
    types.Message<CustomizationChangedEvent>();
}

}  // namespace game
