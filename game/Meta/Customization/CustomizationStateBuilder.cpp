/*
 * Builds the customization record for a player who has none, taking the starting avatar and frame
 * from the config.
 */
#include "game/Meta/Customization/CustomizationStateBuilder.h"

#include "game/Core/Definitions/IDefinitionsProvider.h"
#include "game/Meta/Customization/CustomizationConfig.h"

namespace game {

CustomizationStateBuilder::CustomizationStateBuilder(StatesMigrator& migrator, StatesSerializer& serializer,
                                                     game::LocalSaveProvider& localSaveProvider,
                                                     IDefinitionsProvider* definitions)
    : StateProvider(migrator, serializer, localSaveProvider), _definitions(definitions) {}

std::unique_ptr<CustomizationState> CustomizationStateBuilder::MakeDefaultState() {
    auto state = std::make_unique<CustomizationState>();
    if (_definitions) {
        const auto& config = _definitions->Get<CustomizationConfig>();
        // Each default goes in as both unlocked and selected, so the selection is something the
        // player owns. Without definitions the record stays as constructed.
        state->UnlockedAvatars = {config.DefaultAvatar};
        state->CurrentAvatar = config.DefaultAvatar;
        state->UnlockedFrames = {config.DefaultFrame};
        state->CurrentFrame = config.DefaultFrame;
    }
    // Marks the fresh record as changed even when no defaults were filled in.
    state->SetChanged();
    return state;
}

}  // namespace game
