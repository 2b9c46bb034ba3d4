/*
 * Supplies the combat mastery card with its lock and coffee resource, and sets the mastery decor
 * before the window opens. Inject has to run first, because it looks up the resource and keeps the
 * decor controller.
 */
#include "game/UI/Gym/Features/CombatMasteryGymFeature.h"

#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryModule.h"
#include "game/UI/MetaDecor/MetaEnvironmentDecorController.h"

namespace game {

void CombatMasteryGymFeature::Inject(GymPoiHelper* poiHelper, UiWindowsManager* windows,
                                     MetaEnvironmentDecorController* decor, IAnalyticsProvider* analytics,
                                     CombatMasteryModule* mastery, IDefinitionsProvider* definitions) {
    _poiHelper = poiHelper;
    SetServices(windows, decor, analytics);
    _decor = decor;
    _mastery = mastery;
    if (definitions) {
        CoffeeResource* coffee = nullptr;
        // Stored only when the lookup succeeds, so without a definition _coffee stays null.
        if (definitions->TryGet(CoffeeResource::ResourceName, coffee)) _coffee = coffee;
    }
}

void CombatMasteryGymFeature::BeforeOpenWindow() {
    // The override replaces the base step, so it is called explicitly, and the mastery decor is
    // applied after it.
    GymFeature::BeforeOpenWindow();
    if (_decor) _decor->CombatMasteryDecor();
}

std::vector<std::shared_ptr<Lock>> CombatMasteryGymFeature::Locks() const {
    // The module is tested before its config is read; a missing lock gives an empty list.
    if (!_mastery || !_mastery->Config().Lock) return {};
    return {_mastery->Config().Lock};
}

}  // namespace game
