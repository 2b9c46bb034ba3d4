#pragma once

#include <memory>

#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/States/StateProvider.h"
#include "game/Progress/Customization/CustomizationState.h"

namespace game {

class IDefinitionsProvider;

// The customisation's provider: a new player owns and has selected the configured default avatar and
// frame (none without a configuration); the record is marked changed so the next save writes it.
class CustomizationStateBuilder : public StateProvider<CustomizationState> {
public:
    using Dependencies =
        engine::TypeList<StatesMigrator&, StatesSerializer&, game::LocalSaveProvider&, IDefinitionsProvider*>;

    CustomizationStateBuilder(StatesMigrator& migrator, StatesSerializer& serializer,
                              game::LocalSaveProvider& localSaveProvider, IDefinitionsProvider* definitions);

protected:
    std::unique_ptr<CustomizationState> MakeDefaultState() override;

private:
    IDefinitionsProvider* _definitions;
};

}  // namespace game
