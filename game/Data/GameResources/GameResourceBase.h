#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Localization/Abstractions/ILocalizableItem.h"
#include "game/Core/App/UI/Tooltips/ITooltipDataList.h"

namespace game {

// The definition of everything the player can own, earn, spend or be shown: currencies, tickets,
// experience, followers and unique items. A data asset whose id is its asset name, unless a built-in
// kind fixes it; kinds are told apart by class. Read-only once loaded.
class GameResourceBase : public DataAssetById, public ITooltipDataList, public ILocalizableItem {
public:
    // Display name; the tooltip's title.
    std::string resourceName;
    // The inline sprite tag that shows the icon inside a text (before an amount, one blank between).
    std::string ResourceSpriteTag;
    // Kept in the record; nothing reads it.
    bool disableGetNotification = false;
    // Kept in the record; nothing reads it.
    engine::Color notificationTextColor = engine::Color::White();
    // Background of the resource's reward cell, and its tint.
    engine::SpritePtr backgroundSprite;
    engine::Color backgroundColor = engine::Color::White();
    // The icon shown while the resource is unavailable.
    engine::SpritePtr inactiveSprite;

    virtual bool ShowInStorage() const { return true; }
    virtual engine::SpritePtr Icon() const = 0;
    virtual engine::SpritePtr ContainerIcon() const { return Icon(); }
    // One text block: the name, with an empty description.
    std::vector<std::shared_ptr<const TooltipData>> DataList() const override;

    // inactiveSprite, or (with the warning "Missing inactiveSprite for " and the id) the icon.
    engine::SpritePtr InactiveIcon() const;

    // The record name (its asset name; the id for a record made in code): the localisation keys are it
    // followed by "_title" and "_desc".
    const std::string& name() const override { return AssetName().empty() ? Id() : AssetName(); }

    template <class V>
    void Visit(V& v) {
        v("resourceName", resourceName);
        v("ResourceSpriteTag", ResourceSpriteTag);
        v("disableGetNotification", disableGetNotification);
        v("notificationTextColor", notificationTextColor);
        v("backgroundSprite", backgroundSprite);
        v("backgroundColor", backgroundColor);
        v("inactiveSprite", inactiveSprite);
    }

protected:
    // The fixed id of a built-in kind, as a string that lives for the process.
    template <const std::string_view& Name>
    static const std::string& FixedId() {
        static const std::string id(Name);
        return id;
    }
};

}  // namespace game
