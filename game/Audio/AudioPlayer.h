#pragma once

#include <cstdint>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/serialization/EnumNames.h"

namespace engine {
class AudioSystem;
}

namespace game {

// Which mixer group a clip plays in.
enum class AudioType : std::int32_t { Sound = 0, Music = 1 };
ENGINE_ENUM_NAMES(AudioType, Sound, Music)

// Plays clips by name, once each, on audio sources of its own object (a free one, or one more).
class AudioPlayer : public engine::Component, public engine::Injectable<AudioPlayer> {
public:
    static constexpr std::string_view TypeName = "AudioPlayer";

    void Inject(engine::AudioSystem& audio) { _audio = &audio; }
    // Plays the clip of `clipName`; an unknown clip is reported once by the audio system and plays nothing.
    virtual void Play(std::string_view clipName, AudioType type);

private:
    engine::AudioSystem* _audio = nullptr;
};

}  // namespace game
