/*
 * Makes inventory copies of a pet and links the effects its levels refer to. Both factories pass
 * on the definition's id and leave the new copy at level 0.
 */
#include "game/Data/Idle/Pets/PetConfig.h"

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/Idle/Pets/PetInventoryData.h"

namespace game {

std::shared_ptr<IInventoryData> PetConfig::ToUnStackableInventoryData(game::Grade,
                                                                      engine::Container& resolver) const {
    // The true marks the copy as upgrade material, so a main copy has to come from the other
    // overload.
    return std::make_shared<PetInventoryData>(Id(), true, resolver.Resolve<ITimeProvider>().GetTime());
}

std::shared_ptr<PetInventoryData> PetConfig::ToUnStackableInventoryData(game::Grade, bool usedAsUpgrade,
                                                                        engine::DateTime receiptDate) const {
    return std::make_shared<PetInventoryData>(Id(), usedAsUpgrade, receiptDate);
}

void PetConfig::LinkReferences(IDefinitionsProvider& definitions) {
    // Rejecting an empty progression here means MaxLevel is at least 1 for a pet that linked
    // successfully.
    if (characteristics.LevelProgression.empty())
        throw engine::InvalidOperationException("Data.Idle.Pets.PetConfig " + Id() +
                                                ": characteristics.LevelProgression has no level");
    for (PetLevelData& level : characteristics.LevelProgression) {
        // A level may lack a passive effect, so an unset one is skipped; listed active effects are
        // linked without that test.
        if (level.PassiveStat.Effect.IsSet()) level.PassiveStat.Link(definitions, Id(), "PassiveStat");
        for (EffectToApply& effect : level.ActiveStats) effect.Link(definitions, Id(), "ActiveStats");
    }
    if (characteristics.AllPetsEquippedBonus.Effect.IsSet())
        characteristics.AllPetsEquippedBonus.Link(definitions, Id(), "AllPetsEquippedBonus");
}

}  // namespace game
