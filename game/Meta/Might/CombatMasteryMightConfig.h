#pragma once

#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Meta/Might/IMightConfig.h"

namespace game {

// The weights of combat mastery's share of the might: per journey point, its growth with the journey,
// and the might of one chosen buff per wave block (by the block's position).
class CombatMasteryMightConfig final : public DataAssetById, public IMightConfig {
public:
    static constexpr std::string_view TypeName = "Meta.Might.CombatMasteryMightConfig";

    float MasteryPerJourneyPoint = 1500.0f;
    float MasteryGrowthSpeed = 1.25f;
    std::vector<float> MasteryPerNodeChapter;

    template <class V>
    void Visit(V& v) {
        v("MasteryPerJourneyPoint", MasteryPerJourneyPoint);
        v("MasteryGrowthSpeed", MasteryGrowthSpeed);
        v("MasteryPerNodeChapter", MasteryPerNodeChapter);
    }
};

}  // namespace game
