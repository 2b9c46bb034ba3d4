#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Meta/LinearOffers/UI/ByAdLinearOfferElement.h"
#include "game/Meta/LinearOffers/UI/ByFreeLinearOfferElement.h"
#include "game/Meta/LinearOffers/UI/ByRealLinearOfferElement.h"
#include "game/Meta/LinearOffers/UI/LinearOfferClaimSource.h"
#include "game/UI/BundleOffers/BundleItemView.h"

namespace game {

class BaseShopData;

enum class LinearOfferElementState : std::int32_t { Active = 0, Claimed = 1, Unclaimed = 2 };

// One box on the belt: the item's rewards and the purchase cell of its payment kind (free, ads or real
// money). Only the active box can be claimed; the others show a lock.
class LinearOfferElement : public engine::Component, public engine::Injectable<LinearOfferElement> {
public:
    static constexpr std::string_view TypeName = "LinearOfferElement";
    static constexpr float FadeInTime = 0.3f;

    enum class OfferElementType : std::int32_t { Free = 0, Ad = 1, Paid = 2 };

    engine::Ref<ByRealLinearOfferElement> _byReal;
    engine::Ref<ByFreeLinearOfferElement> _byFree;
    engine::Ref<ByAdLinearOfferElement> _byAd;
    engine::Ref<BundleItemView> _reward;
    engine::Ref<engine::Image> _unlockedBg;
    engine::Ref<engine::SceneObject> _lock;
    engine::Ref<engine::SceneObject> _badge;

    void Inject(engine::Container& resolver) { _resolver = &resolver; }

    // Throws ArgumentException "Unsupported shop data type: " and the kind for an item that is neither
    // free, nor paid with ads or real money.
    void Setup(const BaseShopData& item, LinearOfferElementState state);
    void SetState(LinearOfferElementState state, bool animate);
    // The first reward in the box's own cell, the others in copies of it.
    void SetupRewards(const BaseShopData& item);
    // Ends once, when the box has been claimed, with the completion of the reward windows.
    engine::Task<LinearOfferClaimSource::RewardsShown> ClaimTrigger(engine::CancellationToken token) const;

    OfferElementType Type() const { return _offerType; }
    LinearOfferElementState State() const { return _state; }
    const BaseShopData* Item() const { return _item; }
    // The shown cells of the second and later rewards.
    const std::vector<engine::Ref<BundleItemView>>& RewardCells() const { return _rewardCells; }
    bool BadgeShown() const;

    // The rewards a box shows: the item's reward list, else its single reward.
    static std::vector<ResourceData> RewardsOf(const BaseShopData& item);

    template <class V>
    void Visit(V& v) {
        v("_byReal", _byReal);
        v("_byFree", _byFree);
        v("_byAd", _byAd);
        v("_reward", _reward);
        v("_unlockedBg", _unlockedBg);
        v("_lock", _lock);
        v("_badge", _badge);
    }

private:
    engine::Container* _resolver = nullptr;
    std::vector<engine::Ref<BundleItemView>> _rewardCells;
    OfferElementType _offerType = OfferElementType::Free;
    LinearOfferElementState _state = LinearOfferElementState::Unclaimed;
    const BaseShopData* _item = nullptr;
    engine::Tween _fade;
};

}  // namespace game
