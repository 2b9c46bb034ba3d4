#pragma once

#include <utility>
#include <vector>

#include <string_view>

#include "engine/di/Injectable.h"
#include "game/Data/Skins/BasePlayerData.h"
#include "game/Units/Players/PlayerBase.h"

namespace game {

// The player character of the meta scene: it shows the equipment's effects, and its passive skills may
// be missing.
class PlayerMeta final : public PlayerBase, public engine::Injectable<PlayerMeta> {
public:
    static constexpr std::string_view TypeName = "PlayerMeta";

    void Inject(game::PlayerBoosterEffectsHolder& holder, EquipmentModule& equipmentModule,
                IDefinitionsProvider& definitions, engine::Container& resolver,
                game::PassiveSkillsController* passiveSkills, ObjectPool* pool,
                std::vector<IPlayerEffectsProvider*> playerEffectsProviders,
                IResourceProvider* resourceProvider, DefaultPlayerData* playerData) {
        SetResourceProvider(resourceProvider);
        SetPlayerData(playerData);
        Setup(holder, equipmentModule, definitions, resolver, passiveSkills, pool,
              std::move(playerEffectsProviders));
    }
};

}  // namespace game
