#pragma once

#include <string_view>

#include "game/Data/Customization/CosmeticsType.h"
#include "game/Data/GameResources/GameResourceBase.h"

namespace game {

// The resource of a cosmetic reward (an avatar or a frame); the cosmetic itself is named by the
// reward's id.
class CustomizationResourceData : public GameResourceBase {
public:
    static constexpr std::string_view TypeName = "Data.Customization.CustomizationResourceData";

    CosmeticsType Type = CosmeticsType::Avatar;
    engine::SpritePtr icon;

    engine::SpritePtr Icon() const override { return icon; }

    template <class V>
    void Visit(V& v) {
        GameResourceBase::Visit(v);
        v("Type", Type);
        v("Icon", icon);
    }
};

}  // namespace game
