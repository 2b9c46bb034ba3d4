#pragma once

#include <string>
#include <utility>

namespace game {

// What the run analytics ask of combat mastery: the (key, value) pair reported at a run's end.
class ICombatMasteryModule {
public:
    virtual ~ICombatMasteryModule() = default;
    virtual std::pair<std::string, std::string> GetAnalyticsMasteryString() const = 0;
};

}  // namespace game
