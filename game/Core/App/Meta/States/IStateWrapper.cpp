/*
 * Turns the provider count, raised by StateProvider's constructor, into a start-order check.
 */
#include "game/Core/App/Meta/States/IStateWrapper.h"

#include "engine/core/Exceptions.h"

namespace game {

// The count is only read, so repeated calls keep throwing until it is reset.
void IStateWrapper::ThrowIfCreatedBeforeAuth() {
    if (CreatedWrappers > 0) {
        throw engine::InvalidOperationException(
            "State created before auth, dont use IStartable -> IAfterAuthStartable, ITickable over "
            "tickableWrapper");
    }
}

}  // namespace game
