/*
 * Holds the current scaling service and passes amounts on to it. A service enters through
 * UpdateService and leaves through ServiceEnded, which puts an owned, factory-less one in its
 * place.
 */
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"

#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Data/Rewards/ResourceRewardData.h"

namespace game {

void ResourceScalingModule::UpdateService(ResourceScalingService* service) {
    _service = service;
}

void ResourceScalingModule::ServiceEnded(ResourceScalingService& service) {
    // A newer scene's service may already be current; the late end of an older one must not
    // replace it.
    if (_service != &service) return;
    // The ended service's object goes with its scope; what stays current is a service without scalers.
    _ended = std::make_unique<ResourceScalingService>(*this, nullptr);
    _service = _ended.get();
}

void ResourceScalingModule::ApplyScaling(const GameResourceBase*& res, std::string& name, std::int64_t& count,
                                         bool round) {
    if (_service) _service->ApplyScaling(res, count, round);
    // Read after scaling, since the service may have replaced res. A null res leaves name
    // untouched.
    if (res) name = res->name();
}

void ResourceScalingModule::ApplyScaling(const GameResourceBase* res, std::int64_t& count, bool round) {
    if (_service) _service->ApplyScaling(res, count, round);
}

void ResourceScalingModule::ApplyScaling(const GameResourceBase* res, double& count, bool round) {
    if (_service) _service->ApplyScaling(res, count, round);
}

void ResourceScalingModule::ApplyScaling(const ResourceRewardData& reward, std::int64_t& count, bool round) {
    // Assigned before forwarding: the caller's earlier count is ignored, and the reward's own
    // amount is what gets scaled.
    count = reward.resCount;
    ApplyScaling(reward.resource.Get(), count, round);
}

void ResourceScalingModule::ApplyScaling(const ResourceData& data, std::int64_t& count, bool round) {
    count = data.count;
    ApplyScaling(data.resource, count, round);
}

}  // namespace game
