#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace units_test {

// The skill ids a definition's text names as quoted strings ("Skill_Heal"), in text order.
std::vector<std::string> SkillIdsNamedIn(std::string_view text);

// Reads every booster definition under Configs/Boosters, the skills they name and `extraFiles` (paths
// under content/) into the context's definitions, and links them.
void LoadShippedBoosters(UnitsTestContext& context, const std::vector<std::string>& extraFiles = {});

// A headless battle scene built from the shipped content: the physics layers of "Settings/Physics"
// and every booster definition under Configs/Boosters, with the units' services of UnitsTestContext
// and its seeded generator. Run() plays one scripted battle and returns what happened, one line per
// event, so two runs can be compared.
class BattleSandbox {
public:
    BattleSandbox();

    UnitsTestContext& Context() { return _context; }
    // The shipped definition of that id; throws KeyNotFoundException when the content has none.
    const game::BoosterEffectData& Booster(std::string_view id);

    // A player character and three enemies (a regular, a swarm member and a neutral) take effects
    // that stack, restart and expire, trade hits through armour, received-damage modifiers and
    // shields until one dies, and heal, regenerate and revive.
    std::vector<std::string> Run();

private:
    void Note(std::string line) { _log.push_back(std::move(line)); }

    std::string _physicsSettings;
    UnitsTestContext _context;
    std::vector<std::string> _log;
};

}  // namespace units_test
