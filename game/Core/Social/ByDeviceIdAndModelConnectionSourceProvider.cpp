/*
 * Joins the device name and identifier into one string at construction, so later reads neither
 * query the device nor allocate.
 */
#include "game/Core/Social/ByDeviceIdAndModelConnectionSourceProvider.h"

#include "engine/platform/Device.h"
#include "game/Utils/DeviceNameUtil.h"

namespace game {

ByDeviceIdAndModelConnectionSourceProvider::ByDeviceIdAndModelConnectionSourceProvider(
    const engine::Device& device)
    : _connectionSource(DeviceNameUtil::GetDeviceName(device) + " _ " + device.UniqueIdentifier()) {}

}  // namespace game
