#pragma once

#include <string>
#include <string_view>

namespace engine {
class Device;
}

namespace game {

// A readable name of the device, for the game server's device records and the save-conflict window.
class DeviceNameUtil {
public:
    static constexpr std::string_view Unknown = "<unknown>";

    // The device's user-visible name; its model when the name is "<unknown>" or "n/a".
    static std::string GetDeviceName(const engine::Device& device);
};

}  // namespace game
