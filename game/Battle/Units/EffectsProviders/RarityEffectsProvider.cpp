#include "game/Battle/Units/EffectsProviders/RarityEffectsProvider.h"

#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoosterEffectInterfaces.h"
#include "game/Data/Idle/Parts/EquipTypeExtensions.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"

namespace game {
namespace {

bool IsForAlly(const BoosterEffectData* effect) {
    return dynamic_cast<const IEffectForSummonedAlly*>(effect) != nullptr;
}

}  // namespace

void RarityEffectsProvider::AddPartEffects(const IPartInventoryData& item, EquipType slot, bool isForEnemies,
                                           SlotEffects& out) {
    const auto* part = dynamic_cast<const PartInventoryData*>(&item);
    if (!part) return;
    const auto keep = [&](const EffectToApply& effect) {
        const BoosterEffectData* definition = effect.Effect.Get();
        if (definition && definition->IsForEnemies() == isForEnemies) out.emplace_back(effect, slot);
    };
    if (EquipTypeExtensions::IsWeapon(slot)) {
        WeaponPartDataConfig* config = nullptr;
        if (_definitionsProvider.TryGet(part->DefId(), config) && config->Weapon.Get()) {
            for (const EffectToApply& effect : config->Weapon.Get()->PermanentBoosters) keep(effect);
        }
    }
    if (static_cast<int>(part->RarityGrade()) > 0 && part->Rarity()) {
        for (const EffectToApply& effect : part->Rarity()->GetAllUnlockedRarityEffects(part->RarityGrade()))
            keep(effect);
    }
}

RarityEffectsProvider::SlotEffects RarityEffectsProvider::GetRarityBoostersCached(bool isForEnemies) {
    SlotEffects all;
    _equipmentModule.ForEachPart([&](const IPartInventoryData& part, EquipType slot) {
        AddPartEffects(part, slot, isForEnemies, all);
    });
    return all;
}

void RarityEffectsProvider::AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) {
    for (const auto& [effect, slot] : GetRarityBoostersCached(false)) {
        if (IsForAlly(effect.Effect.Get())) continue;
        results.emplace_back(effect.Effect.Get(), static_cast<float>(effect.Stacks), slot);
    }
}

void RarityEffectsProvider::AddEffectsForEnemyByTag(std::vector<BoosterEffectInfo>& boosters, EnemyTag) {
    for (const auto& [effect, slot] : GetRarityBoostersCached(true))
        boosters.emplace_back(effect.Effect.Get(), static_cast<float>(effect.Stacks), EquipType::None);
}

void RarityEffectsProvider::AddEffectsForAlly(std::vector<BoosterEffectInfo>& results, EquipType equipType) {
    for (const auto& [effect, slot] : GetRarityBoostersCached(false)) {
        if (slot != equipType || !IsForAlly(effect.Effect.Get())) continue;
        results.emplace_back(effect.Effect.Get(), static_cast<float>(effect.Stacks), slot);
    }
}

std::vector<std::pair<EffectToApply, EquipType>> RarityEffectsProvider::GetEffectsForPlayerBySlot(
    EquipType slot) {
    SlotEffects effects;
    if (EquipTypeExtensions::IsPet(slot)) return effects;
    if (const IPartInventoryData* part = _equipmentModule.PartIn(slot))
        AddPartEffects(*part, slot, false, effects);
    return effects;
}

}  // namespace game
