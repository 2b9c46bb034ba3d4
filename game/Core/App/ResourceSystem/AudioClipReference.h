#pragma once

#include "engine/audio/AudioClip.h"
#include "game/Core/App/ResourceSystem/AssetReference.h"

namespace game {

// A reference to an audio clip by its resource name.
class AudioClipReference : public AssetReference<engine::AudioClip> {
public:
    using AssetReference::AssetReference;
};

}  // namespace game
