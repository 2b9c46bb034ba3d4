#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/messaging/IPublisher.h"
#include "game/Data/Units/EnemyTag.h"
#include "game/Meta/MainQuest/MainQuestConfig.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/game/Progress/Support/EconomyWorld.h"

namespace game {
class CoinsResource;
class Enemy;
class MainQuestModule;
class MainQuestState;
}  // namespace game

namespace main_quest_test {

// One quest of the chain: a kill task of `count` kills rewarding `coins` coins.
struct MainQuestRow {
    std::string id;
    std::int32_t count = 1;
    std::int32_t coins = 10;
    bool notAccumulated = false;
    std::vector<game::EnemyTag> tags;
    bool byRevive = false;
};

// A root scope with the wallet, the rewards, the task trackers and the main quest chain of `rows`.
// The module is made on the first Module() call, so a test may seed the saved record before.
class MainQuestScope {
public:
    explicit MainQuestScope(const std::vector<MainQuestRow>& rows);

    game::MainQuestModule& Module();
    game::MainQuestState& State();
    // Publishes one kill.
    void Kill(game::Enemy* enemy = nullptr, bool byRevive = false);
    std::int64_t Coins();
    const game::MainQuestData& Quest(std::size_t index) const { return config.Quests().at(index); }

    economy_test::EconomyScope scope;
    economy_test::EconomyWorld world{scope};
    game::MainQuestConfig config;
    const game::CoinsResource* coins = nullptr;
};

}  // namespace main_quest_test
