/*
 * Hands the localised label components to the engine's component registry one type at a time;
 * another label type needs its own call here.
 */
#include "game/Core/Localization/Components/LocalizationComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/Core/Localization/Components/LocalizedLabel.h"
#include "game/Core/Localization/Components/LocalizedLabelWithParameter.h"

namespace game {

void RegisterLocalizationComponents() {
    engine::RegisterComponent<LocalizedLabel>();
    engine::RegisterComponent<LocalizedLabelWithParameter>();
}

}  // namespace game
