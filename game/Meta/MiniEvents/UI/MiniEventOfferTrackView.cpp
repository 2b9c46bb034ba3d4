/*
 * Fills a fixed set of cells with the rewards of the given items in order, skipping items without
 * a reward resource and hiding the cells left over.
 */
#include "game/Meta/MiniEvents/UI/MiniEventOfferTrackView.h"

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Shop/BaseShopData.h"

namespace game {

void MiniEventOfferTrackView::Setup(const std::string& offerId,
                                    const std::vector<const BaseShopData*>& items) {
    _offerId = offerId;
    if (engine::Text* title = _title.Get())
        title->SetText(_localization ? _localization->Localize(offerId) : offerId);
    // Counts used cells, not items: with three cells and five items, the second of them without a
    // resource, items 1, 3 and 4 are shown and the loop stops.
    std::size_t shown = 0;
    for (const BaseShopData* item : items) {
        if (shown >= _cells.size()) break;
        if (!item || !item->reward.resource.Get()) continue;
        if (ResourceView* cell = _cells[shown].Get()) {
            cell->GetObject().SetActive(true);
            cell->Setup(item->reward.ToResourceData(), false, EquipType::None);
        }
        ++shown;
    }
    for (std::size_t i = shown; i < _cells.size(); ++i) {
        if (ResourceView* cell = _cells[i].Get()) cell->GetObject().SetActive(false);
    }
    if (engine::Text* empty = _emptyText.Get()) empty->GetObject().SetActive(shown == 0);
}

}  // namespace game
