#include "game/Core/Social/SocialInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/Social/ByDeviceIdAndModelConnectionSourceProvider.h"
#include "game/Core/Social/ByDeviceIdProvider.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void SocialInstaller::InstallSocial(const FeatureRows& rows) {
    rows.Root<ConnectionSource>([](engine::ContainerBuilder& builder) {
        builder.Register<ByDeviceIdAndModelConnectionSourceProvider>(engine::Lifespan::Singleton)
            .AsSelfAndInterfaces();
    });
    // This platform has no sign-in service of its own: the device is the identity whatever the stored
    // choice or the marker file say.
    rows.Root([](engine::ContainerBuilder& builder) {
        builder.Register<ByDeviceIdProvider>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
}

}  // namespace game
