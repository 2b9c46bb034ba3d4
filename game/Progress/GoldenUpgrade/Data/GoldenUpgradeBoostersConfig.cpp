/*
 * Checks the golden upgrade's settings while linking their effects, and picks the drink's picture
 * for a given progress. Both methods depend on the picture list: linking rejects an empty one, and
 * the lookup repeats that check, so it also holds for settings that were not linked.
 */
#include "game/Progress/GoldenUpgrade/Data/GoldenUpgradeBoostersConfig.h"

#include <cstddef>

#include "engine/core/Exceptions.h"

namespace game {

const std::string& GoldenUpgradeBoostersConfig::GetMocktailSprite(float progress) const {
    if (mocktailSprites.empty())
        throw engine::InvalidOperationException(std::string(TypeName) + ": mocktailSprites holds no picture");
    const MocktailSpriteSetting* chosen = &mocktailSprites.front();
    // The scan stops at the first picture above `progress`, so the list must rise. With pictures
    // at 0, 0.5 and 1, a progress of 0.7 gives the one at 0.5.
    for (const MocktailSpriteSetting& setting : mocktailSprites) {
        if (setting.ProgressPercent > progress) break;
        chosen = &setting;
    }
    return chosen->Sprite;
}

void GoldenUpgradeBoostersConfig::LinkReferences(IDefinitionsProvider& definitions) {
    const std::string owner(TypeName);
    if (Stats.size() != StatCount)
        throw engine::InvalidOperationException(owner + ": the field Stats holds " +
                                                std::to_string(Stats.size()) +
                                                " stats; the golden upgrade has exactly 4");
    // Stats are linked in order, so a missing effect at index 2 throws after 0 and 1 were linked.
    for (std::size_t i = 0; i < Stats.size(); ++i) {
        const std::string field = "Stats[" + std::to_string(i) + "].Booster";
        if (!Stats[i].Booster.IsSet())
            throw engine::InvalidOperationException(owner + ": the field " + field + " names no effect");
        Stats[i].Booster.Link(definitions, owner, field);
    }
    if (mocktailSprites.empty())
        throw engine::InvalidOperationException(owner + ": the field mocktailSprites holds no picture");
}

}  // namespace game
