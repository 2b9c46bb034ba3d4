/*
 * Identifies the player by the device, so signing in succeeds at once. Every Initialize or
 * AuthenticateManually call publishes the event again, and subscribers must cope with repeats.
 */
#include "game/Core/Social/ByDeviceIdProvider.h"

#include "engine/platform/Device.h"
#include "game/Utils/DeviceNameUtil.h"

namespace game {

IIdProvider::IdAndNickName ByDeviceIdProvider::GetDeviceIdAndName(const engine::Device& device) {
    return {device.UniqueIdentifier(), DeviceNameUtil::GetDeviceName(device)};
}

engine::Task<bool> ByDeviceIdProvider::Initialize() {
    _onUserAuthenticate.Publisher().Publish(UserAuthenticated{});
    co_return true;
}

engine::Task<bool> ByDeviceIdProvider::AuthenticateManually() {
    return Initialize();
}

}  // namespace game
