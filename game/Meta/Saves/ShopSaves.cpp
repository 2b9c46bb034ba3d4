/*
 * Starts a save through the saves manager without waiting for its result.
 */
#include "game/Meta/Saves/ShopSaves.h"

#include "game/Meta/Saves/SavesManager.h"

namespace game {

void ShopSaves::StartSave() {
    _savesManager.Save(true, true).Forget();
}

}  // namespace game
