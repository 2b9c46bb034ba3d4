/*
 * Plays a named clip on the first idle audio source of the player's own object, so overlapping
 * clips do not cut each other off.
 */
#include "game/Audio/AudioPlayer.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"

namespace game {

void AudioPlayer::Play(std::string_view clipName, AudioType) {
    if (!_audio || clipName.empty()) return;
    if (!_audio->TryLoadClip(clipName)) {
        _audio->WarnOnce("No audio clip " + std::string(clipName));
        return;
    }
    engine::AudioSource* source = nullptr;
    for (engine::AudioSource* candidate : GetObject().GetComponents<engine::AudioSource>()) {
        if (!candidate->IsPlaying()) {
            source = candidate;
            break;
        }
    }
    // Added sources stay for reuse: three clips started together leave three sources for later
    // calls.
    if (!source) source = &GetObject().AddComponent<engine::AudioSource>();
    source->SetLoop(false);
    source->SetClip(clipName);
    source->Play();
}

}  // namespace game
