/*
 * Adds up a geometric series for each collection's item count, starting from the record's
 * coefficients.
 */
#include "game/Meta/Might/CollectablesMightProvider.h"

#include <cstdint>

#include "game/Progress/Equipment/Collectables/CollectablesModule.h"

namespace game {

CollectablesMightProvider::CollectablesMightProvider(engine::ISubscriber<FeatureChangeEvent>& featureChanged,
                                                     const CollectablesMightConfig& config,
                                                     CollectablesModule& collectables)
    : MightProviderBase(featureChanged, config), _collectables(collectables) {}

float CollectablesMightProvider::CalculateMight() {
    float might = 0;
    for (const std::int32_t count : _collectables.GetCollectionCounts()) {
        // The worth restarts for each collection, so growth never carries over to the next. With
        // BaseValue 100 and Multiplier 1.5, a count of 3 adds 100 + 150 + 225 = 475; a count of 0
        // adds nothing.
        float worth = Config.BaseValue;
        for (std::int32_t piece = 0; piece < count; ++piece) {
            might += worth;
            worth *= Config.Multiplier;
        }
    }
    return might;
}

}  // namespace game
