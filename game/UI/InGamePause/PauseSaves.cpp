/*
 * Starts a save and returns without waiting for it to finish.
 */
#include "game/UI/InGamePause/PauseSaves.h"

#include "game/Meta/Saves/SavesManager.h"

namespace game {

void PauseSaves::StartLocalSave() {
    _savesManager.Save(false, true).Forget();
}

}  // namespace game
