/*
 * Fills one box from a shop item and routes everything about claiming to the one purchase cell
 * that matches the item's type. Setup picks that cell and records its kind in _offerType, which
 * SetState and ClaimTrigger switch on, so Setup has to come first. A box can be set up again for
 * another item: old cells are hidden and the claim is renewed.
 */
#include "game/Meta/LinearOffers/UI/LinearOfferElement.h"

#include <string>
#include <typeinfo>

#include "engine/core/Exceptions.h"
#include "engine/scene/ComponentType.h"
#include "engine/tween/GraphicTweens.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Shop/BaseShopData.h"
#include "game/Utils/TransformUtils.h"

namespace game {
namespace {

// A listed reward counts by its declared type or by its resource being a chest. The single reward
// is looked at only when the list is empty, and there only a chest counts.
bool IsPartOrChest(const BaseShopData& item) {
    for (const RewardWrapper& reward : item.Rewards())
        if (reward.Type == RewardContentsType::Part ||
            dynamic_cast<const ChestResourceData*>(reward.Resource.TryGet()))
            return true;
    if (item.Rewards().empty() && item.reward.resource.IsSet())
        return dynamic_cast<const ChestResourceData*>(item.reward.resource.TryGet()) != nullptr;
    return false;
}

}  // namespace

std::vector<ResourceData> LinearOfferElement::RewardsOf(const BaseShopData& item) {
    std::vector<ResourceData> rewards;
    auto add = [&rewards](const GameResourceBase* resource, std::int64_t count) {
        ResourceData entry;
        entry.resource = resource;
        entry.count = count;
        rewards.push_back(std::move(entry));
    };
    for (const RewardWrapper& reward : item.Rewards())
        if (const GameResourceBase* resource = reward.Resource.TryGet()) add(resource, reward.Count);
    // Also reached when the list has entries but none of their resources resolves. Both sources
    // may yield nothing, which SetupRewards treats as an error.
    if (rewards.empty())
        if (const GameResourceBase* resource = item.reward.resource.TryGet())
            add(resource, item.reward.resCount);
    return rewards;
}

void LinearOfferElement::Setup(const BaseShopData& item, LinearOfferElementState state) {
    // A reused box may still show the cell of another payment kind, so all three go off before one
    // goes on.
    for (engine::Component* cell :
         {static_cast<engine::Component*>(_byReal.Get()), static_cast<engine::Component*>(_byFree.Get()),
          static_cast<engine::Component*>(_byAd.Get())})
        if (cell) cell->GetObject().SetActive(false);
    if (const auto* paid = dynamic_cast<const ByRealShopData*>(&item)) {
        _offerType = OfferElementType::Paid;
        if (ByRealLinearOfferElement* cell = _byReal.Get()) {
            cell->SetData(*paid);
            // Renews the claim of a reused cell; a completed one would end the next ClaimTrigger
            // at once and make TryPurchase refuse.
            cell->RefreshTask();
            cell->GetObject().SetActive(true);
        }
    } else if (const auto* free = dynamic_cast<const FreeShopData*>(&item)) {
        _offerType = OfferElementType::Free;
        if (ByFreeLinearOfferElement* cell = _byFree.Get()) {
            cell->SetData(*free);
            cell->RefreshTask();
            cell->GetObject().SetActive(true);
        }
    } else if (const auto* ad = dynamic_cast<const ByAdShopData*>(&item)) {
        _offerType = OfferElementType::Ad;
        if (ByAdLinearOfferElement* cell = _byAd.Get()) {
            cell->SetData(*ad);
            cell->RefreshTask();
            cell->GetObject().SetActive(true);
        }
    } else {
        throw engine::ArgumentException("Unsupported shop data type: " +
                                        engine::DemangledTypeName(typeid(item)));
    }
    _item = &item;
    // Comes after the branches above because SetState locks the cell chosen by _offerType.
    SetState(state, false);
    SetupRewards(item);
}

void LinearOfferElement::SetState(LinearOfferElementState state, bool animate) {
    _state = state;
    // Claimed and Unclaimed look the same: both lock the cell, show the lock and hide the
    // background.
    const bool blocked = state != LinearOfferElementState::Active;
    switch (_offerType) {
        case OfferElementType::Paid:
            if (ByRealLinearOfferElement* cell = _byReal.Get()) cell->SetBlocked(blocked);
            break;
        case OfferElementType::Free:
            if (ByFreeLinearOfferElement* cell = _byFree.Get()) cell->SetBlocked(blocked);
            break;
        case OfferElementType::Ad:
            if (ByAdLinearOfferElement* cell = _byAd.Get()) cell->SetBlocked(blocked);
            break;
    }
    if (engine::SceneObject* lock = _lock.Get()) lock->SetActive(blocked);
    engine::Image* background = _unlockedBg.Get();
    if (!background) return;
    background->GetObject().SetActive(!blocked);
    // Killed before the blocked return, so that a fade from an earlier state cannot go on changing
    // the alpha.
    if (_fade.IsValid()) _fade.Kill();
    if (blocked) return;
    engine::Color color = background->GetColor();
    // The alpha is written in both cases, since a killed fade may have left it partway: an
    // animated unlock runs from 0 to 1 in 0.3 s, a plain one starts at 1.
    color.a = animate ? 0.0f : 1.0f;
    background->SetColor(color);
    if (animate) _fade = engine::TweenFade(*background, 1.0f, FadeInTime);
}

void LinearOfferElement::SetupRewards(const BaseShopData& item) {
    // Cells of an earlier item are hidden first; with 3 rewards before and 2 now, one of the two
    // extra cells stays hidden.
    for (const auto& cell : _rewardCells)
        if (BundleItemView* view = cell.Get()) view->GetObject().SetActive(false);
    if (engine::SceneObject* badge = _badge.Get()) badge->SetActive(IsPartOrChest(item));
    const std::vector<ResourceData> rewards = RewardsOf(item);
    if (rewards.empty()) throw engine::ArgumentException("Linear offer item " + item.Id() + " has no reward");
    BundleItemView* first = _reward.Get();
    if (!first) return;
    first->SetUp(rewards.front());
    engine::Transform* parent = first->GetObject().GetTransform().Parent();
    if (!parent) return;
    std::int32_t index = 0;
    for (std::size_t i = 1; i < rewards.size(); ++i) {
        BundleItemView& view =
            TransformUtils::GetOrCreateViewInChildren(*parent, *first, _rewardCells, index, _resolver);
        view.SetUp(rewards[i]);
        view.GetObject().SetActive(true);
    }
}

bool LinearOfferElement::BadgeShown() const {
    const engine::SceneObject* badge = _badge.Get();
    return badge && badge->ActiveSelf();
}

// Not a coroutine: it hands back the cell's own task, and a missing cell throws from the call
// itself rather than from the await.
engine::Task<LinearOfferClaimSource::RewardsShown> LinearOfferElement::ClaimTrigger(
    engine::CancellationToken token) const {
    switch (_offerType) {
        case OfferElementType::Paid:
            if (const ByRealLinearOfferElement* cell = _byReal.Get())
                return cell->ClaimTrigger(std::move(token));
            break;
        case OfferElementType::Free:
            if (const ByFreeLinearOfferElement* cell = _byFree.Get())
                return cell->ClaimTrigger(std::move(token));
            break;
        case OfferElementType::Ad:
            if (const ByAdLinearOfferElement* cell = _byAd.Get()) return cell->ClaimTrigger(std::move(token));
            break;
    }
    throw engine::InvalidOperationException("Linear offer box " + GetObject().Name() +
                                            " has no purchase cell");
}

}  // namespace game
