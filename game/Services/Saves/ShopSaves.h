#pragma once

#include "engine/di/TypeList.h"
#include "game/Progress/Economy/Shop/IShopSaves.h"

namespace game {

class SavesManager;

// The save after a purchase through the saves manager: uploaded at once, not awaited.
class ShopSaves final : public IShopSaves {
public:
    using Interfaces = engine::TypeList<IShopSaves>;
    using Dependencies = engine::TypeList<SavesManager&>;

    explicit ShopSaves(SavesManager& savesManager) : _savesManager(savesManager) {}

    void StartSave() override;

private:
    SavesManager& _savesManager;
};

}  // namespace game
