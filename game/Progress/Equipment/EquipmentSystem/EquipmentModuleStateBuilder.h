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
// configuration (none when the configuration has no default set). The stats of the parts are not saved:
// those of the equipped parts and of the parts in the wallet are rebuilt from the configuration at each
// part's level when this record is read.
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
    std::unique_ptr<EquipmentModuleState> GetState() override;
    std::unique_ptr<EquipmentModuleState> MakeDefaultState() override;

private:
    engine::Container& _resolver;
};

}  // namespace game
