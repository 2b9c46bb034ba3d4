#include "game/Data/Idle/Pets/PetConfig.h"

#include "engine/di/Container.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/Idle/Pets/PetInventoryData.h"

namespace game {

std::shared_ptr<IInventoryData> PetConfig::ToUnStackableInventoryData(game::Grade,
                                                                      engine::Container& resolver) const {
    return std::make_shared<PetInventoryData>(Id(), true, resolver.Resolve<ITimeProvider>().GetTime());
}

void PetConfig::LinkReferences(IDefinitionsProvider& definitions) {
    for (PetLevelData& level : characteristics.LevelProgression) {
        for (EffectToApply& effect : level.ActiveStats) effect.Link(definitions, Id(), "ActiveStats");
    }
}

}  // namespace game
