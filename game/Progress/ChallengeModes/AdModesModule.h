#pragma once

#include <cstdint>
#include <string_view>

#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Progress/ChallengeModes/AdModesModuleState.h"

namespace game {

// Counts the rewarded ads watched today under text keys (a challenge mode's name for its ad entries);
// the daily reset clears every counter. Main thread only.
class AdModesModule final : public MetaModuleBase<AdModesModuleState>, public IDailyResettable {
public:
    using Interfaces = engine::TypeList<IModule, IDailyResettable>;
    using Dependencies = engine::TypeList<LazyState<AdModesModuleState>&>;

    explicit AdModesModule(LazyState<AdModesModuleState>& state)
        : MetaModuleBase(state, "game::AdModesModule") {}

    // Adds the key with count 0 when it is missing.
    void CheckExists(std::string_view key);
    std::int32_t GetAdCounter(std::string_view key);
    void IncrementAdCounterValue(std::string_view key);
    void Reset() override;
};

}  // namespace game
