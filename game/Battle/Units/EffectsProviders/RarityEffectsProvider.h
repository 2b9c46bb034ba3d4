#pragma once

#include <utility>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Battle/Units/EffectsProviders/IAllyEffectsProvider.h"
#include "game/Battle/Units/EffectsProviders/IEnemyEffectsProvider.h"
#include "game/Battle/Units/EffectsProviders/IPlayerEffectsProvider.h"

namespace game {

class EquipmentModule;
class IDefinitionsProvider;

// The effects of the equipped parts: their weapons' permanent boosters and their unlocked rarity
// effects, each for the side its definition is meant for. Reads the equipment afresh on every call.
class RarityEffectsProvider final : public IPlayerEffectsProvider,
                                    public IEnemyEffectsProvider,
                                    public IAllyEffectsProvider {
public:
    using Dependencies = engine::TypeList<EquipmentModule&, IDefinitionsProvider&>;
    RarityEffectsProvider(EquipmentModule& equipmentModule, IDefinitionsProvider& definitionsProvider)
        : _equipmentModule(equipmentModule), _definitionsProvider(definitionsProvider) {}

    // Every player-side effect except those meant for summoned allies, with its slot.
    void AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) override;
    // Every enemy-side effect, whatever the tag, with no slot.
    void AddEffectsForEnemyByTag(std::vector<BoosterEffectInfo>& boosters, EnemyTag enemyTag) override;
    // The player-side effects of `equipType` that are meant for summoned allies, with that slot.
    void AddEffectsForAlly(std::vector<BoosterEffectInfo>& results, EquipType equipType) override;
    // The player-side effects of the part in `slot`; empty for an empty or a pet slot.
    std::vector<std::pair<EffectToApply, EquipType>> GetEffectsForPlayerBySlot(EquipType slot);

private:
    using SlotEffects = std::vector<std::pair<EffectToApply, EquipType>>;
    SlotEffects GetRarityBoostersCached(bool isForEnemies);
    void AddPartEffects(const class IPartInventoryData& part, EquipType slot, bool isForEnemies,
                        SlotEffects& out);

    EquipmentModule& _equipmentModule;
    IDefinitionsProvider& _definitionsProvider;
};

}  // namespace game
