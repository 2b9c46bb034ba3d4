/*
 * Registers the window and its two concrete row kinds as components; a further row class would be
 * added here in the same way.
 */
#include "game/Meta/AppliedEffects/AppliedEffectsInstaller.h"

#include "game/Meta/AppliedEffects/AppliedEffectViews.h"
#include "game/Meta/AppliedEffects/AppliedEffectsWindow.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void AppliedEffectsInstaller::RegisterAppliedEffectsTypes(FeatureTypes& types) {
    types.Component<AppliedEffectsWindow>();
    types.Component<ParamEffectView>();
    types.Component<TreeEffectView>();
}

}  // namespace game
