/*
 * Holds the shared failure of the mock's commands; the message names none.
 */
#include "game/Cheats/CheatServiceMock.h"

#include "engine/core/Exceptions.h"

namespace game {

void CheatServiceMock::Fail() {
    throw engine::NotImplementedException("The developer console's commands are not built in");
}

}  // namespace game
