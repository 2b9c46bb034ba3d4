/*
 * Registers two saved records through the installer's helpers, one with a module and a provider of
 * its own and one with the default provider, and checks when they are created and that all ways to
 * reach a record lead to one object. The fixture builds the scope before each test, with the log
 * captured and the count of created wrappers reset. Tests then resolve step by step, and both the
 * log and the count show what each step created.
 */
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Contexts/Installers/MetaCoreInstaller.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "tests/game/Core/App/Meta/Support/MetaTestContext.h"
#include "tests/game/Core/App/Meta/Support/TestProviders.h"
#include "tests/game/Core/App/Meta/Support/TestRecords.h"

using namespace meta_test_support;

namespace meta_core_installer_tests {

// The smallest module the installer can register: it passes its lazy record to the base class, and
// Dependencies tells the container what to give the constructor.
class WalletModule : public game::MetaModuleBase<WalletState> {
public:
    using Interfaces = engine::TypeList<game::IModule>;
    using Dependencies = engine::TypeList<game::LazyState<WalletState>&>;
    explicit WalletModule(game::LazyState<WalletState>& state)
        : MetaModuleBase(state, engine::TypeNameOf<WalletModule>()) {}
};

}  // namespace meta_core_installer_tests

using namespace meta_core_installer_tests;

// Records registered by the installer's helpers in a scope of their own, over the test's save folder.
class MetaCoreInstallerTests : public ::testing::Test {
protected:
    MetaCoreInstallerTests() {
        // Module creation is logged at debug level.
        engine::Log::SetDebugEnabled(true);
        _logSubscription = engine::Log::Subscribe([this](std::string_view message, std::string_view,
                                                         engine::LogType) { log.emplace_back(message); });
        // The counter is static and keeps its value from earlier tests in the same process, so it
        // is reset before the scope is built.
        game::IStateWrapper::CreatedWrappers = 0;
        engine::ContainerBuilder builder;
        builder.RegisterInstance(meta.Migrator());
        builder.RegisterInstance(meta.Serializer()).As<game::StatesSerializer>();
        // The factory runs when the save provider is first resolved, so ResolveAll also finds the
        // names of the records registered further down.
        builder.RegisterFactory(engine::Lifespan::Singleton, [this](engine::Container& c) {
            return std::make_unique<game::LocalSaveProvider>(
                *_lastSave, MetaTestContext::DeviceKey, meta.SaveDir(), c.ResolveAll<game::StateTypeName>());
        });
        game::MetaCoreInstaller::RegisterWithStateProvider<WalletState, WalletModule, RenamedWalletProvider>(
            builder);
        game::MetaCoreInstaller::RegisterDefaultStateProvider<VisitsState>(builder);
        scope = builder.Build();
    }
    // Unsubscribes before the members go, because the callback writes to log. The debug setting is
    // global and is switched back for other tests.
    ~MetaCoreInstallerTests() override {
        engine::Log::Unsubscribe(_logSubscription);
        engine::Log::SetDebugEnabled(false);
    }

    // The order of the members matters: _lastSave is built from _preferences and meta, and scope
    // stands last so that it is destroyed first, while the objects its registrations refer to
    // still exist.
    MetaTestContext meta;
    FakePreferencesProvider _preferences;
    std::unique_ptr<game::LastSaveTimeProvider> _lastSave =
        std::make_unique<game::LastSaveTimeProvider>(_preferences, meta.Clock());
    std::vector<std::string> log;
    std::uint64_t _logSubscription = 0;
    std::unique_ptr<engine::Container> scope;
};

TEST_F(MetaCoreInstallerTests, BuildingTheScopeMakesNoProviderModuleOrRecord) {
    EXPECT_EQ(game::IStateWrapper::CreatedWrappers, 0);
    // Debug logging was on before Build, so an empty log means that no module was created.
    EXPECT_TRUE(log.empty());
}

TEST_F(MetaCoreInstallerTests, TheModuleAndTheProvidersShareOneRecord) {
    // Saved under the record's former name and before anything is resolved; the 40 coins must
    // reach the record under its present name.
    meta.WriteSaveText("Tests.Meta.OldWalletState", R"({"Coins":40})");
    auto& module = scope->Resolve<WalletModule>();
    EXPECT_EQ(log, (std::vector<std::string>{"Create module: meta_core_installer_tests::WalletModule"}));
    // Creating the module does not load its record. The wrapper appears with the first call of
    // State() below, and the count goes from 0 to 1.
    EXPECT_EQ(game::IStateWrapper::CreatedWrappers, 0);
    WalletState& record = module.State();
    EXPECT_EQ(record.Coins, 40);
    EXPECT_EQ(game::IStateWrapper::CreatedWrappers, 1);
    EXPECT_EQ(&scope->Resolve<WalletState>(), &record);
    EXPECT_EQ(&scope->Resolve<game::StateProvider<WalletState>>().State(), &record);
    // The provider registered under its own type and under the general StateProvider type must be
    // one object, or each would hold its own record.
    EXPECT_EQ(&scope->Resolve<RenamedWalletProvider>(), &scope->Resolve<game::StateProvider<WalletState>>());
    EXPECT_EQ(scope->ResolveAll<game::IModule>(), (std::vector<game::IModule*>{&module}));

    std::vector<game::IStateWrapper*> states = scope->ResolveAll<game::IStateWrapper>();
    // Wrappers come in the order of registration: the wallet first, then the visits.
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(&states[0]->State(), static_cast<game::IState*>(&record));
    EXPECT_EQ(states[1]->TypeName(), "Tests.Meta.VisitsState");
    EXPECT_EQ(&scope->Resolve<game::LazyState<VisitsState>>().Value(), &scope->Resolve<VisitsState>());
}

TEST_F(MetaCoreInstallerTests, TheSaveStoreAcceptsTheRegisteredNamesAndFormerNamesOnly) {
    auto& saves = scope->Resolve<game::LocalSaveProvider>();
    EXPECT_TRUE(saves.IsRegisteredName("Tests.Meta.WalletState"));
    EXPECT_TRUE(saves.IsRegisteredName("Tests.Meta.OldWalletState"));
    EXPECT_TRUE(saves.IsRegisteredName("Tests.Meta.VisitsState"));
    // This name was not registered in this scope, so the store refuses it.
    EXPECT_FALSE(saves.IsRegisteredName("Tests.Meta.ProgressState"));
}
