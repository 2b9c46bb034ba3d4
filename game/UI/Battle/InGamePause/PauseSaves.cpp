/*
 * Starts the save and returns without waiting for its result.
 */
#include "game/UI/Battle/InGamePause/PauseSaves.h"

#include "game/Services/Saves/SavesManager.h"

namespace game {

void PauseSaves::StartLocalSave() {
    _savesManager.Save(false, true).Forget();
}

}  // namespace game
