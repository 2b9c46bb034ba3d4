#pragma once

#include <cstdint>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "game/Data/GameResources/DefaultInventoryData.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/Parts/TiersVisualConfig.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"
#include "game/Progress/Tutorial/TutorialModule.h"
#include "tests/game/Progress/Support/EconomyScope.h"

namespace economy_test {

// A player who finished no tutorial.
class NoTutorial final : public game::TutorialModule {
public:
    std::int32_t GetStep(std::int32_t) override { return 0; }
};

// What the wallet, the level progress and the locks read besides the scope: a main campaign of
// `chapters` chapters of ten waves, the tiers, no tutorial and an empty starting inventory.
class EconomyWorld {
public:
    explicit EconomyWorld(EconomyScope& scope, int chapters = 1);
    EconomyWorld(const EconomyWorld&) = delete;
    EconomyWorld& operator=(const EconomyWorld&) = delete;

    // Registers them.
    void Register(engine::ContainerBuilder& builder);
    // The wallet with its unseen and refund parts, the level progress and the locks, and then `more`.
    static std::vector<EconomyScope::Install> WalletAndLocks(std::vector<EconomyScope::Install> more = {});

    game::DefaultInventoryData inventory;
    game::MainChaptersConfig main;
    game::LoadingConfig loading;
    game::TiersVisualConfig tiers;
    NoTutorial tutorial;
};

}  // namespace economy_test
