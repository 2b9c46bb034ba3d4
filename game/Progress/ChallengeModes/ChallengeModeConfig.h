#pragma once

#include <string_view>

#include "engine/di/TypeList.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Progress/ChallengeModes/ChallengeModeConfigBase.h"

namespace game {

// The record of a challenge mode that needs nothing beyond the common fields (boss rush, gold rush, lab
// mode, pet showcase), one data asset each.
class ChallengeModeConfig final : public ChallengeModeConfigBase, public DataAssetById {
public:
    static constexpr std::string_view TypeName = "Meta.ChallengeModes.Data.ChallengeModeConfig";
    using Interfaces = engine::TypeList<IBaseChallengeConfig>;

    template <class V>
    void Visit(V& v) {
        ChallengeModeConfigBase::Visit(v);
    }
};

}  // namespace game
