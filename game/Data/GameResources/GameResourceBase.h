#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/Sprite.h"
#include "game/Core/Definitions/DataAssetById.h"
#include "game/Core/Localization/Abstractions/ILocalizableItem.h"
#include "game/Utils/Tooltips/ITooltipDataList.h"
#include "game/Utils/Tooltips/TooltipData.h"

namespace game {

// The definition of a resource, a data asset whose Id (its asset's name) identifies it, such as
// "Coins_Res". Resource kinds derive from it and are told apart by class. Its localisation keys are
// made from its name; its tooltip is its display name.
class GameResourceBase : public DataAssetById, public ITooltipDataList, public ILocalizableItem {
public:
    GameResourceBase() = default;
    explicit GameResourceBase(std::string id) { SetAssetName(std::move(id)); }

    // The display name; the tooltip's title.
    std::string resourceName;

    virtual engine::SpritePtr Icon() const { return nullptr; }
    virtual engine::SpritePtr ContainerIcon() const { return Icon(); }

    const std::string& name() const override { return Id(); }
    TooltipDataItems DataList() const override {
        return {std::make_shared<TooltipTextData>(resourceName, std::string())};
    }

    template <class V>
    void Visit(V& v) {
        v("resourceName", resourceName);
    }
};

}  // namespace game
