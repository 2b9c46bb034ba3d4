#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/IDisposable.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Meta/LinearOffers/LinearOffersState.h"
#include "game/Utils/Event.h"

namespace game {

class BaseShopData;
class ByAdShopData;
class IDefinitionsProvider;
class ILocksResolver;
class ITimeProvider;
class LinearOfferConfig;
class LinearOffersGlobalConfig;
class MiniEventConfig;
struct MiniEventChangedEvent;

// The linear offers: per offer, how far the player has come and since when; the ads watched toward the
// current ad item; the scheduled offer the meta screen advertises; and the restart of a mini event's two
// offers whenever a new mini event begins. Main thread only.
class LinearOffersModule final : public MetaModuleBase<LinearOffersState>, public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<IModule, engine::IDisposable>;
    using Dependencies =
        engine::TypeList<LazyState<LinearOffersState>&, IDefinitionsProvider&, ILocksResolver&,
                         ITimeProvider&, engine::ISubscriber<MiniEventChangedEvent>*>;

    LinearOffersModule(LazyState<LinearOffersState>& state, IDefinitionsProvider& definitions,
                       ILocksResolver& locks, ITimeProvider& timeProvider,
                       engine::ISubscriber<MiniEventChangedEvent>* miniEventChanged);

    // The first scheduled offer whose start conditions hold and no end condition does; its clock starts
    // with the first question.
    const LinearOfferConfig* GetAvailableOffer();
    // Negative once the duration has passed; zero for an offer never seen or not in the schedule.
    engine::TimeSpan GetTimeLeft(std::string_view offerId);
    std::int32_t GetProgress(std::string_view offerId);
    // Throws KeyNotFoundException for an offer without an entry.
    void MoveToNextItem(std::string_view offerId);
    // The current item is free.
    bool CanClaim(const LinearOfferConfig* offer);
    // The item at the offer's progress, or none once the chain is finished.
    const BaseShopData* CurrentItem(const LinearOfferConfig& offer);

    std::int32_t CurrentAdCount() { return State().CurrentAdCount; }
    void AddAdCount();
    bool CanClaimAdOffer(const ByAdShopData& item) const;
    void ClaimAdOffer();
    // "MiniEvent_{resource of the first reward}_{AdNumber + 1}".
    std::string GetPlacementString(const BaseShopData& item);

    // Throws InvalidOperationException for a mini event without one of its two offers.
    void ResetProgress(const MiniEventConfig& miniEvent);
    void ResetLinearOfferProgress(std::string_view offerId);
    void TryAddOffer(std::string_view offerId);

    void Dispose() override { _subscription.reset(); }

    Event<>& OnMovedToNextItem() { return _onMovedToNextItem; }

private:
    LinearOfferProgress& Entry(std::string_view offerId);

    IDefinitionsProvider& _definitions;
    ILocksResolver& _locks;
    ITimeProvider& _timeProvider;
    const LinearOffersGlobalConfig* _config = nullptr;
    Event<> _onMovedToNextItem;
    std::optional<engine::Subscription> _subscription;
};

}  // namespace game
