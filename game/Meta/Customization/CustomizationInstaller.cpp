#include "game/Meta/Customization/CustomizationInstaller.h"

#include "game/Meta/Customization/CustomizationEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void CustomizationInstaller::RegisterCustomizationTypes(FeatureTypes& types) {
    types.Message<CustomizationChangedEvent>();
}

}  // namespace game
