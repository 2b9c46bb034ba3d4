#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Inventory/CollectablesInventoryItem.h"

namespace game {

class CollectablesModule;
class ILocalizationManager;

// What the collection tab's cell and its info window share: the set's name, its event's name, the
// collected count of the set's pieces and the set's picture, which each view chooses.
class CollectablesBaseView : public engine::Component {
public:
    engine::Ref<engine::Text> _setNameText;
    engine::Ref<engine::Text> _eventNameText;
    engine::Ref<engine::Text> _partsText;
    engine::Ref<engine::Image> _setImage;

    virtual void SetUp(const CollectablesInventoryItem& item);
    virtual void SetCollectableView() = 0;

    const CollectableSetConfig* Data() const { return _data; }
    // The pieces of the shown set collected so far.
    int CollectedCount() const;

    template <class V>
    void Visit(V& v) {
        v("_setNameText", _setNameText);
        v("_eventNameText", _eventNameText);
        v("_partsText", _partsText);
        v("_setImage", _setImage);
    }

protected:
    void InjectBase(ILocalizationManager* localization, CollectablesModule* collectables) {
        _localization = localization;
        _collectables = collectables;
    }

    ILocalizationManager* _localization = nullptr;
    CollectablesModule* _collectables = nullptr;
    const CollectableSetConfig* _data = nullptr;
};

}  // namespace game
