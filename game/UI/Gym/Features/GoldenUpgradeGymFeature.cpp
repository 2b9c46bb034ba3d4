/*
 * Supplies the golden upgrade card with its feature lock and coins resource. The resource is
 * looked up once in Inject, while the lock is read from the module's config at each call.
 */
#include "game/UI/Gym/Features/GoldenUpgradeGymFeature.h"

#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Progress/GoldenUpgrade/Core/GoldenUpgradeModule.h"

namespace game {

void GoldenUpgradeGymFeature::Inject(GymPoiHelper* poiHelper, UiWindowsManager* windows,
                                     MetaEnvironmentDecorController* decor, IAnalyticsProvider* analytics,
                                     GoldenUpgradeModule* goldenUpgrade, IDefinitionsProvider* definitions) {
    _poiHelper = poiHelper;
    SetServices(windows, decor, analytics);
    _goldenUpgrade = goldenUpgrade;
    if (definitions) {
        CoinsResource* coins = nullptr;
        // A failed lookup leaves _coins null and the rest of the card working.
        if (definitions->TryGet(CoinsResource::CoinsResourceName, coins)) _coins = coins;
    }
}

std::vector<std::shared_ptr<Lock>> GoldenUpgradeGymFeature::Locks() const {
    // Tests the module first, then the lock, so the list holds either one real lock or nothing.
    if (!_goldenUpgrade || !_goldenUpgrade->Config().FeatureLock) return {};
    return {_goldenUpgrade->Config().FeatureLock};
}

}  // namespace game
