/*
 * Passes the shop's save request on to the saves manager.
 */
#include "game/Services/Saves/ShopSaves.h"

#include "game/Services/Saves/SavesManager.h"

namespace game {

void ShopSaves::StartSave() {
    _savesManager.Save(true, true).Forget();
}

}  // namespace game
