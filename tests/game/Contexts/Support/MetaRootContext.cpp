/*
 * Runs the game's root scope inside a headless engine so that tests can start it, drive it and
 * read what it logged. The constructor hands its options to the root through the static members of
 * `TestAppRoot`, then adds that component to a new scene object. Log messages flow into two lists
 * from before the engine exists until after it is gone. `OpenHub` advances the engine's frames to
 * reach the hub and leaves the pop-ups there to `PlayScript`. A folder filled by `PlantSave` has
 * to be ready before the context that is to read it is constructed.
 */
#include "tests/game/Contexts/Support/MetaRootContext.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptRunner.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "engine/platform/Pinger.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Core/App/SaveLoad/LastSaveTimeProvider.h"
#include "game/Core/App/SaveLoad/LocalSaveProvider.h"
#include "game/Core/App/SaveLoad/SaveLoadInstaller.h"
#include "game/Core/Social/IConnectionSourceProvider.h"
#include "game/Core/Social/IIdProvider.h"
#include "game/UI/Framework/License/LicenseAgreementWindow.h"
#include "tests/game/Contexts/Support/FirstHubPopUps.h"
#include "tests/support/BuiltContentPack.h"

namespace root_test_support {

// The identifier must not be empty, because the encoding takes an index modulo its length. Calling
// this again with the same folder and type name replaces that record, while another identifier
// would leave earlier records encoded with the old one.
void PlantSave(const std::filesystem::path& dataFolder, std::string_view identifier,
               std::string_view typeName, std::string_view json) {
    engine::Directory::CreateDirectory(dataFolder / "SaveData");
    engine::File::WriteAllText(dataFolder / engine::Device::IdentifierFileName, identifier);
    engine::Preferences preferences(dataFolder / engine::Platform::PreferencesFileName);
    preferences.SetString(engine::Device::IdentifierCopyKey, std::string(identifier));
    preferences.SaveNow();
    // Each byte is XORed with the identifier's bytes, repeated as often as needed: with "abc",
    // byte 0 uses 'a' and byte 3 uses 'a' again. A leading '{' (0x7B) under 'a' (0x61) is stored
    // as 0x1A, and the same operation turns it back.
    std::vector<std::uint8_t> bytes(json.begin(), json.end());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= static_cast<std::uint8_t>(identifier[i % identifier.size()]);
    engine::File::WriteAllBytes(dataFolder / "SaveData" / (std::string(typeName) + ".binx"), bytes);
}

MetaRootContext::MetaRootContext(RootOptions options) {
    // Module creation is logged at debug level.
    engine::Log::SetDebugEnabled(true);
    // Subscribed before the engine is made, so messages from its start and from building the root
    // are kept too. The texts are copied since they arrive as views, and warnings go into neither
    // list.
    _logSubscription =
        engine::Log::Subscribe([this](std::string_view message, std::string_view, engine::LogType type) {
            if (type == engine::LogType::Log || type == engine::LogType::Debug) _info.emplace_back(message);
            if (type == engine::LogType::Error || type == engine::LogType::Exception)
                _errors.emplace_back(message);
        });
    engine::EngineOptions engineOptions;
    engineOptions.dataFolder = options.dataFolder;
    engineOptions.identifierCheck = game::SaveLoadInstaller::DeviceIdentifierCheck();
    // The root reads its resources map, tables and localisation from the build's content pack.
    engineOptions.contentFolder = testing_support::BuiltContentPack();
    _world = std::make_unique<testing_support::HeadlessWorld>(engineOptions);
    // A scene with nothing in it is made active first, so the root object can be created without
    // running the game's own start scene.
    _world->Engine().Scenes().RegisterSceneBuilder("Empty", [](engine::Scene&) {});
    _world->Engine().Scenes().LoadScene("Empty");
    // `AddComponent` passes no arguments to the root, so its options travel through statics. They
    // must be set before the component is added: the constructor of `TestAppRoot` reads the server
    // settings, and `Configure` calls `Extra`.
    TestAppRoot::UseServer = options.useServer;
    TestAppRoot::ServerUrl = options.serverAddress.empty() ? "127.0.0.1:9" : options.serverAddress;
    TestAppRoot::Extra = options.extra;
    if (options.fakeServer) {
        TestAppRoot::Extra = [this](engine::ContainerBuilder& builder) {
            builder
                .RegisterFactory(engine::Lifespan::Singleton,
                                 [this](engine::Container& c) {
                                     auto server = std::make_unique<FakeServerManager>(
                                         c.Resolve<game::ServerConfig>(), c.Resolve<game::IIdProvider>(),
                                         c.Resolve<game::IConnectionSourceProvider>(),
                                         c.Resolve<game::LocalSaveProvider>(),
                                         c.Resolve<game::LastSaveTimeProvider>(), c.Resolve<engine::Device>(),
                                         c.Resolve<engine::Application>(), c.Resolve<engine::Pinger>());
                                     // The container owns the server and this is only a borrowed
                                     // pointer, so `Server()` returns null until the factory has
                                     // run.
                                     _server = server.get();
                                     return server;
                                 })
                .As<game::ServerManager>();
        };
    }
    // The counter is static and outlives a context; zeroing it just before the root is built keeps
    // wrappers of an earlier context out of the count.
    game::IStateWrapper::CreatedWrappers = 0;
    engine::SceneObject& object = engine::SceneObject::Create("AppRoot");
    _root = &object.AddComponent<TestAppRoot>();
    // Cleared once the root has been added, because the function may hold `this` or references to
    // a test's locals, which a root made later must not call.
    TestAppRoot::Extra = nullptr;
}

MetaRootContext::~MetaRootContext() {
    // The world goes first, while the subscription and both lists are still alive, so messages
    // logged during shutdown have somewhere to go. Left to member destruction, the lists would be
    // destroyed before the world, as they are declared after it.
    _world.reset();
    engine::Log::Unsubscribe(_logSubscription);
    engine::Log::SetDebugEnabled(false);
}

std::vector<std::string> MetaRootContext::InfoLines() const {
    return _info;
}

int MetaRootContext::CountInfo(std::string_view message) const {
    int count = 0;
    // The whole message has to match: a line that merely contains the text is not counted.
    for (const std::string& line : _info) count += line == message ? 1 : 0;
    return count;
}

void MetaRootContext::OpenHub(bool startUpPopUps) {
    engine::SceneSystem& scenes = _world->Engine().Scenes();
    scenes.LoadScene("StartScene");
    _world->Frames(3);
    // The consent window is optional here: if none is found after the first frames, the wait for
    // the hub simply begins.
    if (auto* consent = scenes.FindFirstObjectOfType<game::LicenseAgreementWindow>()) consent->Play();
    if (!_world->FramesUntil([&] { return scenes.ActiveScene().Name() == "IdleMeta"; }, 15))
        throw std::runtime_error("the meta scene did not open");
    _world->Frames(3);
    if (!startUpPopUps) return;
    // `PlayScript` reports failure as text and an empty string means success, so a failure is
    // turned into an exception here.
    const std::string failure = PlayScript(kFirstHubPopUps, "first-hub-pop-ups");
    if (!failure.empty()) throw std::runtime_error("the hub's start-up pop-ups: " + failure);
}

std::string MetaRootContext::PlayScript(std::string_view lines, std::string_view name, int frames) {
    engine::Engine& engine = _world->Engine();
    // The runner is attached to this engine's loop and input, so it moves on as frames are run
    // below. `quitWhenDone` is off so the engine can still be used after the script ends.
    engine::InputScriptRunner runner(engine.Loop(), engine.Input(), engine.GetPlatform().GetScreen(),
                                     engine::InputScript::Parse(lines, std::string(name)),
                                     engine::InputScriptRunner::Options{.quitWhenDone = false});
    // Running one frame at a time stops the wait soon after the script finishes. With `frames` at
    // 0 nothing runs, and an unfinished script is reported as such.
    for (int frame = 0; frame < frames && !runner.Finished(); ++frame) _world->Frames(1);
    // Checked before the frame limit, so a script that failed reports its own reason rather than a
    // missing finish.
    if (runner.Failed()) return runner.Failure();
    if (!runner.Finished())
        return std::string(name) + " did not finish in " + std::to_string(frames) + " frames";
    return {};
}

}  // namespace root_test_support
