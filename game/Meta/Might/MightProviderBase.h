#pragma once

#include <optional>
#include <string>

#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Battle/Units/PlayerEvents.h"
#include "game/Meta/Might/IMightProvider.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

template <class TConfig = void>
class MightProviderBase;

// A share computed on the first read after a change of its feature and cached until the next one. A
// provider subscribes when it is built, before the service that receives it, so that its cache is
// already dropped when the service announces the change. This one reads no coefficients of its own
// (its feature's module computes the share).
template <>
class MightProviderBase<void> : public IMightProvider {
public:
    float GetMight() override {
        if (!_cachedValue) _cachedValue = CalculateMight();
        return *_cachedValue;
    }
    std::string GetMightAsString() override {
        if (!_cachedText) _cachedText = FormatExtensions::Prettify(GetMight());
        return *_cachedText;
    }
    void Dispose() override { _subscription.Dispose(); }

protected:
    explicit MightProviderBase(engine::ISubscriber<FeatureChangeEvent>& featureChanged) {
        // Feature() is virtual: it is read at delivery time, once the derived provider exists.
        _subscription = featureChanged.Subscribe(
            [this](const FeatureChangeEvent&) {
                _cachedValue.reset();
                _cachedText.reset();
            },
            [this](const FeatureChangeEvent& e) { return e.Feature == Feature(); });
    }

    virtual float CalculateMight() = 0;

private:
    std::optional<float> _cachedValue;
    std::optional<std::string> _cachedText;
    engine::Subscription _subscription;
};

// The same, computed from the coefficients of its configuration record.
template <class TConfig>
class MightProviderBase : public MightProviderBase<void> {
protected:
    MightProviderBase(engine::ISubscriber<FeatureChangeEvent>& featureChanged, const TConfig& config)
        : MightProviderBase<void>(featureChanged), Config(config) {}

    const TConfig& Config;
};

}  // namespace game
