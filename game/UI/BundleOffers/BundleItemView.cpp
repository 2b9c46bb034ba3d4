/*
 * Fills one item's widgets from its resource data, skipping those that are absent.
 */
#include "game/UI/BundleOffers/BundleItemView.h"

#include <string>

#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void BundleItemView::SetUp(const ResourceData& item) {
    // An override replaces the resource's icon, but only when a resource is set.
    if (engine::Image* icon = _icon.Get(); icon && item.resource)
        icon->SetSprite(item.iconOverride ? item.iconOverride : item.resource->Icon());
    // The empty text also clears a count left by an earlier item.
    if (engine::Text* count = _count.Get())
        count->SetText(item.inventoryData ? std::string()
                                          : "x" + FormatExtensions::PrettifyWithSpace(item.count));
}

}  // namespace game
