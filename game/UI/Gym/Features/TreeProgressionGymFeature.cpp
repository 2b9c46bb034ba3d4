/*
 * Supplies the talent tree card with its locks and its own coin resource. Inject looks up the
 * resource once, and the locks are asked of the module at each call.
 */
#include "game/UI/Gym/Features/TreeProgressionGymFeature.h"

#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Progress/TreeProgression/Core/TreeProgressionModule.h"

namespace game {

void TreeProgressionGymFeature::Inject(GymPoiHelper* poiHelper, UiWindowsManager* windows,
                                       MetaEnvironmentDecorController* decor, IAnalyticsProvider* analytics,
                                       TreeProgressionModule* trees, IDefinitionsProvider* definitions) {
    _poiHelper = poiHelper;
    SetServices(windows, decor, analytics);
    _trees = trees;
    if (definitions) {
        TreeProgressionCoinsResource* coins = nullptr;
        // The lookup uses the trees' own coin type and name, not the ordinary coins; on failure
        // _coins stays null.
        if (definitions->TryGet(TreeProgressionCoinsResource::TreeProgressionCoinsResourceName, coins))
            _coins = coins;
    }
}

std::vector<std::shared_ptr<Lock>> TreeProgressionGymFeature::Locks() const {
    // The module builds the whole list, so unlike cards that wrap a single config lock, this one
    // passes on however many it gets.
    return _trees ? _trees->Locks() : std::vector<std::shared_ptr<Lock>>{};
}

}  // namespace game
