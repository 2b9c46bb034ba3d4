/*
 * Sets up a manager that talks to a local fake server: the constructor fills the config with the
 * server's address and short timeouts, marks the network as reachable, starts recording the log
 * and then builds the manager. SignIn sets the identity before it runs Init to its end.
 */
#include "tests/game/Services/Server/ServerTestContext.h"

#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

namespace server_test_support {

std::filesystem::path ServerTestContext::DataFolder() {
    const char* root = std::getenv("ENGINE_TEST_ROOT");
    return std::filesystem::path(root ? root : ".") / "tests" / "data" / "server";
}

ServerTestContext::ServerTestContext() {
    config.UseInBuild = true;
    config.UseInEditor = true;
    config._productionUrl = server.Address();
    config.Version = "2.5";
    config.OnStartInitTimeOut = game::SerializedTime{1};
    config.SaveTimeout = game::SerializedTime{1};
    config.LoadTimeOut = game::SerializedTime{1};
    world.Engine().GetPlatform().GetDevice().SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Subscribed before Build, so lines logged while the manager is constructed are kept too.
    _subscription =
        engine::Log::Subscribe([this](std::string_view message, std::string_view, engine::LogType type) {
            _log.emplace_back(type, std::string(message));
        });
    Build();
}

ServerTestContext::~ServerTestContext() {
    // The callback holds `this`, so it has to be gone before the members are destroyed.
    engine::Log::Unsubscribe(_subscription);
}

game::ServerManager& ServerTestContext::Build() {
    // Destroys the old manager first; assigning alone would construct the new one while the old
    // still lived.
    _manager.reset();
    _manager = std::make_unique<game::ServerManager>(
        config, identity, source, meta.Saves(), meta.LastSaveTime(), world.Engine().GetPlatform().GetDevice(),
        world.Engine().GetPlatform().GetApplication(), pinger);
    return *_manager;
}

void ServerTestContext::SignIn(std::string id) {
    identity.id = std::move(id);
    Run(_manager->Init());
}

std::vector<std::string> ServerTestContext::Lines(engine::LogType type) const {
    std::vector<std::string> lines;
    for (const auto& [kind, text] : _log) {
        if (kind == type) lines.push_back(text);
    }
    return lines;
}

}  // namespace server_test_support
