#pragma once

#include <memory>

#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/States/StateProvider.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModuleState.h"

namespace engine {
class Container;
}

namespace game {

// The equipment's provider: a player with no saved equipment starts with the default set of the
// configuration (none when the configuration has no default set), each part made by the parts catalog
// with its drawn preset and rarity entries. The parts' stats and rarity effects are not saved: the
// catalog rebuilds them as each record is read.
class EquipmentModuleStateBuilder : public StateProvider<EquipmentModuleState> {
public:
    using Dependencies =
        engine::TypeList<StatesMigrator&, StatesSerializer&, game::LocalSaveProvider&, engine::Container&>;

    EquipmentModuleStateBuilder(StatesMigrator& migrator, StatesSerializer& serializer,
                                game::LocalSaveProvider& localSaveProvider, engine::Container& resolver);

    // Whether the record can carry a player: a part with its health in the body slot, which every
    // scene that builds the player needs. A record without one (a body lost to damage, or a part the
    // catalog no longer holds) is put back to the default equipment with a warning, instead of failing
    // every start of those scenes. True when it was repaired.
    bool RepairIfUnusable();

protected:
    std::unique_ptr<EquipmentModuleState> MakeDefaultState() override;

private:
    engine::Container& _resolver;
};

}  // namespace game
