#pragma once

#include <string>
#include <string_view>

#include "game/Core/Definitions/IDefinition.h"

namespace game {

// The avatars and frames: so far the ones a new player owns and has selected; the lists of every
// cosmetic and the duplicate compensation come with the customisation window.
class CustomizationConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Meta.Customization.CustomizationConfig";

    std::string DefaultAvatar;
    std::string DefaultFrame;

    template <class V>
    void Visit(V& v) {
        v("DefaultAvatar", DefaultAvatar);
        v("DefaultFrame", DefaultFrame);
    }
};

}  // namespace game
