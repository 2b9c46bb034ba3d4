/*
 * Assembles a dependency scope for reward tests, with resources, locks, rewards and level pass
 * statistics installed together. The constructor prepares a callback that registers the wallet's
 * own member objects with the container. Build then passes the install list to the scope and
 * returns the resource module resolved from it, so Installs has to be filled before that call.
 */
#include "tests/game/Progress/Economy/Rewards/Support/RewardsWallet.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Progress/Economy/Locks/LocksInstaller.h"
#include "game/Progress/Economy/Rewards/RewardsInstaller.h"
#include "game/Progress/GameResources/GameResourcesInstaller.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/LevelPassStatistic/ChapterPassModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticInstaller.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace rewards_test_support {

using namespace game;

RewardsWallet::RewardsWallet() : RewardsWallet(std::vector<std::string>{}) {}

RewardsWallet::RewardsWallet(const std::vector<std::string>& extraStateNames) : _scope(extraStateNames) {
    // This pointer and the captured this below both refer to this very object, so the wallet must
    // stay at its address and outlive their use.
    _loading.MainChapters = &_main;
    _scope.Extra = [this](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(_loading);
        builder.RegisterInstance(_tiers);
        builder.RegisterInstance(_tutorial).As<TutorialModule>();
        builder.RegisterInstance(_inventory);
    };
}

GameResourcesModule& RewardsWallet::Build() {
    std::vector<economy_test::EconomyScope::Install> installs = {
        &LevelPassStatisticInstaller::InstallLevelPassStatistic,
        [](const FeatureRows& rows) {
            // The lambda adapts an install that takes one row to the list's signature, which
            // receives the whole FeatureRows.
            LevelPassStatisticInstaller::InstallLevelPassStatistic(rows.At<ChapterPassModule>());
        },
        &GameResourcesInstaller::InstallGameResources,
        &LocksInstaller::InstallLocks,
        &RewardsInstaller::InstallRewards,
        [](const FeatureRows& rows) {
            GameResourcesInstaller::InstallGameResources(rows.At<GameResourcesInstaller::UnSeen>());
            GameResourcesInstaller::InstallGameResources(rows.At<GameResourcesInstaller::Refund>());
        }};
    // Caller-supplied installs go after the fixed ones, keeping their own order; an empty Installs
    // adds nothing.
    installs.insert(installs.end(), Installs.begin(), Installs.end());
    _scope.Build(std::move(installs));
    return _scope.Resolve<GameResourcesModule>();
}

}  // namespace rewards_test_support
