#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/tools/FakeGameServer/FakeGameServer.h"
#include "engine/core/Log.h"
#include "engine/platform/Pinger.h"
#include "game/Core/Social/IConnectionSourceProvider.h"
#include "game/Core/Social/IIdProvider.h"
#include "game/Services/Server/Data/ServerConfig.h"
#include "game/Services/Server/ServerManager.h"
#include "tests/game/Core/App/Meta/Support/MetaTestContext.h"
#include "tests/support/HeadlessWorld.h"

namespace server_test_support {

// An identity the test sets.
class FakeIdProvider final : public game::IIdProvider {
public:
    engine::Task<bool> Initialize() override { co_return initialized; }
    engine::Task<bool> AuthenticateManually() override { co_return initialized; }
    bool Initialized() const override { return initialized; }
    IdAndNickName GetIdAndNickName() const override { return {id, nickName}; }

    bool initialized = true;
    std::optional<std::string> id = "player-with-save";
    std::optional<std::string> nickName = "Saver";
};

class FakeConnectionSource final : public game::IConnectionSourceProvider {
public:
    const std::string& ConnectionSource() const override { return text; }
    std::string text = "Test box _ device-1";
};

// A probe whose resolver and echo the test scripts.
class FakePinger final : public engine::Pinger {
public:
    engine::Task<std::vector<std::string>> Resolve(std::string host) override {
        resolved.push_back(host);
        co_return addresses;
    }
    std::shared_ptr<engine::PingRequest> Start(std::string address, std::uint16_t,
                                               engine::TimeSpan) override {
        pinged.push_back(address);
        auto request = std::make_shared<engine::PingRequest>();
        if (answers) request->MarkDone();
        return request;
    }

    std::vector<std::string> addresses{"127.0.0.1"};
    bool answers = true;
    std::vector<std::string> resolved;
    std::vector<std::string> pinged;
};

// A record as the saves hand it to an upload.
class TextState final : public game::IStateWrapper {
public:
    TextState(std::string name, std::string json) : _name(std::move(name)), _json(std::move(json)) {}
    const std::string& TypeName() const override { return _name; }
    game::IState& State() override { throw engine::NotSupportedException("not used"); }
    std::string SerializedState() override { return _json; }

private:
    std::string _name;
    std::string _json;
};

// The fake server with the shared test data, a manager talking to it and the log of the run.
class ServerTestContext {
public:
    static std::filesystem::path DataFolder();

    ServerTestContext();
    ~ServerTestContext();

    // Builds the manager (again) with the settings as they are now.
    game::ServerManager& Build();
    game::ServerManager& Manager() { return *_manager; }

    // Runs frames until `task` is done; its result.
    template <class T>
    T Run(engine::Task<T> task, double seconds = 10) {
        world.FramesUntil([&] { return task.IsCompleted(); }, seconds);
        return task.GetResult();
    }
    // Signs in as `id`.
    void SignIn(std::string id);
    std::vector<std::string> Lines(engine::LogType type) const;

    testing_support::HeadlessWorld world;
    meta_test_support::MetaTestContext meta;
    tools::FakeGameServer server{0, DataFolder()};
    game::ServerConfig config;
    FakeIdProvider identity;
    FakeConnectionSource source;
    FakePinger pinger;

private:
    std::unique_ptr<game::ServerManager> _manager;
    std::vector<std::pair<engine::LogType, std::string>> _log;
    engine::Log::SubscriptionId _subscription = 0;
};

}  // namespace server_test_support
