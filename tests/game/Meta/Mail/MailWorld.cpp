/*
 * Boots the game against a local server, starting with the identity and the server, then the root
 * that refers to them, then the scenes up to the meta scene. Once the constructor returns, tests
 * resolve services from the meta container and send input through Play.
 */
#include "tests/game/Meta/Mail/MailWorld.h"

#include <stdexcept>

#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "game/Contexts/IdleMetaContext.h"
#include "game/Services/Saves/SavesManager.h"
#include "tests/support/TempFolder.h"

namespace mail_test_support {

MailWorld::MailWorld(std::string id) {
    identity->id = std::move(id);
    server = std::make_unique<tools::FakeGameServer>(
        0, testing_support::SourceRoot() / "tests" / "data" / "server");
    root_test_support::RootOptions options;
    options.useServer = true;
    options.serverAddress = server->Address();
    // The world keeps ownership of both providers. They are declared before the context, so they
    // are destroyed after it.
    options.extra = [this](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(*identity).As<game::IIdProvider>();
        builder.RegisterInstance(*source).As<game::IConnectionSourceProvider>();
    };
    context = std::make_unique<root_test_support::MetaRootContext>(options);
    context->Root().Resolve<engine::Preferences>().SetInt("PrivacyPolicyAccept", 1);
    game::SavesManager::disableSave = false;
    Scenes().LoadScene("StartScene");
    // Throws because a fatal gtest assertion cannot be used in a constructor.
    if (!Until([this] { return Scenes().ActiveScene().Name() == "IdleMeta"; }, 20))
        throw std::runtime_error("the meta scene did not open");
    context->World().Frames(3);
    meta = &Scenes().FindFirstObjectOfType<game::IdleMetaContext>()->GetContainer();
}

MailWorld::~MailWorld() = default;

bool MailWorld::Play(std::string_view lines, std::string* failure) {
    engine::Engine& engine = context->World().Engine();
    engine::InputScriptRunner runner(engine.Loop(), engine.Input(), engine.GetPlatform().GetScreen(),
                                     engine::InputScript::Parse(lines, "mail"),
                                     engine::InputScriptRunner::Options{.quitWhenDone = false});
    // A script still running after 60 seconds gives false with an empty failure text, as it has
    // neither finished nor failed.
    Until([&] { return runner.Finished(); }, 60);
    if (failure) *failure = runner.Failed() ? runner.Failure() : std::string();
    return runner.Finished() && !runner.Failed();
}

}  // namespace mail_test_support
