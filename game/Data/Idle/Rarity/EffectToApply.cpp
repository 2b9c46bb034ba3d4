/*
 * Makes effect-and-stacks pairs from booster infos and turns them into text, passing linking on to
 * the effect reference.
 */
#include "game/Data/Idle/Rarity/EffectToApply.h"

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/EffectsProviders/BoosterEffectInfo.h"

namespace game {

std::string EffectToApply::GetDescription(ILocalizationManager& localization) const {
    // With no effect behind the reference the description is an empty string, so callers need no
    // null check.
    const BoosterEffectData* effect = Effect.Get();
    return effect ? effect->GetLocalizedInfoForLevel(static_cast<float>(Stacks), localization)
                  : std::string();
}

EffectToApply EffectToApply::From(const BoosterEffectInfo& info) {
    // The cast drops the fraction: a stack count of 2.9 gives 2 stacks.
    return EffectToApply(info.Booster, static_cast<std::int32_t>(info.StackCount));
}

std::string EffectToApply::ToString() const {
    return Effect.Id() + " : " + std::to_string(Stacks) + " stacks";
}

void EffectToApply::Link(IDefinitionsProvider& definitions, std::string_view owner, std::string_view field) {
    Effect.Link(definitions, owner, field);
}

}  // namespace game
