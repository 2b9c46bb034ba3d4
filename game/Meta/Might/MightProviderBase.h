#pragma once

#include <optional>
#include <string>

#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Meta/Might/IMightProvider.h"
#include "game/Units/Players/Events/PlayerEvents.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

// A share computed on the first read after a change of its feature and cached until the next one. A
// provider subscribes when it is built, before the service that receives it, so that its cache is
// already dropped when the service announces the change.
template <class TConfig>
class MightProviderBase : public IMightProvider {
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
    MightProviderBase(engine::ISubscriber<FeatureChangeEvent>& featureChanged, const TConfig& config)
        : Config(config) {
        // Feature() is virtual: it is read at delivery time, once the derived provider exists.
        _subscription = featureChanged.Subscribe(
            [this](const FeatureChangeEvent&) {
                _cachedValue.reset();
                _cachedText.reset();
            },
            [this](const FeatureChangeEvent& e) { return e.Feature == Feature(); });
    }

    virtual float CalculateMight() = 0;

    const TConfig& Config;

private:
    std::optional<float> _cachedValue;
    std::optional<std::string> _cachedText;
    engine::Subscription _subscription;
};

}  // namespace game
