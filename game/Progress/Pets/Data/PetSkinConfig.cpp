/*
 * Builds the description of a pet skin and validates and links its references. LinkReferences
 * checks the pet id and the step count before it links any effect, so a skin breaking either rule
 * throws with its effects untouched.
 */
#include "game/Progress/Pets/Data/PetSkinConfig.h"

#include "engine/core/Exceptions.h"
#include "game/Data/Idle/Pets/PetConfig.h"

namespace game {

std::string PetSkinConfig::Desc(ILocalizationManager& localization) const {
    if (!SkinIsLegendary() || LegendarySkinBonuses.empty()) return localization.Localize(Id() + "_desc");
    std::string text;
    for (const EffectToApply& bonus : LegendarySkinBonuses) {
        // The separator waits until there is text, so two bonuses read "A, B" with no comma at
        // either end.
        if (!text.empty()) text += ", ";
        text += bonus.GetDescription(localization);
    }
    return text;
}

void PetSkinConfig::LinkReferences(IDefinitionsProvider& definitions) {
    const std::string owner = std::string(TypeName) + " " + Id();
    PetConfig* pet = nullptr;
    // An empty id fails without a lookup. The found pet serves only as proof that the id exists
    // and is not kept.
    if (PetId.empty() || !definitions.TryGet<PetConfig>(PetId, pet)) {
        throw engine::InvalidOperationException(owner + ": the field PetId names \"" + PetId +
                                                "\", which is no pet of the definitions");
    }
    // A base skin must have 0 steps, although GetMaxLvl gives it 1; the other rarities need 5,
    // entries 0 to 4 leading from level 0 to 5.
    const std::size_t steps = Rarity == PetSkinRarity::Base ? 0 : static_cast<std::size_t>(DefaultMaxLevel);
    if (LevelProgression.size() != steps) {
        throw engine::InvalidOperationException(owner + ": the field LevelProgression holds " +
                                                std::to_string(LevelProgression.size()) + " steps, not " +
                                                std::to_string(steps));
    }
    for (PetSkinEffect& step : LevelProgression)
        step.EffectToApply.Link(definitions, owner, "LevelProgression");
    for (EffectToApply& bonus : LegendarySkinBonuses) bonus.Link(definitions, owner, "LegendarySkinBonuses");
}

}  // namespace game
