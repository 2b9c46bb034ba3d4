/*
 * Registers the audio services through the root's builder: a single AudioConfig made from the
 * mixer "Audio/Main", and an AudioPlayer for each scope that receives it. A build callback
 * resolves the configuration at once, so its constructor's checks run before a sound is asked for.
 */
#include "game/Core/Audio/AudioInstaller.h"

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/Audio/AudioConfig.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void AudioInstaller::InstallAudio(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        builder
            .RegisterFactory(engine::Lifespan::Singleton,
                             [](engine::Container& container) {
                                 engine::AudioMixer& mixer =
                                     container.Resolve<engine::AudioSystem>().LoadMixer("Audio/Main");
                                 // FindGroup's results are passed on untested, because the
                                 // AudioConfig constructor throws on a null group.
                                 return std::make_unique<AudioConfig>(mixer, mixer.FindGroup("Sound"),
                                                                      mixer.FindGroup("Music"));
                             })
            .AsSelf();
        // A bad mixer fails the start, naming the missing group.
        builder.RegisterBuildCallback([](engine::Container& container) { container.Resolve<AudioConfig>(); });
        builder.Register<AudioPlayer>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
    });
}

}  // namespace game
