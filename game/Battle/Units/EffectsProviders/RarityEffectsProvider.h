#pragma once

#include <utility>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Data/Booster/EffectsProviders/IAllyEffectsProvider.h"
#include "game/Data/Booster/EffectsProviders/IEnemyEffectsProvider.h"
#include "game/Data/Booster/EffectsProviders/IPlayerEffectsProvider.h"

namespace game {

class EquipmentModule;
class IDefinitionsProvider;
class IPartInventoryData;

// The effects of the equipped parts of the active set: the permanent boosters of a weapon part's weapon
// when it sits in a weapon slot, and the part's unlocked rarity effects (every step from Uncommon up to
// its grade), each for the side its definition is meant for, with the part's slot as source (a pet gives
// nothing: it is no part). Reads the equipment afresh on every call and allocates nothing but the caller's
// list.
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
    // Calls visit(effect, slot) for each effect of the part on the side asked.
    template <class F>
    void ForEachPartEffect(const IPartInventoryData& part, EquipType slot, bool isForEnemies, F&& visit);
    template <class F>
    void ForEachEffect(bool isForEnemies, F&& visit);

    EquipmentModule& _equipmentModule;
    IDefinitionsProvider& _definitionsProvider;
};

}  // namespace game
