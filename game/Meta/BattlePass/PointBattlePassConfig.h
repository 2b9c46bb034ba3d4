#pragma once

#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Meta/BattlePass/BattlePassConfig.h"
#include "game/Meta/BattlePass/BattlePassStep.h"

namespace game {

// The levels of a point pass (its id is the asset's name).
class PointBattlePassConfig : public DataAssetById, public BattlePassConfig {
public:
    static constexpr std::string_view TypeName = "Meta.BattlePass.PointBattlePassConfig";

    std::vector<PointBattlePassStep> steps;

    const std::vector<const IBattlePassStep*>& Steps() const override;
    // Throws InvalidOperationException naming the asset and the field when the levels do not rise from
    // one step to the next (a level given twice, or out of order).
    void Validate() const;

    template <class V>
    void Visit(V& v) {
        v("steps", steps);
    }

private:
    mutable std::vector<const IBattlePassStep*> _steps;
};

}  // namespace game
