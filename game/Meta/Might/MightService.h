#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/IDisposable.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Battle/Units/PlayerEvents.h"
#include "game/Meta/Might/MightEvents.h"

namespace game {

class IMightProvider;
class LocksResolver;
class MightConfig;

// The power rating: the providers' shares added in provider order, cached until any feature changes.
// Every FeatureChangeEvent drops the total and announces MightChangedEvent; the next read recomputes
// only the stale shares. Main thread only.
class MightService final : public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<engine::IDisposable>;
    using Dependencies =
        engine::TypeList<std::vector<IMightProvider*>, engine::ISubscriber<FeatureChangeEvent>&,
                         engine::IPublisher<MightChangedEvent>&, LocksResolver&, const MightConfig&>;

    MightService(std::vector<IMightProvider*> providers,
                 engine::ISubscriber<FeatureChangeEvent>& featureChanged,
                 engine::IPublisher<MightChangedEvent>& mightChanged, LocksResolver& locksResolver,
                 const MightConfig& config);

    // A provider's error passes to the caller and leaves the total uncached.
    float GetMight();
    std::string GetMightAsString();
    // The text of the first provider rating `feature`; "0" when none does.
    std::string GetMightAsString(GameFeature feature);
    std::vector<GameFeature> GetFeaturesAffectingMight() const;
    bool IsAvailable();
    void ClearCache();
    void Dispose() override { _subscription.Dispose(); }

private:
    std::vector<IMightProvider*> _providers;
    engine::IPublisher<MightChangedEvent>& _mightChanged;
    LocksResolver& _locksResolver;
    const MightConfig& _config;
    engine::Subscription _subscription;
    std::optional<float> _cachedMight;
    std::optional<std::string> _cachedText;
};

}  // namespace game
