#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Progress/IdleMonetization/BundleOffers/BundleOffersModule.h"
#include "game/UI/BundleOffers/BundleItemView.h"
#include "game/UI/BundleOffers/BundleOfferWindowBase.h"
#include "game/UI/Framework/Animation/AnimateAppear.h"

namespace game {

class DefaultBundleWindow;
class IDefinitionsProvider;
class LootBoxModule;

struct DefaultBundleParameters : public BundleOfferParameters<BundleOfferBase> {
    using BundleOfferParameters::BundleOfferParameters;
};

// The window of a plain offer (and of one with videos): its title, price, old price and profit, its time
// left, and its contents: the rewards, or for a chest with fixed contents what the chest holds. The close
// buttons work once the pop-in has finished.
class DefaultBundleWindow : public BundleOfferWindowBase<BundleOffersModule, BundleOfferBase,
                                                         DefaultBundleWindow, DefaultBundleParameters> {
public:
    static constexpr std::string_view TypeName = "DefaultBundleWindow";
    using Base = BundleOfferWindowBase<BundleOffersModule, BundleOfferBase, DefaultBundleWindow,
                                       DefaultBundleParameters>;

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _price;
    engine::Ref<engine::Text> _profit;
    engine::Ref<engine::Text> _oldPrice;
    engine::Ref<engine::Transform> _rewardsContainer;
    engine::Ref<BundleItemView> _resourcePrefab;
    engine::Ref<BundleItemView> _partPrefab;
    engine::Ref<AnimateAppear> _appearAnimation;
    engine::Ref<engine::Image> _headerImage;
    engine::Ref<engine::Image> _rewardImage;
    engine::Ref<engine::Image> _chestImage;

    void Inject(engine::Container* resolver = nullptr, LootBoxModule* lootBoxes = nullptr,
                IDefinitionsProvider* definitions = nullptr) {
        _resolver = resolver;
        _lootBoxModule = lootBoxes;
        _definitionsProvider = definitions;
    }
    void InjectFrom(engine::Container& resolver) override {
        Base::InjectFrom(resolver);
        engine::detail::InjectMethod(*this, resolver);
    }

    void Awake() override;
    void OnEnable() override;
    void OnLanguageChanged(const LocalizationChanged& message) override;

    // The items shown as the offer's contents.
    const std::vector<engine::Ref<BundleItemView>>& Views() const { return _views; }

    template <class V>
    void Visit(V& v) {
        Base::Visit(v);
        v("_title", _title);
        v("_price", _price);
        v("_profit", _profit);
        v("_oldPrice", _oldPrice);
        v("_rewardsContainer", _rewardsContainer);
        v("_resourcePrefab", _resourcePrefab);
        v("_partPrefab", _partPrefab);
        v("_appearAnimation", _appearAnimation);
        v("_headerImage", _headerImage);
        v("_rewardImage", _rewardImage);
        v("_chestImage", _chestImage);
    }

protected:
    void Setup(const ByRealShopData& shopData) override;

private:
    void SetCloseButtonsInteractable(bool interactable);
    // The items of the offer's contents: a fixed chest's roll, else the rewards themselves.
    std::vector<ResourceData> ContentItems(const BundleOfferBase& offer);

    engine::Container* _resolver = nullptr;
    LootBoxModule* _lootBoxModule = nullptr;
    IDefinitionsProvider* _definitionsProvider = nullptr;
    std::vector<engine::Ref<BundleItemView>> _views;
    const BundleOfferBase* _data = nullptr;
};

}  // namespace game
