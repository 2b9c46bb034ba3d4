/*
 * Takes an amount through the referenced scaler, the generic scalers and optional rounding, all on
 * one double. Initialize and Dispose tie the service to the module, which must outlive it. The
 * integer overload wraps the double one and converts back through ToCount.
 */
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingService.h"

#include <cmath>
#include <limits>

#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"

namespace game {

ResourceScalingService::ResourceScalingService(ResourceScalingModule& module, ResourceScalerFactory* factory)
    : _module(module), _factory(factory) {}

void ResourceScalingService::Initialize() {
    _module.UpdateService(this);
}

void ResourceScalingService::Dispose() {
    _module.ServiceEnded(*this);
}

void ResourceScalingService::ApplyScaling(const GameResourceBase*& resource, double& count, bool round) {
    if (_factory) {
        IReferencedResourceScaler* referenced = nullptr;
        if (_factory->TryGetReferencedScaler(resource, referenced)) {
            referenced->ChangeResource(resource);
            referenced->Scale(count);
        }
        // Looked up after ChangeResource, so the list belongs to the resource now in hand. With a
        // referenced factor of 300 and a generic one of 1.5, an amount of 2 becomes 900.
        for (IResourceScaler* scaler : _factory->GetScalers(resource)) scaler->Scale(count);
    }
    if (round) RoundValue(count);
}

void ResourceScalingService::ApplyScaling(const GameResourceBase*& resource, std::int64_t& count,
                                          bool round) {
    double value = static_cast<double>(count);
    ApplyScaling(resource, value, round);
    count = ToCount(value);
}

double ResourceScalingService::GetValueToRoundBy(double count) {
    const double magnitude = std::fabs(count);
    if (magnitude >= 1'000'000) return 10'000;
    if (magnitude >= 100'000) return 1'000;
    if (magnitude >= 10'000) return 100;
    if (magnitude >= 1'000) return 10;
    return 1;
}

void ResourceScalingService::RoundValue(double& count) {
    const double step = GetValueToRoundBy(count);
    // 12,345 has step 100: 123.45 rounds to 123 and gives 12,300.
    count = std::nearbyint(count / step) * step;
}

std::int64_t ResourceScalingService::ToCount(double count) {
    if (std::isnan(count)) return 0;
    const double truncated = std::trunc(count);
    // 2^63 is the first double past the 64-bit range.
    if (truncated >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    // -2^63 itself fits, hence the strict comparison; casting a double outside the range is
    // undefined.
    if (truncated < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(truncated);
}

}  // namespace game
