#pragma once

#include <string>
#include <string_view>

#include "game/Core/Definitions/IDefinition.h"

namespace game {

// The game's audio configuration (a single data asset): the mixer document whose exposed volume
// parameters "SoundVolume" and "MusicVolume" (decibels) the game settings set.
class AudioConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Core.Audio.AudioConfig";

    // The mixer's asset name ("Audio/Main" is the document "Audio/Main.json").
    std::string AudioMixer;

    template <class V>
    void Visit(V& v) {
        v("AudioMixer", AudioMixer);
    }
};

}  // namespace game
