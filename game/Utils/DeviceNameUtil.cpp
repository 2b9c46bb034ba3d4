/*
 * Replaces the two placeholder names with the model; the comparison is exact, so "N/A" would pass
 * through.
 */
#include "game/Utils/DeviceNameUtil.h"

#include "engine/platform/Device.h"

namespace game {

std::string DeviceNameUtil::GetDeviceName(const engine::Device& device) {
    const std::string& name = device.Name();
    if (name == Unknown || name == "n/a") return device.Model();
    return name;
}

}  // namespace game
