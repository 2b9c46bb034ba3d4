/*
 * Keeps the list of state providers and the saves counter, and makes sure the save folder exists
 * as soon as the registry does.
 */
#include "game/Core/App/Meta/Modules/MetaCore.h"

#include "engine/platform/Application.h"
#include "engine/platform/Directory.h"

namespace game {

// The modules are not stored: listing them as a dependency is enough to have them built.
MetaCore::MetaCore(std::vector<IStateWrapper*> states, const std::vector<IModule*>&,
                   game::SavesCounterState& savesCounterState, const engine::Application& application)
    : _states(std::move(states)), _savesCounterState(savesCounterState) {
    engine::Directory::CreateDirectory(SaveDir(application));
}

std::filesystem::path MetaCore::SaveDir(const engine::Application& application) {
    return application.PersistentDataPath() / SaveFolderName;
}

}  // namespace game
