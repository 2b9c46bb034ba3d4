#pragma once

#include <string>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// The animator controllers of the player's avatar: one for the meta scene, one for battles.
class PlayerCharacterConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.Skins.PlayerCharacterConfig";

    std::string MetaAnimator;
    std::string CoreAnimator;

    template <class V>
    void Visit(V& v) {
        v("MetaAnimator", MetaAnimator);
        v("CoreAnimator", CoreAnimator);
    }
};

}  // namespace game
