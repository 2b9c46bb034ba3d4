/*
 * Adds the promo-code window's component type to the FeatureTypes object given by the caller.
 */
#include "game/UI/Promocodes/PromocodesUiInstaller.h"

#include "game/UI/Promocodes/PromocodesWindow.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void PromocodesUiInstaller::RegisterPromocodesUiTypes(FeatureTypes& types) {
    types.Component<PromocodesWindow>();
}

}  // namespace game
