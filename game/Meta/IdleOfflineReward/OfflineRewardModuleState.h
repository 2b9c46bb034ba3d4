#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Meta/States/IState.h"

namespace game {

// The radar's ad step since the last claim: no ad (MultiplyX2), one (MultiplyX3), two (AwaitClaim).
// Disabled is only a button state.
enum class OfflineRewardAdType : std::int32_t {
    Disabled = 0,
    MultiplyX2 = 2,
    MultiplyX3 = 3,
    AwaitClaim = 4
};
ENGINE_ENUM_NAMES(OfflineRewardAdType, Disabled, MultiplyX2, MultiplyX3, AwaitClaim)

// The offline radar as saved, written with every save: the start of the current accrual (the minimum date:
// never started), the accrued time frozen by the first ad (zero: not frozen), whether accrual was ever
// started, the level computed last, the ad step and, per resource id, the units the ads added since the last
// claim.
class OfflineRewardModuleState final : public IState {
public:
    static constexpr std::string_view TypeName = "Meta.IdleOfflineReward.OfflineRewardModuleState";

    engine::DateTime SavedTime = engine::DateTime::MinValue;
    engine::TimeSpan PausedPassedTime;
    bool TimeSavedFirstTime = false;
    std::int32_t PreviousLevel = 1;
    OfflineRewardAdType LastAdType = OfflineRewardAdType::MultiplyX2;
    std::map<std::string, std::int32_t, std::less<>> OfflineRewardCellState;

    template <class V>
    void Visit(V& v) {
        v("SavedTime", SavedTime);
        v("PausedPassedTime", PausedPassedTime);
        v("TimeSavedFirstTime", TimeSavedFirstTime);
        v("PreviousLevel", PreviousLevel);
        v("LastAdType", LastAdType);
        v("OfflineRewardCellState", OfflineRewardCellState);
    }
};

}  // namespace game
