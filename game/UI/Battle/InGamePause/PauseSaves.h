#pragma once

#include "engine/di/TypeList.h"
#include "game/UI/Battle/InGamePause/IPauseSaves.h"

namespace game {

class SavesManager;

// The leave's save through the saves manager: on the device only, with no wait for the server delay.
class PauseSaves final : public IPauseSaves {
public:
    using Interfaces = engine::TypeList<IPauseSaves>;
    using Dependencies = engine::TypeList<SavesManager&>;

    explicit PauseSaves(SavesManager& savesManager) : _savesManager(savesManager) {}

    void StartLocalSave() override;

private:
    SavesManager& _savesManager;
};

}  // namespace game
