#pragma once

#include <cstdint>
#include <functional>

namespace game {

// Which identity provider the root registers.
class IdentityProviderChoice {
public:
    enum class Platform : std::uint8_t { Editor, Android, IPhone, Other };
    enum class Provider : std::uint8_t { ByDeviceId, GooglePlay, GameCenter };

    // The device in the editor, with the marker file, or once the player chose it (the stored key's
    // mere presence counts); else the phone's sign-in service where it is supported; else the device.
    // `googlePlaySupported` is asked only on Android when nothing chose the device before.
    static Provider Choose(Platform platform, bool deviceMarkerFile, bool noSocialServicesChosenStored,
                           const std::function<bool()>& googlePlaySupported) {
        if (platform == Platform::Editor || deviceMarkerFile || noSocialServicesChosenStored)
            return Provider::ByDeviceId;
        if (platform == Platform::Android && googlePlaySupported()) return Provider::GooglePlay;
        if (platform == Platform::IPhone) return Provider::GameCenter;
        return Provider::ByDeviceId;
    }
};

}  // namespace game
