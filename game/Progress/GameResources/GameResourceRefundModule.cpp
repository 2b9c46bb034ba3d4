/*
 * Listens to spends and refunds of refundable resources and keeps one running amount per resource
 * id in the saved record. Handle sorts the messages, Magnitude strips their sign, and the two
 * Track methods move the amount and mark the record changed. Every access goes through Refunds,
 * which fills in missing entries on first use. A refund of 100 followed by spends of 30 and 90
 * leaves 70, then -20; further spends are ignored until a refund lifts the amount above 0 again.
 */
#include "game/Progress/GameResources/GameResourceRefundModule.h"

#include <limits>

#include "engine/di/TypeId.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"

namespace game {

GameResourceRefundModule::GameResourceRefundModule(
    LazyState<GameResourceRefundState>& state,
    engine::ISubscriber<RefundableGameResourceCountChanged>& changes,
    IDefinitionsProvider& definitionsProvider)
    : MetaModuleBase(state, engine::TypeNameOf<GameResourceRefundModule>()),
      _definitionsProvider(definitionsProvider) {
    // The handler captures this, so the module must stay at its address while subscribed; Dispose
    // ends the subscription. The record is not touched here.
    _subscription = changes.Subscribe([this](const RefundableGameResourceCountChanged& m) { Handle(m); });
}

std::map<std::string, std::int64_t, std::less<>>& GameResourceRefundModule::Refunds() {
    auto& refunds = State().Refund;
    if (!_entriesMade) {
        _entriesMade = true;
        for (const IResourceRefundable* refundable : _definitionsProvider.GetAllOf<IResourceRefundable>()) {
            // try_emplace leaves saved amounts as they are. The flag is not saved, so resources
            // added to the definitions later get their entry in a later run.
            refunds.try_emplace(refundable->Id(), 0);
        }
    }
    return refunds;
}

void GameResourceRefundModule::Handle(const RefundableGameResourceCountChanged& message) {
    // The cast of a null resource gives null too, so such a message is dropped here.
    const auto* refundable = dynamic_cast<const IResourceRefundable*>(message.Resource);
    if (!refundable) return;
    if (message.Refund) {
        TrackRefund(refundable->Id(), Magnitude(message.Diff));
    } else if (message.Diff < 0 && ShouldCoverRefund(message.Resource)) {
        TrackSpend(refundable->Id(), Magnitude(message.Diff));
    }
}

// The result is never negative, which the limit checks in TrackRefund and TrackSpend rely on.
std::int64_t GameResourceRefundModule::Magnitude(std::int64_t diff) {
    // |INT64_MIN| does not fit; the largest amount stands for it.
    if (diff == std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::max();
    return diff < 0 ? -diff : diff;
}

void GameResourceRefundModule::TrackRefund(const std::string& id, std::int64_t amount) {
    std::int64_t& refund = Refunds()[id];
    // The room left is compared before adding, because signed overflow is undefined. At the limit
    // the amount stays at the largest value.
    refund = refund > std::numeric_limits<std::int64_t>::max() - amount
                 ? std::numeric_limits<std::int64_t>::max()
                 : refund + amount;
    State().SetChanged();
}

void GameResourceRefundModule::TrackSpend(const std::string& id, std::int64_t amount) {
    std::int64_t& refund = Refunds()[id];
    refund = refund < std::numeric_limits<std::int64_t>::min() + amount
                 ? std::numeric_limits<std::int64_t>::min()
                 : refund - amount;
    State().SetChanged();
}

bool GameResourceRefundModule::ShouldCoverRefund(const GameResourceBase* res) {
    const auto* refundable = dynamic_cast<const IResourceRefundable*>(res);
    if (!refundable) return false;
    // Depends on when it is asked: with 20 left, a spend of 30 is covered before Handle has seen
    // it, but the amount is then -10 and the next question gets false.
    const auto& refunds = Refunds();
    auto found = refunds.find(refundable->Id());
    return found != refunds.end() && found->second > 0;
}

}  // namespace game
