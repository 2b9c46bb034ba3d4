#pragma once

#include <filesystem>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Modules/IModule.h"
#include "game/Core/App/Meta/States/IStateWrapper.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"

namespace engine {
class Application;
}

namespace game {

class SavesCounterState;

// The registry of every state provider, in registration order, which the saves walk. Building it
// builds every provider and every meta module (after sign-in, as an after-sign-in service) and loads
// the saves counter; the other records load when first read.
class MetaCore : public IAfterAuthStartable {
public:
    using Interfaces = engine::TypeList<IAfterAuthStartable>;
    using Dependencies = engine::TypeList<std::vector<IStateWrapper*>, std::vector<IModule*>,
                                          game::SavesCounterState&, engine::Application&>;

    // Creates the save folder when it is missing.
    MetaCore(std::vector<IStateWrapper*> states, const std::vector<IModule*>& modules,
             game::SavesCounterState& savesCounterState, const engine::Application& application);

    // The save folder: "SaveData" in the application's persistent data folder.
    static constexpr std::string_view SaveFolderName = "SaveData";
    static std::filesystem::path SaveDir(const engine::Application& application);

    const std::vector<IStateWrapper*>& States() const { return _states; }
    game::SavesCounterState& SavesCounterState() const { return _savesCounterState; }

    // Nothing to do: being started after sign-in is what builds it.
    void Start() override {}

private:
    const std::vector<IStateWrapper*> _states;
    game::SavesCounterState& _savesCounterState;
};

}  // namespace game
