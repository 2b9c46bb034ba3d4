#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Core/App/Localization/Abstractions/ILocalizableItem.h"
#include "game/Data/Locks/Lock.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Data/SerializedTime.h"
#include "game/Data/Shop/ByRealShopData.h"
#include "game/Data/UiWindowShowType.h"

namespace game {

// An offer that shares an exclusive group with others; empty means no group.
class IOfferGroup {
public:
    virtual ~IOfferGroup() = default;
    virtual const std::string& OfferGroup() const = 0;
};

// An offer with show and remove conditions, which a listener can watch.
class IBundleOffer {
public:
    virtual ~IBundleOffer() = default;
    virtual const std::vector<std::shared_ptr<Lock>>& ShowConditions() const = 0;
    virtual const std::vector<std::shared_ptr<Lock>>& RemoveConditions() const = 0;
};

// An offer whose purchase the bundle offers module leaves to its own module (the chain links).
class IVariableBundle : public virtual IBundleOffer {};

// One link of a chain of offers.
class IChainBundleOffer : public IVariableBundle {
public:
    // 1-based.
    virtual std::int32_t IndexInChain() const = 0;
};

// The sprites of an offer: its button icon and the window's header, reward and chest pictures.
struct BundleVisual {
    engine::SpritePtr Icon;
    engine::SpritePtr HeaderSprite;
    engine::SpritePtr RewardSprite;
    engine::SpritePtr ChestSprite;

    // The header, reward and chest sprites are all set; the icon does not count.
    bool HasOfferVisual() const { return HeaderSprite && RewardSprite && ChestSprite; }

    template <class V>
    void Visit(V& v) {
        v("Icon", Icon);
        v("HeaderSprite", HeaderSprite);
        v("RewardSprite", RewardSprite);
        v("ChestSprite", ChestSprite);
    }
};

// A real-money offer that the hub shows as a pop-up and as a button of its bundle area: when it may show,
// when it stops, how long a started offer runs, its exclusive group and its visuals. Its id is its asset
// name, from which its title and description keys are made.
class BundleOfferBase : public ByRealShopData,
                        public ILocalizableItem,
                        public IOfferGroup,
                        public virtual IBundleOffer {
public:
    static constexpr std::int32_t SecondsIn12Hours = 43200;

    std::vector<std::shared_ptr<Lock>> _showConditions;
    std::vector<std::shared_ptr<Lock>> _removeConditions;
    std::int32_t _bundlePriority = 0;
    SerializedTime _displayTimeInSeconds{SecondsIn12Hours};
    std::string _offerGroup;
    BundleVisual Visual;
    std::string OverridePrefabName;
    bool DisplayInDropdown = true;

    const std::string& name() const override { return AssetName(); }
    const std::string& OfferGroup() const override { return _offerGroup; }
    const std::vector<std::shared_ptr<Lock>>& ShowConditions() const override { return _showConditions; }
    const std::vector<std::shared_ptr<Lock>>& RemoveConditions() const override { return _removeConditions; }
    virtual UiWindowShowType Placement() const = 0;
    std::int32_t BundlePriority() const { return _bundlePriority; }
    engine::TimeSpan DisplayTime() const { return _displayTimeInSeconds.ToTimeSpan(); }
    bool HasTime() const { return _displayTimeInSeconds.Seconds() != 0; }

    // The single reward when it names a resource, else every entry of every set of every reward
    // setting in order (no draw); none, with the error "Rewards for <name> not found", when the offer
    // has neither.
    virtual std::optional<std::vector<ResourceRewardData>> GetRewards() const;

    template <class V>
    void Visit(V& v) {
        ByRealShopData::Visit(v);
        v("_showConditions", _showConditions);
        v("_removeConditions", _removeConditions);
        v("_bundlePriority", _bundlePriority);
        v("_displayTimeInSeconds", _displayTimeInSeconds);
        v("_offerGroup", _offerGroup);
        v("Visual", Visual);
        v("OverridePrefabName", OverridePrefabName);
        v("DisplayInDropdown", DisplayInDropdown);
    }
};

}  // namespace game
