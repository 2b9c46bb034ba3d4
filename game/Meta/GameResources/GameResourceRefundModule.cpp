/*
 * Keeps, for each refundable resource id, the refunded amount that later spending has still to
 * cover. The constructor subscribes to the change messages; Handle raises the saved amount for a
 * refund and lowers it for ordinary spending. Both Handle and ShouldCoverRefund reach the amounts
 * through Refunds, which adds the missing entries first.
 */
#include "game/Meta/GameResources/GameResourceRefundModule.h"

#include <cstdlib>

#include "engine/di/TypeId.h"
#include "game/Core/Definitions/IDefinitionsProvider.h"

namespace game {

GameResourceRefundModule::GameResourceRefundModule(
    LazyState<GameResourceRefundState>& state,
    engine::ISubscriber<RefundableGameResourceCountChanged>& changes,
    IDefinitionsProvider& definitionsProvider)
    : MetaModuleBase(state, engine::TypeNameOf<GameResourceRefundModule>()),
      _definitionsProvider(definitionsProvider) {
    // The handler captures `this`, so the subscription must not outlive the module.
    _subscription = changes.Subscribe([this](const RefundableGameResourceCountChanged& m) { Handle(m); });
}

std::map<std::string, std::int64_t, std::less<>>& GameResourceRefundModule::Refunds() {
    auto& refunds = State().Refund;
    // Done on first use, once per module object. try_emplace keeps an amount that the saved record
    // already holds and adds only missing ids, at 0.
    if (!_entriesMade) {
        _entriesMade = true;
        for (const IResourceRefundable* refundable : _definitionsProvider.GetAllOf<IResourceRefundable>()) {
            refunds.try_emplace(refundable->Id(), 0);
        }
    }
    return refunds;
}

void GameResourceRefundModule::Handle(const RefundableGameResourceCountChanged& message) {
    const auto* refundable = dynamic_cast<const IResourceRefundable*>(message.Resource);
    if (!refundable) return;
    std::int64_t& amount = Refunds()[refundable->Id()];
    if (message.Refund) {
        amount += std::llabs(message.Diff);
        State().SetChanged();
    } else if (message.Diff < 0 && ShouldCoverRefund(message.Resource)) {
        // With 30 left, a Diff of -10 leaves 20; at 0 or below, ShouldCoverRefund turns further
        // spending away.
        amount -= std::llabs(message.Diff);
        State().SetChanged();
    }
}

bool GameResourceRefundModule::ShouldCoverRefund(const GameResourceBase* res) {
    const auto* refundable = dynamic_cast<const IResourceRefundable*>(res);
    if (!refundable) return false;
    const auto& refunds = Refunds();
    auto found = refunds.find(refundable->Id());
    return found != refunds.end() && found->second > 0;
}

}  // namespace game
