#pragma once

#include <string>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Utils/OptionalValue/Optional.h"

namespace game {

// The avatars and frames: the ones a new player owns and has selected, and what a cosmetic reward the
// player owns already pays instead. The lists of every cosmetic come with the customisation window.
class CustomizationConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Meta.Customization.CustomizationConfig";

    std::string DefaultAvatar;
    std::string DefaultFrame;
    // Off: a duplicate cosmetic pays nothing.
    Optional<RewardWrapper> DupeCompensation;

    template <class V>
    void Visit(V& v) {
        v("DefaultAvatar", DefaultAvatar);
        v("DefaultFrame", DefaultFrame);
        v("DupeCompensation", DupeCompensation);
    }
};

}  // namespace game
