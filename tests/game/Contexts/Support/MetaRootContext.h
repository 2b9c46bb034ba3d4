#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Contexts/AppRoot.h"
#include "game/Services/Server/ServerManager.h"
#include "tests/support/HeadlessWorld.h"

namespace root_test_support {

// A game server client whose answers the test sets.
class FakeServerManager final : public game::ServerManager {
public:
    using ServerManager::ServerManager;

    bool Available() const override { return available; }
    engine::Task<bool> Save(std::vector<game::IStateWrapper*> states, std::int64_t saveNumber) override {
        uploads.push_back(saveNumber);
        for (game::IStateWrapper* state : states) lastUpload.push_back(state->TypeName());
        co_return uploadSucceeds;
    }

    bool available = true;
    bool uploadSucceeds = true;
    std::vector<std::int64_t> uploads;
    std::vector<std::string> lastUpload;
};

// The root of the tests: the game's root with registrations of the test added after its own (the last
// registration of a type is the one resolved).
class TestAppRoot : public game::AppRoot {
public:
    static inline std::function<void(engine::ContainerBuilder&)> Extra;
    static inline bool UseServer = false;
    static inline std::string ServerUrl = "127.0.0.1:9";

    TestAppRoot() {
        serverConfig.UseInBuild = UseServer;
        serverConfig.UseInEditor = UseServer;
        // By default a loopback address nothing listens on: the channel is built, no call is answered.
        if (UseServer) serverConfig._productionUrl = ServerUrl;
    }

protected:
    void Configure(engine::ContainerBuilder& builder) override {
        AppRoot::Configure(builder);
        if (Extra) Extra(builder);
    }
};

struct RootOptions {
    bool useServer = false;
    bool fakeServer = false;
    // Empty: a temporary folder of its own.
    std::filesystem::path dataFolder;
    // With useServer: where the server listens (empty: nowhere).
    std::string serverAddress;
    // Registrations of the test, after the root's own.
    std::function<void(engine::ContainerBuilder&)> extra;
};

// A data folder as an earlier run of the game left it: the device identifier `identifier` in its file and
// its copy, and the record `typeName` holding `json`, encoded with it.
void PlantSave(const std::filesystem::path& dataFolder, std::string_view identifier,
               std::string_view typeName, std::string_view json);

// A headless engine with a settable wall clock and the game's root scope built in it.
class MetaRootContext {
public:
    explicit MetaRootContext(RootOptions options = {});
    ~MetaRootContext();

    testing_support::HeadlessWorld& World() { return *_world; }
    engine::ManualClock& Clock() { return _clock; }
    engine::Container& Root() { return _root->GetContainer(); }
    game::AppRoot& RootScope() { return *_root; }
    FakeServerManager* Server() { return _server; }
    const std::filesystem::path& DataFolder() const { return _world->DataFolder(); }

    // Log messages of the kinds Log and Debug (debug lines are on while the context lives) received since
    // the context was made.
    std::vector<std::string> InfoLines() const;
    int CountInfo(std::string_view message) const;
    // Messages of the kinds Error and Exception received since the context was made.
    const std::vector<std::string>& ErrorLines() const { return _errors; }

    // Starts the game as a first launch meets it: loads the start scene, accepts the privacy consent,
    // waits for the hub and, when `startUpPopUps`, plays through the pop-ups the hub opens first
    // (kFirstHubPopUps). Throws std::runtime_error naming the step that did not come.
    void OpenHub(bool startUpPopUps = true);
    // Plays input script lines on the running engine for at most `frames` frames; "" once they all ran,
    // else what failed (or that they did not finish).
    std::string PlayScript(std::string_view lines, std::string_view name = "script", int frames = 900);

private:
    engine::ManualClock _clock{engine::DateTime(2024, 5, 8, 9, 0, 0, engine::DateTimeKind::Utc)};
    std::unique_ptr<testing_support::HeadlessWorld> _world;
    game::AppRoot* _root = nullptr;
    FakeServerManager* _server = nullptr;
    std::vector<std::string> _info;
    std::vector<std::string> _errors;
    std::uint64_t _logSubscription = 0;
};

}  // namespace root_test_support
