#pragma once

#include <string_view>

#include "game/Data/GameResources/GameResourceBase.h"

namespace game {

// The resource of a pet-skin reward; the skin itself is named by the reward's id.
class PetSkinResource : public GameResourceBase {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Pets.PetSkinResource";

    engine::SpritePtr icon;

    engine::SpritePtr Icon() const override { return icon; }

    template <class V>
    void Visit(V& v) {
        GameResourceBase::Visit(v);
        v("icon", icon);
    }
};

}  // namespace game
