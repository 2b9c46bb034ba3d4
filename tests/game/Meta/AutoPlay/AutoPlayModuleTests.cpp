/*
 * Checks how the auto play settings come into being, are changed and are acted on. A scope built
 * from the auto play installer and a subscriptions fake supplies the module, whose toggles write
 * to one saved AutoPlayState record. The service fixture adds a battle run on top and starts the
 * service from those same toggles. Toggles are therefore set before EnableAutoPlay, and the
 * outcome is read from the service, its activation token and the run's AutoPlayEnabled flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/di/TypeList.h"
#include "engine/messaging/MessageBroker.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Core/App/Advertisement/AdvertisementEvents.h"
#include "game/Core/App/Meta/Serialization/StatesSerializer.h"
#include "game/Meta/AutoPlay/AutoPlayInstaller.h"
#include "game/Meta/AutoPlay/AutoPlayModule.h"
#include "game/Meta/AutoPlay/AutoPlayService.h"
#include "game/Meta/AutoPlay/AutoPlayStateBuilder.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IAutoPlayProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/INoAdsProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ISubscriptionsState.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using namespace game;

struct AutoPlayModuleSubscriptions final : INoAdsProvider, IAutoPlayProvider {
    bool NoAds() const override { return noAds; }
    bool Active() const override { return speedy; }
    bool noAds = false;
    bool speedy = false;
};

// Subscriptions bought by the test: SubscriptionBought, then StateChanged, as the subscriptions module
// announces a purchase.
struct BoughtSubscriptions final : INoAdsProvider, IAutoPlayProvider, ISubscriptionsState {
    using Interfaces = engine::TypeList<INoAdsProvider, IAutoPlayProvider, ISubscriptionsState>;
    bool NoAds() const override { return noAds; }
    bool Active() const override { return speedy; }
    // The flag is set before either event goes out, so a handler that asks the providers back
    // already sees the purchase. A type other than NoAds counts as the speedy pass.
    void Buy(SubscriptionType type) {
        (type == SubscriptionType::NoAds ? noAds : speedy) = true;
        SubscriptionBought.Invoke(type);
        StateChanged.Invoke();
    }
    bool noAds = false;
    bool speedy = false;
};

// The provider's default record, which only a missing save file asks for.
class AutoPlayModuleDefaults final : public AutoPlayStateBuilder {
public:
    using AutoPlayStateBuilder::AutoPlayStateBuilder;
    using AutoPlayStateBuilder::MakeDefaultState;
};

struct AutoPlayModuleTests : ::testing::Test {
    testing_support::HeadlessWorld world;
    economy_test::EconomyScope scope{{std::string(AutoPlayState::TypeName)}};
    BoughtSubscriptions subscriptions;

    AutoPlayModuleTests() {
        // Extra has to be assigned before Build, where the container is put together. The
        // fixture's own object is registered, so a later Buy reaches the module resolved from this
        // scope.
        scope.Extra = [this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(subscriptions).AsInterfaces();
        };
        scope.Build({&AutoPlayInstaller::InstallAutoPlay});
    }
    AutoPlayModule& Module() { return scope.Resolve<AutoPlayModule>(); }
};

TEST_F(AutoPlayModuleTests, TheDefaultTogglesAreThoseTheSubscriptionsCover) {
    struct Row {
        bool speedy, noAds;
        AutoPlaySettings expected;
    };
    // The values follow the record's order: Stats, Skills, Ads, Revive, Quests, HardModeWave,
    // HardModeChallenge. The speedy pass alone leaves the third and fourth off, and no ads alone
    // turns nothing on, because by default those two need both subscriptions.
    const Row rows[] = {
        {false, false, {}},
        {false, true, {}},
        {true, false, {true, true, false, false, true, true, true}},
        {true, true, {true, true, true, true, true, true, true}},
    };
    for (const Row& row : rows) {
        // One object plays both provider roles, and the defaults are built directly from it
        // instead of from the scope's subscriptions, so no row carries over into the next.
        AutoPlayModuleSubscriptions owned;
        owned.speedy = row.speedy;
        owned.noAds = row.noAds;
        AutoPlayModuleDefaults defaults(scope.Resolve<StatesMigrator>(), scope.Resolve<StatesSerializer>(),
                                        scope.Resolve<LocalSaveProvider>(), owned, owned);
        EXPECT_EQ(defaults.MakeDefaultState()->Settings, row.expected)
            << "speedy " << row.speedy << ", no ads " << row.noAds;
    }
}

TEST_F(AutoPlayModuleTests, EveryToggleWritesThroughToTheSavedRecordUnderItsOwnName) {
    AutoPlayModule& module = Module();
    AutoPlayState& state = scope.Resolve<AutoPlayState>();
    // Clears the change mark first, so that the check below can only be met by the two toggles.
    state.AcceptChanges();
    module.QuickAdClaimEnabled.SetValue(true);
    module.HardModeChallengeChoiceEnabled.SetValue(true);
    EXPECT_TRUE(state.IsChanged());
    EXPECT_TRUE(module.GetCurrentSettings().Ads);
    EXPECT_TRUE(module.GetCurrentSettings().HardModeChallenge);
    EXPECT_FALSE(module.GetCurrentSettings().Stats);
    // The saved names differ from the module's: QuickAdClaimEnabled is stored as Ads and
    // HardModeChallengeChoiceEnabled as HardModeChallenge. Matching the whole object also pins the
    // field order and shows that the other five stayed false.
    const std::string json = scope.Resolve<StatesSerializer>().Serialize(state);
    EXPECT_NE(json.find("\"Settings\":{\"Stats\":false,\"Skills\":false,\"Ads\":true,\"Revive\":false,"
                        "\"Quests\":false,\"HardModeWave\":false,\"HardModeChallenge\":true}"),
              std::string::npos)
        << json;
    // An unchanged value is delivered too, so the record is marked again.
    state.AcceptChanges();
    module.QuickAdClaimEnabled.SetValue(true);
    EXPECT_TRUE(state.IsChanged());
    // Released subscriptions no longer write.
    module.Dispose();
    module.SkillUsageEnabled.SetValue(true);
    EXPECT_FALSE(module.GetCurrentSettings().Skills);
}

// Buying no ads turns on Ads and Revive even without the speedy pass, unlike the defaults, where
// no ads alone gives nothing. The pass then adds the other five and keeps those two, which makes
// seven.
TEST_F(AutoPlayModuleTests, ABoughtSubscriptionTurnsOnTheTogglesItCovers) {
    AutoPlayModule& module = Module();
    subscriptions.Buy(SubscriptionType::NoAds);
    AutoPlaySettings expected;
    expected.Ads = expected.Revive = true;
    EXPECT_EQ(module.GetCurrentSettings(), expected);
    subscriptions.Buy(SubscriptionType::SpeedyPass);
    EXPECT_EQ(module.GetCurrentSettings(), (AutoPlaySettings{true, true, true, true, true, true, true}));
}

// The service is declared last and so is destroyed first, while the run, the holder and the module
// it was given still exist.
struct AutoPlayServiceTests : AutoPlayModuleTests {
    engine::MessageBroker<EnemyKilledEvent> kills;
    engine::MessageBroker<AdWatchEvent> watched;
    engine::MessageBroker<AdFailEvent> failed;
    std::unique_ptr<BattleRunData> run;
    IdleLevelDataHolder holder;
    std::unique_ptr<AutoPlayService> service;

    AutoPlayServiceTests() {
        run = std::make_unique<BattleRunData>(kills, watched, failed, scope.Resolve<IDefinitionsProvider>(),
                                              world.Loop());
        holder.Mode = LevelMode::Main;
        service = std::make_unique<AutoPlayService>(Module(), *run, scope.Root(), nullptr, holder);
    }
};

TEST_F(AutoPlayServiceTests, UnchangedTogglesKeepTheActivationAndChangedOnesRestartIt) {
    // At least one toggle has to be on, or EnableAutoPlay would start nothing.
    Module().StatUpgradeEnabled.SetValue(true);
    service->EnableAutoPlay();
    ASSERT_TRUE(service->IsEnabled().Value());
    EXPECT_TRUE(run->AutoPlayEnabled);
    // The token stands for one activation: an equal token later means it went on, a cancelled one
    // means it was ended.
    const engine::CancellationToken first = service->ActivationToken();
    service->EnableAutoPlay();
    EXPECT_EQ(service->ActivationToken(), first);
    EXPECT_FALSE(first.IsCancellationRequested());
    Module().SkillUsageEnabled.SetValue(true);
    service->EnableAutoPlay();
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_TRUE(service->IsRunning());
    EXPECT_NE(service->ActivationToken(), first);
}

TEST_F(AutoPlayServiceTests, AllTogglesOffStopARunningAutoPlayAndLeaveAStoppedOneAsItWas) {
    // Not running: nothing happens, the run flag stays as it was.
    run->AutoPlayEnabled = true;
    service->EnableAutoPlay();
    EXPECT_FALSE(service->IsEnabled().Value());
    EXPECT_TRUE(run->AutoPlayEnabled);
    // Lowered by hand so that the second half begins with a run without auto play. The service
    // raises the flag on a start and lowers it when the last toggle goes off.
    run->AutoPlayEnabled = false;
    Module().QuestClaimEnabled.SetValue(true);
    service->EnableAutoPlay();
    const engine::CancellationToken token = service->ActivationToken();
    Module().QuestClaimEnabled.SetValue(false);
    service->EnableAutoPlay();
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_FALSE(service->IsEnabled().Value());
    EXPECT_FALSE(run->AutoPlayEnabled);
}

TEST_F(AutoPlayServiceTests, LeavingTheSceneEndsTheActivationButTheRunKeepsItsFlag) {
    Module().StatUpgradeEnabled.SetValue(true);
    service->EnableAutoPlay();
    // Copied out beforehand, because the token is still asked after the service that issued it is
    // gone.
    const engine::CancellationToken token = service->ActivationToken();
    // Destroying the service cancels the activation but, unlike switching the toggles off, leaves
    // the run's flag raised.
    service.reset();
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(run->AutoPlayEnabled);
}

}  // namespace
