#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"
#include "game/Data/GameResources/GameResourceBase.h"

namespace game {

// A stackable resource (a count): its icons and its tooltip's description.
class GameResource : public GameResourceBase {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.GameResource";
    using GameResourceBase::GameResourceBase;

    std::string tooltipDescription;
    engine::SpritePtr icon;
    engine::SpritePtr containerIcon;

    engine::SpritePtr Icon() const override { return icon; }
    engine::SpritePtr ContainerIcon() const override { return containerIcon ? containerIcon : icon; }
    TooltipDataItems DataList() const override {
        return {std::make_shared<TooltipTextData>(resourceName, tooltipDescription)};
    }

    template <class V>
    void Visit(V& v) {
        GameResourceBase::Visit(v);
        v("tooltipDescription", tooltipDescription);
        v("icon", icon);
        v("containerIcon", containerIcon);
    }
};

}  // namespace game
