#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/UI/Framework/Inventory/ResourceView.h"

namespace game {

class BaseShopData;
class ILocalizationManager;

// One of the mini event window's offer tracks as the window sets it up: the offer's title and the rewards
// of the items still ahead, the next one first, one cell each (cells beyond the template's are not shown).
class MiniEventOfferTrackView : public engine::Component, public engine::Injectable<MiniEventOfferTrackView> {
public:
    static constexpr std::string_view TypeName = "MiniEventOfferTrackView";

    engine::Ref<engine::Text> _title;
    std::vector<engine::Ref<ResourceView>> _cells;
    engine::Ref<engine::Text> _emptyText;

    void Inject(ILocalizationManager* localization = nullptr) { _localization = localization; }
    // `items` are the offer's items from the first one not taken yet.
    void Setup(const std::string& offerId, const std::vector<const BaseShopData*>& items);
    const std::string& OfferId() const { return _offerId; }

    template <class V>
    void Visit(V& v) {
        v("_title", _title);
        v("_cells", _cells);
        v("_emptyText", _emptyText);
    }

private:
    ILocalizationManager* _localization = nullptr;
    std::string _offerId;
};

}  // namespace game
