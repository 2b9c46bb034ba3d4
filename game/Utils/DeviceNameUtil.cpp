#include "game/Utils/DeviceNameUtil.h"

#include "engine/platform/Platform.h"

namespace game {

std::string DeviceNameUtil::GetDeviceName() {
    engine::Platform* platform = engine::Platform::TryCurrent();
    if (!platform) return std::string(Unknown);
    const engine::Device& device = platform->GetDevice();
    const std::string& name = device.Name();
    if (name == Unknown || name == "n/a") return device.Model();
    return name;
}

}  // namespace game
