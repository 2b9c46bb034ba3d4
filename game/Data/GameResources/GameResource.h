#pragma once

#include <string_view>

#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/Grade.h"

namespace game {

// A stackable resource: the wallet keeps a count of it.
class GameResource : public GameResourceBase {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.GameResource";

    game::Grade grade = game::Grade::Common;
    std::string tooltipDescription;
    engine::SpritePtr icon;
    // ContainerIcon when set, else icon.
    engine::SpritePtr containerIcon;
    // Kept in the record; nothing of the economy reads it.
    bool showInInventory = true;

    game::Grade Grade() const { return grade; }
    engine::SpritePtr Icon() const override { return icon; }
    engine::SpritePtr ContainerIcon() const override { return containerIcon ? containerIcon : icon; }
    // One text block: the name and the tooltip description.
    std::vector<std::shared_ptr<const TooltipData>> DataList() const override;

    template <class V>
    void Visit(V& v) {
        GameResourceBase::Visit(v);
        v("grade", grade);
        v("tooltipDescription", tooltipDescription);
        v("icon", icon);
        v("containerIcon", containerIcon);
        v("showInInventory", showInInventory);
    }
};

}  // namespace game
