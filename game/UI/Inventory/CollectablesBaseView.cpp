/*
 * Fills the texts that the collectable views share and leaves the picture to the derived class.
 * SetUp stores the set first, because the count, the name and the closing call to
 * SetCollectableView read it.
 */
#include "game/UI/Inventory/CollectablesBaseView.h"

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Data/Idle/Collectables/CollectableSetConfig.h"
#include "game/Progress/Equipment/Collectables/CollectablesModule.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

int CollectablesBaseView::CollectedCount() const {
    // The set's level serves as its count of collected pieces; without a set or a module the count
    // is 0.
    return _data && _collectables ? _collectables->CollectablesSetLvl(_data->Id()) : 0;
}

void CollectablesBaseView::SetUp(const CollectablesInventoryItem& item) {
    _data = item.CollectableSetConfig;
    if (engine::Text* eventName = _eventNameText.Get()) eventName->SetText(item.EventName);
    if (engine::Text* parts = _partsText.Get(); parts && _localization) {
        const std::string format = _localization->Localize("Collectables_Parts");
        // A set of 5 pieces with 3 collected gives the values 3 and 5; no set gives 0 and 0.
        const FormatArg values[] = {FormatArg(CollectedCount()), FormatArg(_data ? _data->MaxLvl() : 0)};
        parts->SetText(LocalizationExtensions::FormatLocalized("Collectables_Parts", format, values));
    }
    if (engine::Text* name = _setNameText.Get(); name && _data && _localization)
        name->SetText(_data->GetName(*_localization));
    SetCollectableView();
}

}  // namespace game
