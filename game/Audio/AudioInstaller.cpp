/*
 * Registers the audio configuration as a root singleton made by a factory, and separately makes
 * the sound player known as a component type.
 */
#include "game/Audio/AudioInstaller.h"

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Audio/AudioConfig.h"
#include "game/Audio/AudioPlayer.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void AudioInstaller::InstallAudio(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        builder
            .RegisterFactory(engine::Lifespan::Singleton,
                             [](engine::Container& container) {
                                 // The mixer is loaded when the container runs this factory, not
                                 // at registration, so AudioSystem must be resolvable by then.
                                 // AudioConfig only points to the mixer.
                                 return std::make_unique<AudioConfig>(
                                     container.Resolve<engine::AudioSystem>().LoadMixer("Audio/Main"));
                             })
            .AsSelf();
    });
}

void AudioInstaller::RegisterAudioTypes(FeatureTypes& types) {
    types.Component<AudioPlayer>();
}

}  // namespace game
