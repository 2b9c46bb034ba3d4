#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/di/TypeList.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/serialization/EnumNames.h"

namespace engine {
class AudioSource;
}

namespace game {

// Plays sound effects and music by clip name: UI and global sounds on an object of its own in the
// current scene, others on the caller's transform. A clip it cannot find is logged as an error.
class AudioPlayer {
public:
    enum class AudioType : std::int32_t { Sound = 0, Music = 1 };
    using Dependencies = engine::TypeList<engine::AudioSystem&>;

    explicit AudioPlayer(engine::AudioSystem& audio) : _audio(audio) {}
    virtual ~AudioPlayer() = default;

    virtual void Play(std::string_view name, engine::Transform* tr, AudioType audioType);

private:
    engine::AudioSource& SourceOn(engine::Transform* tr);

    engine::AudioSystem& _audio;
    engine::Ref<engine::Transform> _container;
};

ENGINE_ENUM_NAMES(AudioPlayer::AudioType, Sound, Music)

}  // namespace game
