#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"
#include "game/Data/UiWindowShowType.h"

namespace game {

// The kinds of the hub's start-up pop-ups. The order configuration stores kinds by number, so every kind
// keeps its number; 14 is unused.
enum class WindowType : std::int32_t {
    LoginRewardsWindow = 0,
    BundleOffersWindow = 1,
    OfflineRewards = 2,
    LeaderBoardRewardsWindow = 3,
    NewTierWindow = 4,
    PushNotificationsRequestAccessWindow = 5,
    RateUs = 6,
    LimitedEvent = 7,
    SevenDaysEventQuest = 8,
    WorldBossLeaderboard = 9,
    MiniEventRewardsWindow = 10,
    SpeedyPassBuyPopUp = 11,
    BoostChestsPartsDrop = 12,
    NewTierMiniEvent = 13,
    MightLeaderboard = 15,
    CombatMasteryBattlePassRewardsWindow = 16,
    EventRemindPopUpWindow = 17,
    SevenDaysEventQuestForLimitedEvent = 18,
    HardModeAvailablePopUp = 19,
    PetSkinSummonEventFinished = 20,
    AdRouletteWindow = 21,
};
ENGINE_ENUM_NAMES(WindowType, LoginRewardsWindow, BundleOffersWindow, OfflineRewards,
                  LeaderBoardRewardsWindow, NewTierWindow, PushNotificationsRequestAccessWindow, RateUs,
                  LimitedEvent, SevenDaysEventQuest, WorldBossLeaderboard, MiniEventRewardsWindow,
                  SpeedyPassBuyPopUp, BoostChestsPartsDrop, NewTierMiniEvent, MightLeaderboard,
                  CombatMasteryBattlePassRewardsWindow, EventRemindPopUpWindow,
                  SevenDaysEventQuestForLimitedEvent, HardModeAvailablePopUp, PetSkinSummonEventFinished,
                  AdRouletteWindow)

class WindowTypeExtensions {
public:
    // Anywhere for the bundle offers, rate-us and the speedy-pass offer; MainPage for every other value,
    // numbers outside the enumeration included.
    static UiWindowShowType GetShowType(WindowType type) {
        switch (type) {
            case WindowType::BundleOffersWindow:
            case WindowType::RateUs:
            case WindowType::SpeedyPassBuyPopUp:
                return UiWindowShowType::Anywhere;
            default:
                return UiWindowShowType::MainPage;
        }
    }

    // A number the enumeration names.
    static bool IsDefined(WindowType type) {
        const auto number = static_cast<std::int32_t>(type);
        return number >= 0 && number <= 21 && number != 14;
    }
};

}  // namespace game
