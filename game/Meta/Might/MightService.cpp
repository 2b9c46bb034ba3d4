/*
 * Sums the providers' shares into the total might and caches both the number and its text. Each
 * feature change drops the two caches and announces a might change; the next read asks the
 * providers again. The providers must have subscribed to the feature changes before this service,
 * or a listener reading the might during the announcement could get stale shares.
 */
#include "game/Meta/Might/MightService.h"

#include "game/Meta/Might/IMightProvider.h"
#include "game/Meta/Might/MightConfig.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

MightService::MightService(std::vector<IMightProvider*> providers,
                           engine::ISubscriber<FeatureChangeEvent>& featureChanged,
                           engine::IPublisher<MightChangedEvent>& mightChanged, LocksResolver& locksResolver,
                           const MightConfig& config)
    : _providers(std::move(providers)),
      _mightChanged(mightChanged),
      _locksResolver(locksResolver),
      _config(config) {
    _subscription = featureChanged.Subscribe([this](const FeatureChangeEvent&) { ClearCache(); });
}

float MightService::GetMight() {
    if (_cachedMight) return *_cachedMight;
    float total = 0.0f;
    // If a provider throws, nothing is cached and the next read tries again.
    for (IMightProvider* provider : _providers) total += provider->GetMight();
    _cachedMight = total;
    return total;
}

std::string MightService::GetMightAsString() {
    if (!_cachedText) _cachedText = FormatExtensions::Prettify(GetMight());
    return *_cachedText;
}

std::string MightService::GetMightAsString(GameFeature feature) {
    for (IMightProvider* provider : _providers)
        if (provider->Feature() == feature) return provider->GetMightAsString();
    // Also the answer for a feature that has no provider.
    return "0";
}

std::vector<GameFeature> MightService::GetFeaturesAffectingMight() const {
    std::vector<GameFeature> features;
    features.reserve(_providers.size());
    for (const IMightProvider* provider : _providers) features.push_back(provider->Feature());
    return features;
}

bool MightService::IsAvailable() {
    return _locksResolver.IsUnlocked(_config.Lock);
}

// The caches are dropped before publishing, so a listener that reads the might at once gets a new
// total. The event goes out even if the total stays the same.
void MightService::ClearCache() {
    _cachedMight.reset();
    _cachedText.reset();
    _mightChanged.Publish(MightChangedEvent{});
}

}  // namespace game
