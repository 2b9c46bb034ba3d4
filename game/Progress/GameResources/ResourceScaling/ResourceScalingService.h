#pragma once

#include <cstdint>

#include "engine/core/IDisposable.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalerFactory.h"

namespace game {

class GameResourceBase;
class ResourceScalingModule;

// The resource scaling of one scene scope: a reward-only resource becomes the one it is paid in, the
// amount is multiplied by the scalers of the resource's class and rounded to a step that grows with it.
// Amounts are scaled in double precision.
class ResourceScalingService : public engine::IInitializeEntry, public engine::IDisposable {
public:
    using Dependencies = engine::TypeList<ResourceScalingModule&, ResourceScalerFactory*>;

    // Without a factory the service has no scalers: it only rounds.
    ResourceScalingService(ResourceScalingModule& module, ResourceScalerFactory* factory);

    // Once its scope is built: it becomes the module's current service.
    void Initialize() override;
    // Its scene ended: when it was current, the module puts a service without scalers in its place
    // (this object and its scalers go with the scope), so amounts are still rounded but not scaled.
    void Dispose() override;

    void ApplyScaling(const GameResourceBase*& resource, double& count, bool round);
    // The double result cut toward zero (held in 64 bits).
    void ApplyScaling(const GameResourceBase*& resource, std::int64_t& count, bool round);
    // Only the generic scalers of TResource.
    template <class TResource>
    void ApplyGenericScaling(double& count, bool round) {
        if (_factory) {
            for (IResourceScaler* scaler : _factory->GetScalersOf<TResource>()) scaler->Scale(count);
        }
        if (round) RoundValue(count);
    }

    // The nearest multiple of the step, exact halves to the even multiple.
    static void RoundValue(double& count);
    // 1 below 1,000, then 10, 100, 1,000 and 10,000 from 1,000, 10,000, 100,000 and 1,000,000.
    static double GetValueToRoundBy(double count);
    // Truncated toward zero and held in 64 bits (NaN is 0).
    static std::int64_t ToCount(double count);

private:
    ResourceScalingModule& _module;
    ResourceScalerFactory* _factory;
};

}  // namespace game
