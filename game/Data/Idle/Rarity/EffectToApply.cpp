#include "game/Data/Idle/Rarity/EffectToApply.h"

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"

namespace game {

std::string EffectToApply::GetDescription(ILocalizationManager& localization) const {
    const BoosterEffectData* effect = Effect.Get();
    return effect ? effect->GetLocalizedInfoForLevel(static_cast<float>(Stacks), localization)
                  : std::string();
}

void EffectToApply::Link(IDefinitionsProvider& definitions, std::string_view owner, std::string_view field) {
    Effect.Link(definitions, owner, field);
}

}  // namespace game
