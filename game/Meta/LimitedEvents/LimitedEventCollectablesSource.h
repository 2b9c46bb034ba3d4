#pragma once

#include <vector>

#include "engine/di/TypeList.h"
#include "game/UI/Inventory/ICollectableEventsSource.h"

namespace game {

class IDefinitionsProvider;
class ILocalizationManager;

// The inventory's collection tab's sets: every limited event definition that has a collectable set,
// named in quotes as the events show their names.
class LimitedEventCollectablesSource final : public ICollectableEventsSource {
public:
    using Interfaces = engine::TypeList<ICollectableEventsSource>;
    using Dependencies = engine::TypeList<IDefinitionsProvider&, ILocalizationManager*>;

    LimitedEventCollectablesSource(IDefinitionsProvider& definitions, ILocalizationManager* localization)
        : _definitions(definitions), _localization(localization) {}

    std::vector<CollectablesInventoryItem> GetEventCollectables() override;

private:
    IDefinitionsProvider& _definitions;
    ILocalizationManager* _localization;
};

}  // namespace game
