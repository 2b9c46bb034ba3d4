#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/IDisposable.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Data/GameResources/IResourceRefundable.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/GameResources/GameResourceRefundState.h"

namespace game {

class IDefinitionsProvider;

// Keeps, per refundable resource, what a refund returned and was not spent again; while it is positive,
// spends of the resource count as covered by the refund (spend quests skip them).
class GameResourceRefundModule : public MetaModuleBase<GameResourceRefundState>, public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<IModule>;
    using Dependencies =
        engine::TypeList<LazyState<GameResourceRefundState>&,
                         engine::ISubscriber<RefundableGameResourceCountChanged>&, IDefinitionsProvider&>;

    // Gives every refundable resource of the definitions an entry of 0 unless it has one, when the record
    // is first used (records are read only after sign-in).
    GameResourceRefundModule(LazyState<GameResourceRefundState>& state,
                             engine::ISubscriber<RefundableGameResourceCountChanged>& changes,
                             IDefinitionsProvider& definitionsProvider);

    // A refund adds |Diff|; a spend while the refund is positive subtracts |Diff| (it may go below 0).
    // Messages of resources that are not refundable are ignored.
    void Handle(const RefundableGameResourceCountChanged& message);
    // The resource is refundable and its refund amount is above 0.
    bool ShouldCoverRefund(const GameResourceBase* res);
    void Dispose() override { _subscription.Dispose(); }

private:
    static std::int64_t Magnitude(std::int64_t diff);
    // Adds a returned amount; a later spend of the resource is covered while the amount is positive.
    void TrackRefund(const std::string& id, std::int64_t amount);
    // Takes a covered spend off, which may take the amount below 0.
    void TrackSpend(const std::string& id, std::int64_t amount);
    std::map<std::string, std::int64_t, std::less<>>& Refunds();

    IDefinitionsProvider& _definitionsProvider;
    bool _entriesMade = false;
    engine::Subscription _subscription;
};

}  // namespace game
