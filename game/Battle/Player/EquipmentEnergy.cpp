/*
 * Decides whether a set of parts still provides at least the energy it uses once a part is swapped
 * in or a slot is emptied. HasEnoughEnergy lists the parts that stay, fills a scratch holder with
 * the energy effects and runs both totals through it. It then processes the new part's own two
 * stats and compares its net need with what the others leave over. The list of remaining parts is
 * a reused member, so one check must not start inside another. A failed check is reported to
 * analytics before false is returned.
 */
#include "game/Battle/Player/EquipmentEnergy.h"

#include <cmath>

#include "game/Battle/Boosters/ParamsModifiers/BoosterEffectsHolder.h"
#include "game/Battle/Player/PlayerBase.h"
#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/Parameters/BoosterEffectInterfaces.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Data/Booster/ModifyingParameters/ModifyingParametersBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Idle/Parts/EquipTypeExtensions.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Idle/Parts/PartExpConfig.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Utils/EnumExtensions.h"

namespace game {
namespace {

bool IsEnergy(ParamType type) {
    return type == ParamType::PositiveEnergy || type == ParamType::NegativeEnergy;
}

// Returns null when the effect has no definition, modifies no parameter or modifies one other than
// energy, so callers need a single test.
const ModifyingParametersBoosterData* EnergyModifier(const EffectToApply& effect) {
    const BoosterEffectData* definition = effect.Effect.Get();
    const ModifyingParametersBoosterData* data = definition ? definition->AsParametersModifier() : nullptr;
    return data && IsEnergy(data->parameterType) ? data : nullptr;
}

}  // namespace

EquipmentEnergy::EquipmentEnergy(EquipmentModule& equipment, IDefinitionsProvider& definitions,
                                 IAnalyticsProvider& analytics, engine::Container& resolver,
                                 PartsModule* parts)
    : _equipment(equipment),
      _definitions(definitions),
      _analytics(analytics),
      _resolver(resolver),
      _parts(parts) {}

float EquipmentEnergy::Total(ParamType type, const std::vector<PartInSlot>& items,
                             BoosterEffectsHolder& holder) {
    float total = 0;
    for (const auto& [part, slot] : items) {
        float value = 0;
        // A part without this stat is skipped before the holder sees it, so per-part effects
        // cannot give it a value from nothing.
        if (!part->TryGetStat(type, value)) continue;
        holder.ProcessParam(type, value, false, BaseWeaponCharacteristics::GetForPart(*part, _definitions),
                            slot);
        total += value;
    }
    // Runs once on the finished sum, also for an empty list, and with no slot or weapon. Inside
    // the loop it would apply the additional effects once per part.
    holder.ProcessAdditionalEffects(type, total, EquipType::None, nullptr);
    return total;
}

float EquipmentEnergy::GetEnergyProvidedByItems(const std::vector<PartInSlot>& items,
                                                BoosterEffectsHolder& effectsHolder) {
    return Total(ParamType::PositiveEnergy, items, effectsHolder);
}

float EquipmentEnergy::GetEnergyTakenByItems(const std::vector<PartInSlot>& items,
                                             BoosterEffectsHolder& effectsHolder) {
    return Total(ParamType::NegativeEnergy, items, effectsHolder);
}

bool EquipmentEnergy::HasEnoughEnergy(EquipType slotToEquip, const IPartInventoryData* newPart,
                                      PlayerBase& player) {
    _remaining.clear();
    for (const auto& [slot, item] : _equipment.Data()) {
        // The part now in the target slot leaves the set whether it is replaced or merely removed.
        // Pets are left out of the remaining set as well.
        if (slot == slotToEquip || EquipTypeExtensions::IsPet(slot)) continue;
        if (const IPartInventoryData* part = _equipment.PartIn(slot)) _remaining.emplace_back(part, slot);
    }
    // The trial effects go into this local holder, so the player's own holder keeps its contents.
    BoosterEffectsHolder holder(_resolver);
    holder.ResetOwner(&player, _resolver);
    // Every energy effect of the parts once: those for the whole set without a source, those for their
    // own part with its slot (the new part's with the slot it would take).
    const auto addRarityEffects = [&](const IPartInventoryData& part, EquipType slot) {
        part.Rarity().ForEachUnlocked(part.RarityGrade(), [&](const EffectToApply& effect) {
            const ModifyingParametersBoosterData* data = EnergyModifier(effect);
            if (!data) return;
            if (!data->ApplyAsRarityEffectToSourceOnly()) {
                holder.AddEffect(data, nullptr, static_cast<float>(effect.Stacks), EquipType::None);
            } else if (slot != EquipType::None) {
                holder.AddEffect(data, nullptr, static_cast<float>(effect.Stacks), slot);
            }
        });
    };
    for (const auto& [part, slot] : _remaining) addRarityEffects(*part, slot);
    // Passing None holds back the new part's own-part effects, because the branch above adds those
    // only with a real slot. Its set-wide effects do go in now, since they also change the totals
    // of the parts that stay.
    if (newPart) addRarityEffects(*newPart, EquipType::None);
    // The player's own energy boosters of other features; those of its equipment are the parts' effects,
    // already added, and would count twice.
    for (const auto& effect : player.PlayerBoosterEffectsHolder().Effects()) {
        const auto* modifier = dynamic_cast<const IModifyParametersBooster*>(effect.get());
        if (!modifier || !IsEnergy(modifier->ParameterType()) || effect->SourceSlot() != EquipType::None)
            continue;
        const auto* stackable = dynamic_cast<const IStackableBooster*>(effect.get());
        // A booster that does not stack counts as one stack.
        holder.AddEffect(&effect->Data(), nullptr, stackable ? stackable->StackCount() : 1.0f,
                         effect->SourceSlot());
    }
    // Both totals are taken before the new part's own-part effects enter the holder, and neither
    // includes the new part's stats. The order matters: the additional effects run inside these
    // calls and would otherwise see those effects too.
    const float provided = GetEnergyProvidedByItems(_remaining, holder);
    const float taken = GetEnergyTakenByItems(_remaining, holder);
    float p = 0;
    float n = 0;
    // The new part's stats are processed for the slot it would take, without another pass of the
    // additional effects. A stat the part lacks stays 0, as do both when the slot is only emptied.
    if (newPart) {
        newPart->Rarity().ForEachUnlocked(newPart->RarityGrade(), [&](const EffectToApply& effect) {
            const auto* data = dynamic_cast<const ParamModificatorBoosterData*>(EnergyModifier(effect));
            if (data && data->OnlyApplyToSource())
                holder.AddEffect(data, nullptr, static_cast<float>(effect.Stacks), slotToEquip);
        });
        const BaseWeaponCharacteristics* weapon =
            BaseWeaponCharacteristics::GetForPart(*newPart, _definitions);
        if (newPart->TryGetStat(ParamType::PositiveEnergy, p))
            holder.ProcessParam(ParamType::PositiveEnergy, p, false, weapon, slotToEquip);
        if (newPart->TryGetStat(ParamType::NegativeEnergy, n))
            holder.ProcessParam(ParamType::NegativeEnergy, n, false, weapon, slotToEquip);
    }
    holder.Dispose();
    // If the other parts provide 10 and use 7, the spare is 3. A part that provides 1 and uses 4
    // needs 3 and fits; one that uses 5 needs 4 and does not. For an emptied slot the need is 0,
    // so the remaining set must cover itself.
    const float spare = provided - taken;
    const float needed = n - p;
    // A comparison with a value that is not a number is false: the part does not fit.
    if (spare >= needed) return true;
    ReportFailure(slotToEquip, newPart);
    return false;
}

void EquipmentEnergy::ReportFailure(EquipType slotToEquip, const IPartInventoryData* newPart) {
    // Without a part only the slot can be named, and the return keeps the code below free to
    // dereference newPart.
    if (!newPart) {
        _analytics.TrackEvent(
            "UnequipFailed",
            AnalyticsParameters{{"Slot", AnalyticsEnum{EnumExtensions::ToStringCached(slotToEquip)}}},
            AnalyticsNetworkType::DefaultNetworks);
        return;
    }
    // The parts module is optional. Without it, or without an experience row for the part, the
    // upgrade level is reported as 0.
    const PartExpConfig* row = _parts ? _parts->FindExpRow(*newPart) : nullptr;
    _analytics.TrackEvent(
        "EquipFailed",
        AnalyticsParameters{
            {"ItemType", AnalyticsEnum{EnumExtensions::ToStringCached(newPart->Type())}},
            {"ID", newPart->DefId()},
            {"Tier", AnalyticsEnum{EnumExtensions::ToStringCached(newPart->Tier())}},
            {"Star", newPart->Stars()},
            {"UpgradeLevel", row ? row->LevelOf(newPart->TotalExp()) : 0},
            {"Rarity", AnalyticsEnum{EnumExtensions::ToStringCached(newPart->RarityGrade())}}},
        AnalyticsNetworkType::DefaultNetworks);
}

}  // namespace game
