/*
 * Keeps the ad counters in the saved state, creating each at 0 on first use.
 */
#include "game/Progress/ChallengeModes/AdModesModule.h"

#include <string>

namespace game {

void AdModesModule::CheckExists(std::string_view key) {
    auto& counts = State().AdCount;
    if (!counts.contains(std::string(key))) counts.emplace(std::string(key), 0);
}

std::int32_t AdModesModule::GetAdCounter(std::string_view key) {
    // Without this, at() would throw for a key not used since the last reset.
    CheckExists(key);
    return State().AdCount.at(std::string(key));
}

void AdModesModule::IncrementAdCounterValue(std::string_view key) {
    CheckExists(key);
    ++State().AdCount.at(std::string(key));
}

void AdModesModule::Reset() {
    State().AdCount.clear();
}

}  // namespace game
