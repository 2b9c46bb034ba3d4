/*
 * Checks the life of the application root and its saved records: what is created at the start,
 * what waits for sign-in, when a save happens and what a later run reads back. With the server
 * off, building the root runs the whole start; with it on, the records must wait until the
 * after-sign-in services are started. The tests follow this through the static count of created
 * wrappers, the info log and the save folder. A pause of the application is what triggers a save,
 * and a shared data folder lets one test act as two runs of one installation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Device.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/SceneSystem.h"
#include "engine/tween/TweenSystem.h"
#include "game/Core/App/Meta/Modules/MetaCore.h"
#include "game/Core/App/ResettableModule/ResettableModule.h"
#include "game/Core/App/SaveLoad/LocalSaveProvider.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"
#include "game/Core/App/Time/Ticker.h"
#include "game/Meta/ServerLeaderboards/LeaderboardOverviewState.h"
#include "game/Services/Notifications/PauseListener.h"
#include "game/Services/Saves/SavesCounterState.h"
#include "game/Services/Saves/SavesManager.h"
#include "game/UI/AfterBattleRoulette/LoseScreenRouletteState.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/support/TempFolder.h"

using namespace root_test_support;

namespace app_root_tests {

// Keeps the order in which MetaCore holds its states, so the result can be compared with an
// ordered list.
std::vector<std::string> TypeNamesOf(const game::MetaCore& metaCore) {
    std::vector<std::string> names;
    for (game::IStateWrapper* state : metaCore.States()) names.push_back(state->TypeName());
    return names;
}

}  // namespace app_root_tests

using namespace app_root_tests;

TEST(AppRootTests, WithTheServerOffTheAfterSignInServicesStartAsSoonAsTheRootIsBuilt) {
    MetaRootContext context;
    engine::Container& root = context.Root();
    EXPECT_EQ(game::AppRoot::Current(), &context.RootScope());
    // MetaCore was built by the start, and with it every provider in the order of the meta list.
    const std::vector<std::string> records = {
        "Meta.Saves.SavesCounterState",
        "Meta.LevelPassStatistic.LevelPassStatisticState",
        "Meta.GameResources.GameResourcesState",
        "Core.Analytics.Modules.AnalyticsUniqueEventsState",
        "Meta.GameResources.UnSeenGameResourcesState",
        "Meta.Parts.RarityCraftState",
        "Meta.EquipmentSystem.EquipmentModuleState",
        "Meta.RateUs.RateUsState",
        "Meta.Shop.ShopModuleState",
        "Meta.ResettableModule.ResettableModuleState",
        "Meta.MainQuest.MainQuestState",
        "Meta.DailyWeeklyQuests.DailyQuestModuleState",
        "Meta.DailyWeeklyQuests.WeeklyQuestModuleState",
        "Meta.Tutorial.TutorialState",
        "Meta.BattlePass.FollowersLeaderboardBattlePassState",
        "Meta.IdleMetaChests.IdleMetaChestsState",
        "Meta.LootBox.LootBoxModuleState",
        "Meta.IdleLoginReward.LoginRewardModuleState",
        "Meta.ChallengeModes.ChallengeStatisticState",
        "Meta.ChallengeModes.AdModesModuleState",
        "Meta.IdleOfflineReward.OfflineRewardModuleState",
        "Meta.Statistic.StatisticState",
        "QuickAds.QuickAdsState",
        "Meta.IdleMetaChests.ChestSpeedUpState",
        "Meta.ServerLeaderboards.LeaderboardOverviewState",
        "Meta.Leaderboards.GlobalFollowersServerLeaderboardState",
        "Meta.Leaderboards.ByTierFollowersServerLeaderboardState",
        "Meta.Leaderboards.GlobalMightServerLeaderboardState",
        "Meta.Leaderboards.ByTierMightServerLeaderboardState",
        "Meta.PlayerInfo.PlayerInfoState",
        "Meta.AdBuffs.AdBuffState",
        "TreeProgression.Core.TreeProgressionState",
        "IdleMonetization.BundleOffers.BundleOffersState",
        "IdleMonetization.Subscriptions.IdleSubscriptionsModuleState",
        "Data.Poi.PoiShowModuleState",
        "Core.Advertisement.AdvertisementModuleState",
        "Meta.LimitedEvents.LimitedEventState",
        "Meta.Collectables.CollectablesState",
        "Meta.SevenDaysEventQuest.SevenDaysEventQuestModuleState",
        "Meta.SevenDaysEventQuest.LimitedSevenDaysEventQuestModuleState",
        "Meta.ChallengeModes.WorldBoss.WorldBossState",
        "Meta.BattlePass.MainChampionshipPassModuleState",
        "Meta.BattlePass.HardChampionshipPassModuleState",
        "LinearOffers.LinearOffersState",
        "Meta.MiniEvents.MiniEventsModuleState",
        "Meta.AdRoulette.AdRouletteState",
        "IdleMonetization.ChestDropModifier.ChestDropModifierModuleState",
        "Meta.Customization.CustomizationState",
        "Meta.Artifacts.Core.ArtifactsModuleState",
        "Meta.GoldenUpgrade.Core.GoldenUpgradeState",
        "AutoPlay.AutoPlayState",
        "IdleMonetization.TimedRealPurchases.TimedRealPurchasesState",
        "Meta.LockedPartsModule.LockedPartsState",
        "RetroactiveDistribution.RetroactiveDistributionState",
        "Meta.StreamHighlights.StreamHighlightsModuleState",
        "Meta.GameResources.GameResourceRefundState",
        "IdleMonetization.BundleOffers.BankruptBundleOfferModuleState",
        "Meta.CombatMastership.Core.CombatMasteryModuleState",
        "Meta.CustomMetaPopUps.CustomMetaPopUpsState",
        "Meta.ModePopUp.ModePopUpState",
        "Pets.PetSkinsModuleState",
        "IdleMonetization.AdSpeedUp.AdSpeedUpState",
        "IdleMonetization.AfterBattleRoulette.LoseScreenRouletteState",
        "Meta.Mail.MailGrantsState"};
    // The list holds 64 names. The count shows that no further wrapper was made, and the next
    // check compares names and order. Adding or moving a record also affects the count of 64 and
    // the index 24 used in later tests.
    EXPECT_EQ(game::IStateWrapper::CreatedWrappers, static_cast<int>(records.size()));
    EXPECT_EQ(TypeNamesOf(root.Resolve<game::MetaCore>()), records);
    // The folder appears with the start itself, before anything was saved; a root waiting for
    // sign-in has none.
    EXPECT_TRUE(engine::Directory::Exists(context.DataFolder() / "SaveData"));
    EXPECT_EQ(context.CountInfo("Create module: game::ResettableModule"), 1);
    // The ticker took the ticked modules when it started; the reset module is the first.
    const auto& wrappers = root.Resolve<game::Ticker>().Wrappers();
    // Stops the test before the first element of an empty list would be read.
    ASSERT_FALSE(wrappers.empty());
    // The cast gives the address of the module's ticker interface, which is the kind of pointer
    // the list holds.
    EXPECT_EQ(wrappers[0], static_cast<game::ITickableWrapper*>(&root.Resolve<game::ResettableModule>()));
}

TEST(AppRootTests, TheRootHandsOutTheEnginesServicesWithoutOwningThem) {
    MetaRootContext context;
    engine::Container& root = context.Root();
    engine::Engine& engine = context.World().Engine();
    // These checks compare addresses: the container must hand out the engine's own objects, not
    // copies or second instances.
    EXPECT_EQ(&root.Resolve<engine::Platform>(), &engine.GetPlatform());
    EXPECT_EQ(&root.Resolve<engine::Application>(), &engine.GetPlatform().GetApplication());
    EXPECT_EQ(&root.Resolve<engine::Device>(), &engine.GetPlatform().GetDevice());
    EXPECT_EQ(&root.Resolve<engine::Preferences>(), &engine.GetPlatform().GetPreferences());
    EXPECT_EQ(&root.Resolve<engine::SceneSystem>(), &engine.Scenes());
    EXPECT_EQ(&root.Resolve<engine::AssetRegistry>(), &engine.Assets());
    EXPECT_EQ(&root.Resolve<engine::AudioSystem>(), &engine.Audio());
    EXPECT_EQ(&root.Resolve<engine::InputSystem>(), &engine.Input());
    EXPECT_EQ(&root.Resolve<engine::TweenSystem>(), &engine.Tweens());
    // The pause listener follows the application's notifications.
    auto& pause = root.Resolve<game::PauseListener>();
    engine.GetPlatform().GetApplication().RaisePause(true);
    // The listener is asked after a frame has run, so a notice that is handled with the frame has
    // had its turn.
    context.World().Frames(1);
    EXPECT_TRUE(pause.IsApplicationOutOfFocus());
}

TEST(AppRootTests, WithTheServerOnBuildingTheRootMakesNoRecordUntilTheStartAfterSignIn) {
    MetaRootContext context({.useServer = true});
    // A few frames give services that start or tick with the loop the chance to create a record
    // too early.
    context.World().Frames(3);
    EXPECT_EQ(game::IStateWrapper::CreatedWrappers, 0);
    // The same check throws once a record exists before sign-in, so here it confirms the clean
    // case.
    EXPECT_NO_THROW(game::IStateWrapper::ThrowIfCreatedBeforeAuth());
    EXPECT_EQ(context.CountInfo("Create module: game::ResettableModule"), 0);
    EXPECT_TRUE(context.Root().Resolve<game::Ticker>().Wrappers().empty());

    // Does by hand what follows a sign-in. Nothing else in this test starts these services.
    for (game::IAfterAuthStartable* startable : context.Root().ResolveAll<game::IAfterAuthStartable>()) {
        startable->Start();
    }
    // The same 64 records that the start without a server makes, so both ways lead to the same
    // set.
    EXPECT_EQ(game::IStateWrapper::CreatedWrappers, 64);
    EXPECT_EQ(context.CountInfo("Create module: game::ResettableModule"), 1);
    EXPECT_EQ(context.CountInfo("Create module: game::StreamHighlightsModule"), 1);
}

TEST(AppRootTests, ARecordNeverSavedIsItsDefaultAndTheSameObjectTheSavesWrite) {
    MetaRootContext context;
    engine::Container& root = context.Root();
    auto& overview = root.Resolve<game::LeaderboardOverviewState>();
    EXPECT_FALSE(overview.WasOverviewOpened);
    auto& roulette = root.Resolve<game::LoseScreenRouletteState>();
    // The index starts at -1, which tells a fresh record apart from one where the first set, index
    // 0, was chosen.
    EXPECT_EQ(roulette.SelectedSetIndex, -1);
    auto& metaCore = root.Resolve<game::MetaCore>();
    // Index 24, counted from zero, is the place of LeaderboardOverviewState in the ordered list of
    // the first test. The saves must hold the object that services change; with a copy there,
    // changes would not reach the disk.
    EXPECT_EQ(&metaCore.States()[24]->State(), static_cast<game::IState*>(&overview));
    EXPECT_EQ(&metaCore.SavesCounterState(), &root.Resolve<game::SavesCounterState>());
    EXPECT_EQ(&root.Resolve<game::ResettableModule>().State(), &root.Resolve<game::ResettableModuleState>());
}

TEST(AppRootTests, APauseAfterTheStartSavesLocallyAndAResumeSavesNothing) {
    MetaRootContext context;
    // The context's world is the running engine, so the current platform is the one its root
    // listens to.
    engine::Application& application = engine::Platform::Current().GetApplication();
    application.RaisePause(true);
    context.World().Frames(1);
    EXPECT_EQ(context.CountInfo("Save on Pause"), 1);
    // The counter goes up by one with a save, so 1 means that a single save was made.
    EXPECT_EQ(context.Root().Resolve<game::SavesCounterState>().SavesIterator, 1);
    auto& saves = context.Root().Resolve<game::LocalSaveProvider>();
    EXPECT_TRUE(saves.SaveExist(game::SavesCounterState::TypeName));
    EXPECT_TRUE(saves.SaveExist(game::ResettableModuleState::TypeName));
    application.RaisePause(false);
    context.World().Frames(1);
    // The counts are unchanged from the pause: coming back to the game writes nothing.
    EXPECT_EQ(context.CountInfo("Save on Pause"), 1);
    EXPECT_EQ(context.Root().Resolve<game::SavesCounterState>().SavesIterator, 1);
}

TEST(AppRootTests, APauseBeforeSignInSavesNothing) {
    MetaRootContext context({.useServer = true});
    engine::Platform::Current().GetApplication().RaisePause(true);
    context.World().Frames(1);
    EXPECT_EQ(context.CountInfo("Save on Pause"), 0);
    EXPECT_EQ(game::IStateWrapper::CreatedWrappers, 0);
    // Not even the folder is made, so a pause at this stage leaves no empty save for the next
    // start to find.
    EXPECT_FALSE(engine::Directory::Exists(context.DataFolder() / "SaveData"));
}

// A run that changes and saves its records, then a second run of the same installation.
TEST(AppRootTests, ASecondRunRestoresTheRecordsTheFirstSaved) {
    // Declared outside the inner block so that the folder outlives the first run and is still
    // there for the second.
    testing_support::TempFolder data;
    {
        // The block ends the first run completely before the second opens the same folder, as when
        // the game is closed and started again.
        MetaRootContext first({.dataFolder = data.Path()});
        first.Root().Resolve<game::LeaderboardOverviewState>().WasOverviewOpened = true;
        first.Root().Resolve<game::LoseScreenRouletteState>().SelectedSetRewards = {2, 5};
        // Changing a record does not write it; the pause does.
        engine::Platform::Current().GetApplication().RaisePause(true);
        first.World().Frames(1);
    }
    MetaRootContext second({.dataFolder = data.Path()});
    engine::Container& root = second.Root();
    EXPECT_TRUE(root.Resolve<game::LeaderboardOverviewState>().WasOverviewOpened);
    EXPECT_EQ(root.Resolve<game::LoseScreenRouletteState>().SelectedSetRewards,
              (std::set<std::int32_t>{2, 5}));
    // One save was made by the first run and none yet by the second, so the counter reads back as
    // 1.
    EXPECT_EQ(root.Resolve<game::SavesCounterState>().SavesIterator, 1);
    // A record just read from disk equals its saved form and must not count as changed.
    EXPECT_FALSE(root.Resolve<game::ResettableModuleState>().IsChanged());
}

// The identifier file or its copy in the preferences changed by one digit: the records are kept by the
// one they read with, whichever it is; with neither, they start again and the log says so once.
TEST(AppRootTests, ADeviceIdentifierWhoseCopiesDisagreeKeepsTheOneTheSavesReadWith) {
    const std::string right = "0f8a2c4e-1b2d-4c3e-8f9a-0123456789ab";
    // Its first digit changed: every record's first character decodes wrong with it.
    const std::string changed = "1f8a2c4e-1b2d-4c3e-8f9a-0123456789ab";
    const std::string other = "21111111-2222-4333-8444-555555555555";
    struct Case {
        const char* name;
        std::string file;
        std::string copy;
        std::int64_t saves;  // the counter the root reads
        std::string kept;
    };
    // The saves are written under the first identifier. In the first two cases one of the two
    // places still holds it, so the counter reads 7 and that identifier is kept. In the third
    // neither place has it, so the counter starts at 0 and the identifier in the file stays.
    const Case cases[] = {
        {"the file changed", changed, right, 7, right},
        {"the copy changed", right, changed, 7, right},
        {"neither reads them", changed, other, 0, changed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder data;
        // Two records are planted, so the test can tell that both are kept or lost together and
        // that the log reports once for the pair.
        PlantSave(data.Path(), right, game::SavesCounterState::TypeName, R"({"SavesIterator":7})");
        PlantSave(data.Path(), right, game::LeaderboardOverviewState::TypeName,
                  R"({"WasOverviewOpened":true})");
        engine::File::WriteAllText(data.Path() / engine::Device::IdentifierFileName, c.file);
        {
            // The preferences are saved and closed in their own block before the root opens the
            // same file.
            engine::Preferences preferences(data.Path() / engine::Platform::PreferencesFileName);
            preferences.SetString(engine::Device::IdentifierCopyKey, c.copy);
            preferences.SaveNow();
        }
        MetaRootContext context({.dataFolder = data.Path()});
        engine::Container& root = context.Root();
        EXPECT_EQ(root.Resolve<engine::Device>().UniqueIdentifier(), c.kept);
        EXPECT_EQ(root.Resolve<game::SavesCounterState>().SavesIterator, c.saves);
        EXPECT_EQ(root.Resolve<game::LeaderboardOverviewState>().WasOverviewOpened, c.saves != 0);
        // The file must end up with the identifier that was kept. In the first case this means it
        // was rewritten, since it began with the changed one.
        EXPECT_EQ(engine::File::ReadAllText(data.Path() / engine::Device::IdentifierFileName), c.kept);
        const auto& errors = context.ErrorLines();
        const auto neither = std::count_if(errors.begin(), errors.end(), [](const std::string& line) {
            return line.find("reads under either") != std::string::npos;
        });
        // One line when nothing could be read, although two records were affected, and none when
        // either place had the right identifier.
        EXPECT_EQ(neither, c.saves == 0 ? 1 : 0);
        // Error lines may say that the copies disagree, but must not print these identifiers.
        for (const std::string& line : errors) {
            EXPECT_EQ(line.find(right), std::string::npos) << line;
            EXPECT_EQ(line.find(changed), std::string::npos) << line;
        }
    }
}

TEST(AppRootTests, AServiceThatReachesARecordBeforeSignInIsCaughtByTheStartCheck) {
    MetaRootContext context({.useServer = true});
    // Resolving the record is enough to create its wrapper, even though nothing is done with it.
    context.Root().Resolve<game::LeaderboardOverviewState>();
    try {
        game::IStateWrapper::ThrowIfCreatedBeforeAuth();
        ADD_FAILURE() << "no error";
    } catch (const engine::InvalidOperationException& error) {
        // The whole text is compared because it tells the developer what to change: start after
        // sign-in, or tick through the wrapper.
        EXPECT_STREQ(error.what(),
                     "State created before auth, dont use IStartable -> IAfterAuthStartable, ITickable over "
                     "tickableWrapper");
    }
}
