/*
 * Fills the plain offer's window from its data and holds the close buttons back during the appear
 * animation. Setup stores the offer, refreshes the translated texts, then builds the item views
 * from what ContentItems returns. The stored offer is also what a later language change reads to
 * translate the title again.
 */
#include "game/UI/BundleOffers/DefaultBundleWindow.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Idle/Chests/IdleChestRewardsData.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/LootBox/FixedLootBoxConfig.h"
#include "game/Data/Rewards/RewardSource.h"
#include "game/Progress/Equipment/LootBox/LootBoxModule.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/TransformUtils.h"

namespace game {

void DefaultBundleWindow::Awake() {
    if (AnimateAppear* appear = _appearAnimation.Get())
        appear->SetActionInFinished([this] { SetCloseButtonsInteractable(true); });
}

void DefaultBundleWindow::OnEnable() {
    Base::OnEnable();
    // Disabled only when there is an animation, because its finish callback from Awake is what
    // enables the buttons again; without one they would stay disabled.
    if (_appearAnimation.Get()) SetCloseButtonsInteractable(false);
}

void DefaultBundleWindow::SetCloseButtonsInteractable(bool interactable) {
    for (const auto& close : _closeButtons)
        if (engine::Button* button = close.Get()) button->SetInteractable(interactable);
}

void DefaultBundleWindow::OnLanguageChanged(const LocalizationChanged& message) {
    Base::OnLanguageChanged(message);
    // A language change may arrive before Setup has stored an offer; the title is then left alone.
    if (engine::Text* title = _title.Get(); title && _data && LocalizationManager)
        title->SetText(LocalizationManager->Localize(_data->TitleLocalizationKey()));
}

std::vector<ResourceData> DefaultBundleWindow::ContentItems(const BundleOfferBase& offer) {
    std::vector<ResourceData> items;
    const GameResourceBase* single = offer.reward.resource.TryGet();
    if (const auto* chest = dynamic_cast<const ChestResourceData*>(single)) {
        // Only a chest whose contents are fixed has a preview; a random one shows none.
        const auto* fixed = dynamic_cast<const FixedLootBoxConfig*>(chest->ContentsConfig.TryGet());
        IdleChestRewardsData rolled;
        // A chest that is not fixed, a missing service or a failed pull all leave the list empty,
        // and the window then shows no items.
        if (fixed && _lootBoxModule && _definitionsProvider &&
            _lootBoxModule->TryPull(*fixed, engine::EnumName(RewardSource::BundleOffers), rolled, true))
            items = rolled.ToResourceData(*_definitionsProvider);
        return items;
    }
    // An offer without rewards likewise gives an empty list.
    if (std::optional<std::vector<ResourceRewardData>> rewards = offer.GetRewards())
        for (const ResourceRewardData& entry : *rewards) items.push_back(entry.ToResourceData());
    return items;
}

void DefaultBundleWindow::Setup(const ByRealShopData& shopData) {
    // This override does not call the base Setup, so it repeats the check on the data's kind. The
    // pointer is stored before OnLanguageChanged runs below, which needs it for the title.
    _data = dynamic_cast<const BundleOfferBase*>(&shopData);
    if (!_data)
        throw engine::ArgumentException("Data passed (" + shopData.Id() + ") is not a BundleOfferBase");
    OnLanguageChanged(LocalizationChanged{});
    // An offer without a time limit hides the timer's object; the base still looks for a time to
    // write each frame.
    if (engine::Text* timer = _timerText.Get()) timer->GetObject().SetActive(_data->HasTime());
    if (engine::Text* price = _price.Get()) price->SetText(CurrentPrice());
    if (engine::Text* oldPrice = _oldPrice.Get()) oldPrice->SetText(OldPrice());
    if (engine::Text* profit = _profit.Get()) {
        // Only offers that implement IWithOldPrice have a profit to show; for others the label is
        // hidden, and shown again if a later offer has one.
        const auto* withOld = dynamic_cast<const IWithOldPrice*>(_data);
        profit->GetObject().SetActive(withOld != nullptr);
        if (withOld) profit->SetText(FormatExtensions::Prettify(withOld->Profit()) + "%");
    }

    std::int32_t index = 0;
    if (engine::Transform* container = _rewardsContainer.Get()) {
        for (const ResourceData& item : ContentItems(*_data)) {
            // An item counts as a part when its inventory data holds an IPartInventoryData. Parts
            // use their own prefab if one is set and otherwise fall back to the resource prefab.
            const bool part = item.inventoryData &&
                              std::dynamic_pointer_cast<IPartInventoryData>(item.inventoryData->ItemData);
            BundleItemView* prefab = part && _partPrefab.Get() ? _partPrefab.Get() : _resourcePrefab.Get();
            // With no usable prefab the filling stops, and index stays at the number of views set
            // up so far.
            if (!prefab) break;
            TransformUtils::GetOrCreateViewInChildren(*container, *prefab, _views, index, _resolver)
                .SetUp(item);
        }
    }
    // Views beyond index are leftovers of an earlier setup and are hidden. With no container index
    // is 0, which hides them all.
    for (std::size_t i = 0; i < _views.size(); ++i)
        if (BundleItemView* view = _views[i].Get())
            view->GetObject().SetActive(static_cast<std::int32_t>(i) < index);

    // Without a visual of its own the offer leaves the images' current sprites untouched.
    if (_data->Visual.HasOfferVisual()) {
        if (engine::Image* header = _headerImage.Get()) header->SetSprite(_data->Visual.HeaderSprite);
        if (engine::Image* rewardImage = _rewardImage.Get())
            rewardImage->SetSprite(_data->Visual.RewardSprite);
        if (engine::Image* chestImage = _chestImage.Get()) chestImage->SetSprite(_data->Visual.ChestSprite);
    }
}

}  // namespace game
