/*
 * Asks the player providers once, in the constructor, and files the effects for summoned allies by
 * source slot. Lookups afterwards only read that map, so later changes in the providers do not
 * show.
 */
#include "game/Battle/Units/EffectsProviders/UnitEffectsProvidedByPlayer.h"

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoosterEffectInterfaces.h"

namespace game {

UnitEffectsProvidedByPlayer::UnitEffectsProvidedByPlayer(std::vector<IPlayerEffectsProvider*> providers) {
    std::vector<BoosterEffectInfo> all;
    for (IPlayerEffectsProvider* provider : providers) provider->AddEffectsForPlayer(all);
    for (const BoosterEffectInfo& info : all) {
        if (!info.Booster || !info.Booster->IsForSummonedAlly()) continue;
        EffectToApply effect;
        effect.Effect = info.Booster;
        // The cast drops any fraction: a StackCount of 2.7 is stored as 2.
        effect.Stacks = static_cast<std::int32_t>(info.StackCount);
        _unitEffects[info.EquipType].push_back(std::move(effect));
    }
}

bool UnitEffectsProvidedByPlayer::HasEffects(EquipType slot) const {
    auto found = _unitEffects.find(slot);
    return found != _unitEffects.end() && !found->second.empty();
}

std::optional<std::vector<BoosterEffectInfo>> UnitEffectsProvidedByPlayer::GetEffectForUnit(
    EquipType slot) const {
    // This check also guards the at() below, which throws for a slot that has no entry.
    if (!HasEffects(slot)) return std::nullopt;
    std::vector<BoosterEffectInfo> effects;
    for (const EffectToApply& effect : _unitEffects.at(slot)) effects.emplace_back(effect);
    return effects;
}

}  // namespace game
