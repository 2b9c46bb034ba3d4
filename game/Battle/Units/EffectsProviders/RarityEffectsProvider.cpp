/*
 * Walks the equipped parts and hands out their effects by side. The three list-filling methods
 * share one walk: ForEachEffect goes over the parts, ForEachPartEffect over one part's effects,
 * and each method's visitor narrows the result. The player and ally lists divide the effects not
 * meant for enemies through IsForAlly, so one effect never lands in both.
 * GetEffectsForPlayerBySlot visits a single part and skips that division.
 */
#include "game/Battle/Units/EffectsProviders/RarityEffectsProvider.h"

#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoosterEffectInterfaces.h"
#include "game/Data/Idle/Parts/EquipTypeExtensions.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"

namespace game {
namespace {

bool IsForAlly(const BoosterEffectData* effect) {
    return effect && effect->IsForSummonedAlly();
}

}  // namespace

template <class F>
void RarityEffectsProvider::ForEachPartEffect(const IPartInventoryData& part, EquipType slot,
                                              bool isForEnemies, F&& visit) {
    // Both sources below pass through this filter, so a visitor never receives an effect whose
    // definition is null.
    const auto keep = [&](const EffectToApply& effect) {
        const BoosterEffectData* definition = effect.Effect.Get();
        if (definition && definition->IsForEnemies() == isForEnemies) visit(effect, slot);
    };
    if (EquipTypeExtensions::IsWeapon(slot)) {
        WeaponPartDataConfig* config = nullptr;
        // A part with no weapon config, or a config with no weapon, adds nothing here but still
        // goes on to its rarity effects. Weapon boosters therefore come before rarity effects in
        // the results.
        if (_definitionsProvider.TryGet(part.DefId(), config) && config->Weapon.Get()) {
            for (const EffectToApply& effect : config->Weapon.Get()->PermanentBoosters) keep(effect);
        }
    }
    part.Rarity().ForEachUnlocked(part.RarityGrade(), keep);
}

template <class F>
void RarityEffectsProvider::ForEachEffect(bool isForEnemies, F&& visit) {
    _equipmentModule.ForEachPart([&](const IPartInventoryData& part, EquipType slot) {
        // The visitor is passed on as an lvalue, not forwarded, because the same one serves every
        // part.
        ForEachPartEffect(part, slot, isForEnemies, visit);
    });
}

void RarityEffectsProvider::AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) {
    ForEachEffect(false, [&](const EffectToApply& effect, EquipType slot) {
        if (!IsForAlly(effect.Effect.Get()))
            results.emplace_back(effect.Effect.Get(), static_cast<float>(effect.Stacks), slot);
    });
}

void RarityEffectsProvider::AddEffectsForEnemyByTag(std::vector<BoosterEffectInfo>& boosters, EnemyTag) {
    ForEachEffect(true, [&](const EffectToApply& effect, EquipType) {
        boosters.emplace_back(effect.Effect.Get(), static_cast<float>(effect.Stacks), EquipType::None);
    });
}

void RarityEffectsProvider::AddEffectsForAlly(std::vector<BoosterEffectInfo>& results, EquipType equipType) {
    ForEachEffect(false, [&](const EffectToApply& effect, EquipType slot) {
        // The slot test drops effects of other parts only after they have been visited, so each
        // call walks the whole equipment.
        if (slot == equipType && IsForAlly(effect.Effect.Get()))
            results.emplace_back(effect.Effect.Get(), static_cast<float>(effect.Stacks), slot);
    });
}

std::vector<std::pair<EffectToApply, EquipType>> RarityEffectsProvider::GetEffectsForPlayerBySlot(
    EquipType slot) {
    std::vector<std::pair<EffectToApply, EquipType>> effects;
    if (EquipTypeExtensions::IsPet(slot)) return effects;
    if (const IPartInventoryData* part = _equipmentModule.PartIn(slot)) {
        // Effects meant for summoned allies are kept here, unlike in AddEffectsForPlayer; just the
        // enemy-side ones are filtered out.
        ForEachPartEffect(*part, slot, false, [&](const EffectToApply& effect, EquipType source) {
            effects.emplace_back(effect, source);
        });
    }
    return effects;
}

}  // namespace game
