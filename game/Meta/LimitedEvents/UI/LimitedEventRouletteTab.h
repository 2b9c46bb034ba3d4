#pragma once

#include <cstdint>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/TabSimple.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/TabSystemBase.h"

namespace game {

class LimitedEventModule;
class UiWindowsManager;

// The pages of the event roulette's window.
enum class LimitedEventTabType : std::int32_t { Overview = 0, Shop = 1, BattlePass = 2, Leaderboard = 3 };
ENGINE_ENUM_NAMES(LimitedEventTabType, Overview, Shop, BattlePass, Leaderboard)

// A tab of the event roulette's window.
class LimitedEventRouletteTab : public TabSimple {
public:
    LimitedEventTabType Type = LimitedEventTabType::Overview;

    template <class V>
    void Visit(V& v) {
        TabSimple::Visit(v);
        v("Type", Type);
    }
};

// The event roulette's tabs: the leaderboard stays closed during the player's first event and while
// no leaderboard round is open, each with a pop-up saying so.
class LimitedEventTabSystem final : public TabSystemBase<LimitedEventRouletteTab> {
public:
    static constexpr const char* FirstLeaderboardLockedKey = "LimitedEvents_FirstLeaderboardsLocked";
    static constexpr const char* LeaderboardsAreClosedKey = "LimitedEvents_LeaderboardsAreClosed";

    LimitedEventTabSystem(std::vector<LimitedEventRouletteTab*> tabs, LimitedEventModule* module,
                          UiWindowsManager* windows)
        : TabSystemBase(std::move(tabs)), _module(module), _windows(windows) {}

protected:
    bool CanSelectTab(LimitedEventRouletteTab* tab) override;
    void OnFailedToSelectTab(LimitedEventRouletteTab* tab) override;

private:
    LimitedEventModule* _module;
    UiWindowsManager* _windows;
};

}  // namespace game
