/*
 * Constructing the object stores the state wrapper pointers and a reference to the save counter,
 * then creates the "SaveData" folder under the platform's data folder.
 */
#include "game/Core/Meta/Modules/MetaCore.h"

#include "engine/platform/Directory.h"
#include "engine/platform/Platform.h"

namespace game {

MetaCore::MetaCore(std::vector<IStateWrapper*> states, const std::vector<IModule*>&,
                   game::SavesCounterState& savesCounterState)
    : _states(std::move(states)), _savesCounterState(savesCounterState) {
    engine::Directory::CreateDirectory(SaveDir());
}

std::filesystem::path MetaCore::SaveDir() {
    return engine::Platform::Current().DataFolder() / "SaveData";
}

}  // namespace game
