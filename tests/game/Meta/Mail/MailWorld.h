#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/tools/FakeGameServer/FakeGameServer.h"
#include "engine/di/Container.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptRunner.h"
#include "engine/scene/SceneSystem.h"
#include "game/Core/Social/IConnectionSourceProvider.h"
#include "game/Core/Social/IIdProvider.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace mail_test_support {

// The test mail of tests/data/server: a gift of three items (the oldest), news without gifts (the
// newest) and a weekend gift of crystals.
inline constexpr const char* kGift = "6f1c2a3b-0000-4000-8000-000000000001";
inline constexpr const char* kNews = "6f1c2a3b-0000-4000-8000-000000000002";
inline constexpr const char* kWeekend = "6f1c2a3b-0000-4000-8000-000000000003";

class MailIdProvider final : public game::IIdProvider {
public:
    engine::Task<bool> Initialize() override { co_return true; }
    engine::Task<bool> AuthenticateManually() override { co_return true; }
    bool Initialized() const override { return true; }
    IdAndNickName GetIdAndNickName() const override { return {id, std::string("Reader")}; }
    std::string id = "mail-reader";
};

class MailConnectionSource final : public game::IConnectionSourceProvider {
public:
    const std::string& ConnectionSource() const override { return text; }
    std::string text = "Test box _ device-1";
};

// The shipped game signed in at the stand-in server (with the shared test mail and promo codes), in
// its meta scene; the server's answers come in real time.
class MailWorld {
public:
    explicit MailWorld(std::string id = "mail-reader");
    ~MailWorld();

    root_test_support::MetaRootContext& Context() { return *context; }
    engine::Container& Meta() { return *meta; }
    engine::SceneSystem& Scenes() { return context->World().Engine().Scenes(); }
    // Frames (with real pauses) until `done`, at most `seconds` of real time.
    bool Until(const std::function<bool()>& done, double seconds = 10) {
        return context->World().FramesUntil(done, seconds);
    }
    template <class T>
    T Run(engine::Task<T> task) {
        Until([&] { return task.IsCompleted(); });
        return task.GetResult();
    }
    // Plays an input script; false with the failure in `failure`.
    bool Play(std::string_view lines, std::string* failure = nullptr);

    std::unique_ptr<MailIdProvider> identity = std::make_unique<MailIdProvider>();
    std::unique_ptr<MailConnectionSource> source = std::make_unique<MailConnectionSource>();
    std::unique_ptr<tools::FakeGameServer> server;
    std::unique_ptr<root_test_support::MetaRootContext> context;
    engine::Container* meta = nullptr;
};

}  // namespace mail_test_support
