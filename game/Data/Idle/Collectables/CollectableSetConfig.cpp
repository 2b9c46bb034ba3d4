/*
 * Resolves a set's display name from its id and links the effect of each piece to the definitions
 * it refers to.
 */
#include "game/Data/Idle/Collectables/CollectableSetConfig.h"

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"

namespace game {

std::string CollectableSetConfig::GetName(ILocalizationManager& localization) const {
    return localization.Localize(Id());
}

void CollectableSetConfig::LinkReferences(IDefinitionsProvider& definitions) {
    // The index goes into the path, so the third piece is linked as "Collectables[2].Effect".
    for (std::size_t i = 0; i < Collectables.size(); ++i)
        Collectables[i].Effect.Link(definitions, Id(), "Collectables[" + std::to_string(i) + "].Effect");
}

}  // namespace game
