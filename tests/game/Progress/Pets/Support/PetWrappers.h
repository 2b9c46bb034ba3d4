#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Guid.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Data/Idle/Pets/PetInventoryData.h"
#include "game/Progress/Pets/PetInfoWrapper.h"

namespace pets_test {

// A pet of `config` (none: a pet without a definition) whose main copy is at `level`, held in `slot`
// (None: not equipped), with `spare` spare copies and no badges.
inline game::PetInfoWrapper Pet(const game::PetConfig* config, std::int32_t level,
                                game::EquipType slot = game::EquipType::None, std::int32_t spare = 0,
                                const engine::SceneObject* unitTemplate = nullptr) {
    auto item = std::make_shared<game::UnStackableGameResourceItem>(
        engine::Guid::NewGuid(),
        std::make_shared<game::PetInventoryData>(config ? config->Id() : std::string(), level,
                                                 engine::DateTime(), false));
    game::PetInfoWrapper pet(config, slot, {}, item);
    pet.Template = unitTemplate;
    pet.Equipped = [slot] { return slot != game::EquipType::None; };
    pet.UpgradeCopiesCount = [spare] { return spare; };
    return pet;
}

// A definition of `levels` levels without effects.
inline std::unique_ptr<game::PetConfig> Config(const std::string& id, std::size_t levels) {
    auto config = std::make_unique<game::PetConfig>();
    config->SetAssetName(id);
    config->characteristics.LevelProgression.resize(levels);
    return config;
}

}  // namespace pets_test
