#pragma once

#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// The factor by which a run turns viewers gained into followers, drawn once per run between the two.
class FollowersMultiplierConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.Idle.FollowersMultiplierConfig";

    float ViewersToFollowersMinMultiplier = 0;
    float ViewersToFollowersMaxMultiplier = 0;

    template <class V>
    void Visit(V& v) {
        v("ViewersToFollowersMinMultiplier", ViewersToFollowersMinMultiplier);
        v("ViewersToFollowersMaxMultiplier", ViewersToFollowersMaxMultiplier);
    }
};

}  // namespace game
