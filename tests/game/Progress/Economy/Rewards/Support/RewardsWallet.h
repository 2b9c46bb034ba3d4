#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Data/GameResources/DefaultInventoryData.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/Parts/TiersVisualConfig.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"
#include "game/Progress/Tutorial/TutorialModule.h"
#include "tests/game/Progress/Support/EconomyScope.h"

namespace game {
class GameResourcesModule;
}

namespace rewards_test_support {

// The economy's test scope with the wallet, the locks and the rewards applier installed, over the
// neighbours they ask for: a loading configuration whose campaign is `Main()`, the tier visuals, a
// tutorial at step 0 and the default inventory. Records go into `Scope()` and chapters into `Main()`
// before `Build()`.
class RewardsWallet {
public:
    RewardsWallet();
    // With the saved records of further modules the test installs.
    explicit RewardsWallet(const std::vector<std::string>& extraStateNames);

    economy_test::EconomyScope& Scope() { return _scope; }
    game::MainChaptersConfig& Main() { return _main; }
    // Builds the scope once, with the rows of `Installs` after the wallet's, and returns its wallet.
    game::GameResourcesModule& Build();
    std::vector<economy_test::EconomyScope::Install> Installs;

private:
    class FirstStepTutorial final : public game::TutorialModule {
    public:
        std::int32_t GetStep(std::int32_t) override { return 0; }
    };

    economy_test::EconomyScope _scope;
    game::DefaultInventoryData _inventory;
    game::MainChaptersConfig _main;
    game::LoadingConfig _loading;
    game::TiersVisualConfig _tiers;
    FirstStepTutorial _tutorial;
};

}  // namespace rewards_test_support
