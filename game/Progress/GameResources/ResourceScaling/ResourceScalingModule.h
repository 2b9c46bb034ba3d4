#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/Progress/GameResources/ResourceScaling/ResourceScalingService.h"

namespace game {

class GameResourceBase;
class ResourceRewardData;
struct ResourceData;

// What every caller scales through: it forwards to the current scene's service. Without one (before
// the first scene scope is built) every amount is left as it is.
class ResourceScalingModule {
public:
    ResourceScalingModule() = default;
    ResourceScalingModule(const ResourceScalingModule&) = delete;
    ResourceScalingModule& operator=(const ResourceScalingModule&) = delete;

    // Makes `service` current.
    void UpdateService(ResourceScalingService* service);
    // The scene of `service` ended. When it is still current it stays so in what outlives its scene: the
    // rounding, without the scene's scalers (their inputs, the player among them, ended with the scene).
    void ServiceEnded(ResourceScalingService& service);
    ResourceScalingService* Current() const { return _service; }

    // Scales `count` of `res` (both may change: a reward-only resource becomes the one it is paid in), and
    // sets `name` to the resulting resource's record name.
    void ApplyScaling(const GameResourceBase*& res, std::string& name, std::int64_t& count, bool round);
    // An amount of `res`; the resource change is not returned.
    void ApplyScaling(const GameResourceBase* res, std::int64_t& count, bool round);
    void ApplyScaling(const GameResourceBase* res, double& count, bool round);
    // The entry's count scaled with its resource.
    void ApplyScaling(const ResourceRewardData& reward, std::int64_t& count, bool round);
    // The data's count scaled with its resource; without a service the count as it is.
    void ApplyScaling(const ResourceData& data, std::int64_t& count, bool round);
    // Only the generic scalers of TResource (no referenced scaler).
    template <class TResource>
    void ApplyScaling(std::int64_t& count, bool round) {
        if (!_service) return;
        double value = static_cast<double>(count);
        _service->ApplyGenericScaling<TResource>(value, round);
        count = ResourceScalingService::ToCount(value);
    }

private:
    ResourceScalingService* _service = nullptr;
    std::unique_ptr<ResourceScalingService> _ended;
};

}  // namespace game
