/*
 * Runs the content's start scene in a headless root, mostly against a fake game server, until the
 * meta scene is active or a window holds the start back. A test first prepares server modes,
 * server saves, preferences and local files, then starts the scene and runs frames until the
 * expected state appears. The cases cover consent, bans, reconciling local and server saves,
 * failed downloads, refused uploads and the retry click. Two last tests call static text helpers
 * directly. SavesManager::disableSave is static and outlives a root, so tests that leave it set
 * put it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tools/FakeGameServer/FakeGameServer.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneSystem.h"
#include "game/Contexts/Starters/LoadSavedSceneStarter.h"
#include "game/Contexts/Starters/ServerSaveRetry.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Meta/Modules/LazyMeta.h"
#include "game/Core/App/Meta/Modules/MetaCore.h"
#include "game/Core/App/Preferences/IPreferencesProvider.h"
#include "game/Core/App/SaveLoad/LocalSaveProvider.h"
#include "game/Core/Social/IConnectionSourceProvider.h"
#include "game/Core/Social/IIdProvider.h"
#include "game/Core/VantorServerShared/Services/ServiceContracts.h"
#include "game/Services/Saves/SavesCounterState.h"
#include "game/Services/Saves/SavesManager.h"
#include "game/Services/Server/Data/ServerConfig.h"
#include "game/Services/Server/SaveCopyCodec.h"
#include "game/Services/Server/ServerManager.h"
#include "game/UI/Framework/License/LicenseAgreementWindow.h"
#include "game/UI/Server/BanWindow.h"
#include "game/UI/Server/ConnectingToServerWindow.h"
#include "game/UI/Server/SavesConflictWindow.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

using namespace root_test_support;

namespace start_scene_tests {

// An identity that is ready at once, so sign-in neither delays nor fails a start. The id decides
// which account the fake server looks up.
class TestIdProvider final : public game::IIdProvider {
public:
    engine::Task<bool> Initialize() override { co_return true; }
    engine::Task<bool> AuthenticateManually() override { co_return true; }
    bool Initialized() const override { return true; }
    IdAndNickName GetIdAndNickName() const override { return {id, std::string("Tester")}; }

    std::string id = "fresh-player";
};

// Names this device. The server keeps such a text with a save, and equal texts mean that the save
// came from the same device.
class TestConnectionSource final : public game::IConnectionSourceProvider {
public:
    const std::string& ConnectionSource() const override { return text; }
    std::string text = "Test box _ device-1";
};

// The server call the retry test makes fail, and the one it counts attempts by.
std::string TimePath() {
    return std::string(game::IAccountInfoService::GetUtcTime);
}

// The record name of the save counter, used both for the local file and inside the packed server
// copy, so the two can be compared.
constexpr const char* kCounter = "Meta.Saves.SavesCounterState";

// A root (server on or off) with the test's identity, and the start scene of the content loaded in it.
struct StartWorld {
    // The id is set before the root is built, and the server is started before it too, because the
    // options need its address. Without the server flag no server exists, so such tests must not
    // touch the server member.
    explicit StartWorld(bool useServer, std::string id = "fresh-player", bool consentGiven = true) {
        identity->id = std::move(id);
        RootOptions options;
        options.useServer = useServer;
        if (useServer) {
            server = std::make_unique<tools::FakeGameServer>(0);
            options.serverAddress = server->Address();
        }
        // Puts the test's identity and connection source into the root. Both objects belong to
        // this struct.
        options.extra = [this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(*identity).As<game::IIdProvider>();
            builder.RegisterInstance(*source).As<game::IConnectionSourceProvider>();
        };
        context = std::make_unique<MetaRootContext>(options);
        // Stores the consent beforehand, so the licence window does not hold up tests that are
        // about something else.
        if (consentGiven) Preferences().SetInt("PrivacyPolicyAccept", 1);
        // The flag is static and may still be set from an earlier world; a new world begins with
        // saving enabled.
        game::SavesManager::disableSave = false;
    }

    engine::Preferences& Preferences() { return context->Root().Resolve<engine::Preferences>(); }
    game::LocalSaveProvider& Saves() { return context->Root().Resolve<game::LocalSaveProvider>(); }
    // A record written as an earlier run of the device left it.
    void WriteLocal(std::string_view typeName, std::string_view json) {
        // A new root may not have its save folder yet, so it is made before the record is written.
        std::filesystem::create_directories(Saves().SaveDir());
        Saves().Save(typeName, json);
    }
    engine::SceneSystem& Scenes() { return context->World().Engine().Scenes(); }
    std::string ActiveScene() { return Scenes().ActiveScene().Name(); }

    // Everything the start reads, such as bans, saves and server modes, must be in place before
    // this call, because the two frames already run part of the start.
    void Start() {
        Scenes().LoadScene("StartScene");
        context->World().Frames(2);
    }
    template <class T>
    T* Find() {
        return Scenes().FindFirstObjectOfType<T>();
    }
    // Frames (with real pauses, for the server's answers) until `done`.
    bool Until(const std::function<bool()>& done) { return context->World().FramesUntil(done, 15); }
    bool ReachesMeta() {
        return Until([this] { return ActiveScene() == "IdleMeta"; });
    }
    // Searches error and info lines alike, so a caller need not know the level. The whole line
    // must be equal; a line that merely contains the text does not count.
    bool Logged(std::string_view line) const {
        const auto& errors = context->ErrorLines();
        const auto info = context->InfoLines();
        return std::find(errors.begin(), errors.end(), line) != errors.end() ||
               std::find(info.begin(), info.end(), line) != info.end();
    }

    // Members are destroyed in reverse order: the context goes first, while the server, the
    // connection source and the identity it was given still exist.
    std::unique_ptr<TestIdProvider> identity = std::make_unique<TestIdProvider>();
    std::unique_ptr<TestConnectionSource> source = std::make_unique<TestConnectionSource>();
    std::unique_ptr<tools::FakeGameServer> server;
    std::unique_ptr<MetaRootContext> context;
};

// Packs a server copy with the counter as its sole record: CounterSave(5) holds
// {"SavesIterator":5}.
std::vector<std::uint8_t> CounterSave(std::int64_t number) {
    return game::SaveCopyCodec::Pack(
        {{std::string(kCounter), "{\"SavesIterator\":" + std::to_string(number) + "}"}});
}

}  // namespace start_scene_tests

using namespace start_scene_tests;

// Two launches over one data folder. The root is rebuilt in each pass, so the second launch can
// know of the consent only through what the first one stored.
TEST(StartSceneTests, AFirstLaunchAsksForConsentOnceAndBothLaunchesReachTheMetaScene) {
    testing_support::TempFolder data;
    for (int launch = 0; launch < 2; ++launch) {
        RootOptions options;
        options.dataFolder = data.Path();
        // Built without StartWorld, which would store the consent before the scene starts.
        MetaRootContext context(options);
        engine::SceneSystem& scenes = context.World().Engine().Scenes();
        scenes.LoadScene("StartScene");
        context.World().Frames(3);
        game::LicenseAgreementWindow* consent = scenes.FindFirstObjectOfType<game::LicenseAgreementWindow>();
        if (launch == 0) {
            ASSERT_NE(consent, nullptr) << "the first launch shows the consent";
            // Thirty more frames show that the window really holds the start, and not merely that
            // the scene change was slow.
            context.World().Frames(30);
            EXPECT_NE(scenes.ActiveScene().Name(), "IdleMeta") << "nothing goes on before the player accepts";
            consent->Play();
        } else {
            EXPECT_EQ(consent, nullptr) << "consent given once is not asked again";
        }
        EXPECT_TRUE(
            context.World().FramesUntil([&] { return scenes.ActiveScene().Name() == "IdleMeta"; }, 10));
        EXPECT_TRUE(context.Root().Resolve<engine::Preferences>().HasKey("PrivacyPolicyAccept"));
    }
}

// Without a server the stored flag alone decides. The ban must keep the start scene active, delete
// the local saves and switch saving off, so that nothing writes them again.
TEST(StartSceneTests, AStoredBanShowsTheBanWindowOfflineAndClearsTheSaves) {
    StartWorld w(false);
    w.context->Root().Resolve<game::IPreferencesProvider>().Write("IsBannedKey", true);
    // Gives the start something to delete; without a local record the check that no save exists
    // would prove nothing.
    w.WriteLocal(kCounter, "{\"SavesIterator\":3}");
    w.Start();
    ASSERT_TRUE(w.Until([&] { return w.Find<game::BanWindow>() != nullptr; }));
    // Time in which a start that wrongly went on would leave the start scene.
    w.context->World().Frames(30);
    EXPECT_EQ(w.ActiveScene(), "StartScene");
    EXPECT_FALSE(w.Saves().SaveExist());
    EXPECT_TRUE(game::SavesManager::disableSave);
    game::SavesManager::disableSave = false;
}

// The server's answer overrides the stored flag in both directions: a ban sets it, and an account
// in good standing clears a flag left from before.
TEST(StartSceneTests, WithTheServerABannedAccountIsStoredAndAnUnbannedOneClearsTheFlag) {
    {
        StartWorld w(true, "player-banned-here");
        w.server->Ban("player-banned-here");
        w.WriteLocal(kCounter, "{\"SavesIterator\":3}");
        w.Start();
        ASSERT_TRUE(w.Until([&] { return w.Find<game::BanWindow>() != nullptr; }));
        // The default is false, so true can only come from a stored value. The second half reads
        // with true as the default for the same reason.
        EXPECT_TRUE(w.context->Root().Resolve<game::IPreferencesProvider>().Read("IsBannedKey", false));
        EXPECT_FALSE(w.Saves().SaveExist());
        game::SavesManager::disableSave = false;
    }
    {
        // A later launch whose account is no longer banned plays on.
        StartWorld w(true, "player-fine");
        // The stale flag of an earlier ban. By itself, offline, it would bring up the ban window.
        w.context->Root().Resolve<game::IPreferencesProvider>().Write("IsBannedKey", true);
        w.Start();
        ASSERT_TRUE(w.ReachesMeta());
        EXPECT_FALSE(w.context->Root().Resolve<game::IPreferencesProvider>().Read("IsBannedKey", true));
        EXPECT_EQ(w.Find<game::BanWindow>(), nullptr);
    }
}

// Walks the choices between the device's files and the server's copy. With both present, a
// different source or a lower local counter asks the player; equal counters from the same device
// go on silently, and so does a counter that cannot be read.
TEST(StartSceneTests, TheSavesAreReconciledWithTheServersCopy) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> serverNumber;  // none: a new player
        const char* serverSource;
        std::optional<std::string> localCounter;  // none: no local files; a text: the counter's file
        bool conflict;
        const char* shownSource;  // the server side's label in the conflict window
        bool downloaded;
    };
    // Two conflicts side by side: local 9 against server 10 from the same device asks, because the
    // device is behind. Local 10 against server 5 asks although the device is ahead, because the
    // copy came from another device. The label is that device's name in the second case and a
    // general text in the first.
    const Case cases[] = {
        {"new player, local files", std::nullopt, "", std::string("{\"SavesIterator\":4}"), false, "", false},
        {"server copy, no local files", 5, "Other box _ device-9", std::nullopt, false, "", true},
        {"equal counters, same device", 10, "Test box _ device-1", std::string("{\"SavesIterator\":10}"),
         false, "", false},
        {"local counter behind", 10, "Test box _ device-1", std::string("{\"SavesIterator\":9}"), true,
         "Use this save", false},
        {"another device", 5, "Other box _ device-9", std::string("{\"SavesIterator\":10}"), true,
         "Other box _ device-9", false},
        {"unreadable counter, same device", 10, "Test box _ device-1", std::string("not a counter"), false,
         "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pointer difference is the case's index, which gives the ids player-0, player-1 and
        // so on.
        StartWorld w(true, std::string("player-") + std::to_string(&c - cases));
        // Without a stored save the server knows no copy for this id, which is what makes it a new
        // player.
        if (c.serverNumber)
            w.server->SetSave(w.identity->id, CounterSave(*c.serverNumber), c.serverSource, *c.serverNumber);
        if (c.localCounter) {
            w.WriteLocal(kCounter, *c.localCounter);
        }
        w.Start();
        if (c.conflict) {
            ASSERT_TRUE(w.Until([&] {
                auto* window = w.Find<game::SavesConflictWindow>();
                return window != nullptr;
            }));
            EXPECT_TRUE(w.Logged("Saves conflict with server!"));
            game::SavesConflictWindow* window = w.Find<game::SavesConflictWindow>();
            // The label tells the player whose save is offered, so it is checked as well as the
            // window.
            EXPECT_EQ(window->_serverSourceText.Get()->GetText(), c.shownSource);
            EXPECT_EQ(w.ActiveScene(), "StartScene");
            // Keeping the device's copy closes the window and goes on.
            window->Load(false).Forget();
            EXPECT_TRUE(w.ReachesMeta());
            continue;
        }
        ASSERT_TRUE(w.ReachesMeta());
        EXPECT_EQ(w.Find<game::SavesConflictWindow>(), nullptr);
        EXPECT_FALSE(w.Logged("Saves conflict with server!"));
        if (c.downloaded) {
            // The device had no files, so a counter file here can only have come with the server's
            // copy.
            ASSERT_TRUE(w.Saves().SaveExist(kCounter));
        }
    }
}

// Each way the download of the server's save can fail on a device without saves: the game plays on,
// uploads nothing over the server's save number 2 however often it saves, and tries the download again;
// once the copy comes, the player chooses between it and the device's.
TEST(StartSceneTests, AFailedDownloadNeverLetsTheDeviceReplaceTheServersSave) {
    using Mode = tools::FakeGameServer::Mode;
    const std::string load(game::ISaveLoadService::LoadCompressed);
    const std::string upload(game::ISaveLoadService::SaveCompressed);
    // One way for the download to fail. The mode governs how the load call is answered; the
    // undecodable case answers normally but with bytes that are no packed save.
    struct Case {
        const char* name;
        Mode mode;
        bool undecodable;
        bool keepServers;  // the player's choice once the copy comes
    };
    const Case cases[] = {
        {"unavailable", Mode::Fail, false, false},
        {"past its deadline", Mode::Silent, false, true},
        {"an answer that does not decode", Mode::Answer, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWorld w(true, std::string("player-faulty-") + std::to_string(&c - cases));
        const std::string& id = w.identity->id;
        // In the silent case no answer comes, so the download ends by this limit; it is kept short
        // to fall well within the test's wait.
        w.context->Root().Resolve<game::ServerConfig>().LoadTimeOut = game::SerializedTime(1);
        // Short delays let the repeated download happen while the test is still waiting for the
        // conflict window.
        w.context->Root().Resolve<game::ServerSaveRetry>().SetDelays(0.2, 0.4);
        const std::vector<std::uint8_t> copy = CounterSave(2);
        // The bad bytes are stored under number 2 as well, so the server knows of a save even
        // where its content cannot be read.
        w.server->SetSave(id, c.undecodable ? std::vector<std::uint8_t>{0x92, 0xC1} : copy,
                          "Other box _ device-9", 2);
        // Just the load call is disturbed; the rest of the start gets normal answers and can reach
        // the meta scene.
        w.server->SetMode(load, c.mode);
        w.Start();
        ASSERT_TRUE(w.ReachesMeta());
        // The tutorial's switch aside: the device saves as a player past it does, each save uploading.
        game::SavesManager::disableSave = false;
        game::SavesManager& saves = w.context->Root().Resolve<game::SavesManager>();
        // Several saves, because an upload wrongly held back only once would slip through at the
        // second or third. The results are not checked; what counts is what reached the server.
        for (int i = 0; i < 3; ++i) {
            engine::Task<bool> saving = saves.Save(true, true);
            ASSERT_TRUE(w.Until([&] { return saving.IsCompleted(); }));
        }
        EXPECT_EQ(w.server->SaveNumberOf(id), 2);
        // Stricter than the number check: not even an upload that the server would have turned
        // down was sent.
        EXPECT_TRUE(w.server->CallsTo(upload).empty());

        w.server->SetMode(load, Mode::Answer);
        // The readable copy takes the place of the bad bytes under the same number, so the next
        // attempt can decode it.
        if (c.undecodable) w.server->SetSave(id, copy, "Other box _ device-9", 2);
        game::SavesConflictWindow* window = nullptr;
        ASSERT_TRUE(w.Until([&] {
            window = w.Find<game::SavesConflictWindow>();
            // Finding the window is not enough, since the player can choose only once it is
            // active.
            return window && window->GetObject().ActiveInHierarchy();
        }));
        EXPECT_GE(w.server->CallsTo(load).size(), 2u) << "the download was tried again";
        EXPECT_EQ(window->_serverSourceText.Get()->GetText(), "Other box _ device-9");
        if (c.keepServers) {
            // Taking the server's copy during play ends the run: its records are written locally,
            // saving stays off so that the game in memory cannot overwrite them, and the loop is
            // asked to quit.
            window->Load(true).Forget();
            ASSERT_TRUE(w.Until([&] { return w.context->World().Loop().QuitRequested(); }));
            // The run ends without writing over the copy; the next start reads it.
            EXPECT_EQ(w.context->World().Loop().ExitCode(), 0);
            EXPECT_TRUE(game::SavesManager::disableSave);
            EXPECT_EQ(w.Saves().Load(kCounter), "{\"SavesIterator\":2}");
            EXPECT_EQ(w.server->SaveNumberOf(id), 2);
            // Back on for the next case, as the flag outlives this world.
            game::SavesManager::disableSave = false;
        } else {
            // Choosing the device's copy lifts the hold on uploads, so the following save must
            // succeed and raise the server's number above 2.
            window->Load(false).Forget();
            engine::Task<bool> saving = saves.Save(true, true);
            ASSERT_TRUE(w.Until([&] { return saving.IsCompleted(); }));
            EXPECT_TRUE(saving.GetResult());
            // The device's saves go up once the player chose them.
            EXPECT_EQ(w.server->SaveNumberOf(id),
                      w.context->Root().Resolve<game::SavesCounterState>().SavesIterator);
            EXPECT_GT(w.server->SaveNumberOf(id), 2);
        }
    }
}

// The server's save is newer than the device's and the player did not choose: no upload replaces it.
TEST(StartSceneTests, AnUploadNeverReplacesAServerSaveWithAHigherNumber) {
    StartWorld w(true, "player-behind");
    // No pause is required between saves, so the refusal below cannot be put down to saving too
    // soon.
    w.context->Root().Resolve<game::ServerConfig>().DelayBetweenSaves = game::SerializedTime(0);
    // Server 10 against local 3 from the same device: the start stops at the conflict window, and
    // the test leaves that choice open.
    w.server->SetSave(w.identity->id, CounterSave(10), "Test box _ device-1", 10);
    w.WriteLocal(kCounter, "{\"SavesIterator\":3}");
    w.Start();
    ASSERT_TRUE(w.Until([&] { return w.Find<game::SavesConflictWindow>() != nullptr; }));
    game::ServerManager& server = w.context->Root().Resolve<game::ServerManager>();
    EXPECT_EQ(server.ServerSaveNumber(), 10);
    game::MetaCore& meta = w.context->Root().Resolve<game::LazyMeta>().Value();
    // Number 4 is what a device at 3 would save next. It is still below 10, so the save must give
    // false without calling the server.
    engine::Task<bool> behind = server.Save(meta.States(), 4);
    ASSERT_TRUE(w.Until([&] { return behind.IsCompleted(); }));
    EXPECT_FALSE(behind.GetResult());
    EXPECT_TRUE(w.server->CallsTo(std::string(game::ISaveLoadService::SaveCompressed)).empty());
    EXPECT_EQ(w.server->SaveNumberOf(w.identity->id), 10);
}

// A failed attempt waits for the player and does not repeat by itself; the click then runs the
// attempt again from its server calls on.
TEST(StartSceneTests, AFailedAttemptIsRetriedWholeAfterTheRetryClick) {
    StartWorld w(true, "player-retry");
    w.server->SetMode(TimePath(), tools::FakeGameServer::Mode::Fail);
    w.Start();
    game::ConnectingToServerWindow* window = nullptr;
    ASSERT_TRUE(w.Until([&] {
        window = w.Find<game::ConnectingToServerWindow>();
        // The window can exist before its retry part is shown, so the search goes on until that
        // part is active.
        return window && window->_retryState.Get() && window->_retryState.Get()->ActiveSelf();
    }));
    w.context->World().Frames(20);
    EXPECT_EQ(w.ActiveScene(), "StartScene") << "no retry without the click";
    // The server answers again before the click, so the one retry is enough to reach the meta
    // scene.
    w.server->SetMode(TimePath(), tools::FakeGameServer::Mode::Answer);
    window->Retry();
    EXPECT_TRUE(w.ReachesMeta());
    // A second time call proves that the attempt was repeated whole and not resumed after the
    // failed step.
    EXPECT_GE(w.server->CallsTo(TimePath()).size(), 2u);
}

// The limit and the cut differ: 15 characters stay whole, while 16 shrink to 14, so "sixteen
// chars!!!" loses its last two.
TEST(StartSceneTests, TheFailureMessageIsSentWholeUpTo15CharactersElseAsItsFirst14) {
    struct Case {
        const char* message;
        const char* sent;
    };
    // Fifteen accented letters take 30 bytes in UTF-8 yet stay whole. The last text begins with
    // one character of four bytes, which counts as one of the 14 that are kept.
    const Case cases[] = {
        {"fifteen chars!!", "fifteen chars!!"},
        {"sixteen chars!!!", "sixteen chars!"},
        {"", ""},
        // Characters, not bytes: a cut never splits one.
        {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9",
         "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"},
        {"Connexion \u00e9chou\u00e9e: d\u00e9lai", "Connexion \u00e9cho"},
        {"\u0421\u0435\u0440\u0432\u0435\u0440 \u043d\u0435 \u043e\u0442\u0432\u0435\u0447\u0430\u0435\u0442",
         "\u0421\u0435\u0440\u0432\u0435\u0440 \u043d\u0435 \u043e\u0442\u0432\u0435"},
        {"\xF0\x9F\x93\xA1 signal lost again", "\xF0\x9F\x93\xA1 signal lost "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::LoadSavedSceneStarter::ShortenedMessage(c.message), c.sent) << c.message;
}

// The log may tell players apart without showing the id: eight characters, the same for the same
// id, different for another, and not a piece of the id itself.
TEST(StartSceneTests, ThePlayerIdIsLoggedAsAStableShortHash) {
    const std::string id = "3f2a9c1e-77aa-4e0b-9d55-0c1b2a3d4e5f";
    const std::string shown = game::LoadSavedSceneStarter::IdForLog(id);
    EXPECT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown, game::LoadSavedSceneStarter::IdForLog(id));
    EXPECT_NE(shown, game::LoadSavedSceneStarter::IdForLog("another id"));
    EXPECT_EQ(id.find(shown), std::string::npos);
}
