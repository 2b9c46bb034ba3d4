/*
 * Builds the customization record a new player starts from, taking the default ids from
 * CustomizationConfig when a definitions provider was given and leaving the record empty
 * otherwise.
 */
#include "game/Progress/Customization/CustomizationStateBuilder.h"

#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Progress/Customization/CustomizationConfig.h"

namespace game {

CustomizationStateBuilder::CustomizationStateBuilder(StatesMigrator& migrator, StatesSerializer& serializer,
                                                     game::LocalSaveProvider& localSaveProvider,
                                                     IDefinitionsProvider* definitions)
    : StateProvider(migrator, serializer, localSaveProvider), _definitions(definitions) {}

std::unique_ptr<CustomizationState> CustomizationStateBuilder::MakeDefaultState() {
    auto state = std::make_unique<CustomizationState>();
    if (_definitions) {
        const auto& config = _definitions->Get<CustomizationConfig>();
        // Each default id goes into the owned set as well as the selection, so the selected
        // cosmetic is also an owned one. The unseen sets stay empty, so the defaults raise no
        // badge.
        state->UnlockedAvatars = {config.DefaultAvatar};
        state->CurrentAvatar = config.DefaultAvatar;
        state->UnlockedFrames = {config.DefaultFrame};
        state->CurrentFrame = config.DefaultFrame;
    }
    state->SetChanged();
    return state;
}

}  // namespace game
